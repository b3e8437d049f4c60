/*
 * Keeps one docking edge's widgets in step with its split tree. The tree reports leaves and
 * splitters being made and removed through the observer callbacks, and each slot gets an outer
 * pane, an inner pane, a grabber bar and a splitter bar, with a docked form's frame moved into the
 * inner pane. Resize places the sizer and the root pane in the edge window, sizes the tree, then
 * moves the node widgets and finally the forms. Resize and move events on the edge window start a
 * new layout, except while inLayout_ marks a layout this code is running itself.
 */
#include "docking/widgets/dock_edge.h"

#include "docking/core/layout_math.h"
#include "docking/core/placement.h"
#include "docking/widgets/dock_form.h"
#include "docking/widgets/dockable_private.h"
#include "docking/widgets/form_frame.h"
#include "docking/widgets/grabber_bar.h"
#include "docking/widgets/splitter_bar.h"

#include <QEvent>

namespace dockable {

namespace {
// A negative width or height becomes 0, so an inverted rectangle gives an empty QRect rather than
// a negative size.
QRect toQRect(Rect r) {
    return {r.left, r.top, std::max(0, r.width()), std::max(0, r.height())};
}

// Library windows that go while an event of theirs may still be under way are hidden at
// once and deleted when control is back in the event loop.
void dispose(QWidget* w) {
    if (w) {
        w->hide();
        w->deleteLater();
    }
}
} // namespace

DockEdge::DockEdge(DockablePrivate* parent, QWidget* edgeWindow, int side, int width)
    : parent_(parent), window_(edgeWindow), side_(side) {
    // A width of 0 or less keeps the default dwidth_ of 0.
    if (width > 0) {
        dwidth_ = boundedSize(width);
    }
    // From here on the tree calls leafCreated, leafDestroyed, splitterCreated and
    // splitterDestroyed on this edge.
    tree_.setObserver(this);
    sizer_ = new SplitterBar(isHorizontalSide(side), edgeWindow);
    sizer_->setObjectName(QStringLiteral("DockableSizer%1").arg(side));
    // The sizer itself is the connection's context, so the connection ends when the sizer is
    // deleted.
    QObject::connect(sizer_, &SplitterBar::Change, sizer_,
                     [this](int position) { Sizer_Change(position); });
    // Lays out at once; an empty tree collapses the edge's extent in the area.
    Resize();
    // After this the edge window's resize and move events reach WindowProc.
    WindowHooks::SubClass(edgeWindow, this);
}

DockEdge::~DockEdge() {
    WindowHooks::UnSubClass(window_);
    // Detached before the widgets go, so no tree callback reaches this edge while it is being
    // destroyed.
    tree_.setObserver(nullptr);
    for (auto& [slot, w] : widgets_) {
        // A form still docked goes back to being a window of its own, hidden, so that it
        // is not deleted with its pane (unless every window goes anyway).
        if (w.frame && w.frame->parentWidget() == w.inner && !parent_->windowsGoing) {
            w.frame->hide();
            w.frame->setParent(parent_->host ? parent_->host->window() : nullptr,
                               Qt::Tool | Qt::FramelessWindowHint);
        }
        // Deleting the outer pane also deletes its children, the inner pane and the grabber, and
        // with them any frame not moved out above.
        delete w.outer.data();
        delete w.splitter.data();
    }
    delete sizer_.data();
}

QWidget* DockEdge::AddPane(DockForm& form, const QString& hostPane, int alignToHostPane,
                           int hostSplitPromille) {
    // Set only for the call, because the tree calls leafCreated from inside AddPane, and that
    // callback must use this form rather than look one up by key.
    adding_ = &form;
    int leaf = tree_.AddPane(form.name(), hostPane, alignToHostPane, hostSplitPromille);
    adding_ = nullptr;
    // Leaf 0 means the tree added nothing.
    if (leaf == 0) {
        return nullptr;
    }
    parent_->PreventUndeleteAll(form.name());
    Resize();
    return paneWindow(leaf);
}

void DockEdge::RemovePane(const QString& key) {
    // Lays out again only when the tree actually removed a pane.
    if (tree_.RemovePane(key)) {
        Resize();
    }
}

QWidget* DockEdge::Undelete(const QString& key, DockForm& form) {
    adding_ = &form;
    int leaf = tree_.Undelete(key);
    adding_ = nullptr;
    if (leaf == 0) {
        return nullptr;
    }
    Resize();
    return paneWindow(leaf);
}

void DockEdge::forgetFrame(const FormFrame* frame) {
    for (auto& [slot, w] : widgets_) {
        if (w.frame == frame) {
            w.frame = nullptr;
        }
    }
}

void DockEdge::leafCreated(int slot, const QString& key) {
    // Outside AddPane and Undelete the form is found by key; when none is found the panes are made
    // empty.
    DockForm* form = adding_ ? adding_ : parent_->form(key);
    SlotWidgets& w = widgets_[slot];
    // The outer pane holds the grabber and the inner pane, and the inner pane holds the form, so
    // moveNodes can place the grabber strip and the form area separately.
    w.outer = new QWidget(window_);
    w.outer->setObjectName("DockablePane_" + key);
    w.inner = new QWidget(w.outer);
    w.inner->setObjectName("DockablePaneInner_" + key);
    w.outer->show();
    w.inner->show();
    // A form without a frame gets panes but no grabber.
    if (form && form->frame()) {
        w.frame = form->frame();
        w.grabber = new GrabberBar(form->frame(), w.outer);
        w.grabber->SetEnabled(form->rec.GrabberBar);
        w.grabber->SetCloseButton(form->rec.GrabberBarXBtn);
        w.frame->setFloatingMinimum(false);
        // The frame stops being a window of its own and becomes a child of the inner pane.
        w.frame->setParent(w.inner, Qt::Widget);
        w.frame->show();
        w.frame->raise();
    }
}

void DockEdge::leafDestroyed(int slot) {
    auto it = widgets_.find(slot);
    if (it == widgets_.end()) {
        return;
    }
    // Copied before erasing so the widget pointers are still usable after the map entry goes.
    SlotWidgets w = it->second;
    widgets_.erase(it);
    // Only a frame still sitting in this pane is turned back into a hidden tool window; one
    // already moved elsewhere is left alone.
    if (w.frame && w.frame->parentWidget() == w.inner) {
        w.frame->hide();
        w.frame->setParent(parent_->host ? parent_->host->window() : nullptr,
                           Qt::Tool | Qt::FramelessWindowHint);
    }
    // Deferred deletion, since this can run while an event of one of these widgets is still being
    // delivered.
    dispose(w.grabber);
    dispose(w.inner);
    dispose(w.outer);
    dispose(w.splitter);
}

void DockEdge::splitterCreated(int slot, bool horizontal) {
    SlotWidgets& w = widgets_[slot];
    // A slot that already had a bar loses the old one first.
    dispose(w.splitter);
    w.splitter = new SplitterBar(horizontal, window_);
    // The slot is captured by value; splitterChanged checks that it still names a live node.
    QObject::connect(w.splitter, &SplitterBar::Change, w.splitter,
                     [this, slot](int position) { splitterChanged(slot, position); });
}

void DockEdge::splitterDestroyed(int slot) {
    auto it = widgets_.find(slot);
    if (it != widgets_.end()) {
        dispose(it->second.splitter);
        widgets_.erase(it);
    }
}

bool DockEdge::WindowProc(QWidget*, QEvent* event) {
    // Layout changes made by this code (setExtent, geometry moves) would otherwise start a nested
    // Resize. False always lets the window handle the event too.
    if (inLayout_) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        Resize();
    } else if (event->type() == QEvent::Move) {
        parent_->SetSizerBoundsAll();
    }
    return false;
}

void DockEdge::Resize() {
    if (!window_ || !parent_->area) {
        return;
    }
    DockArea* area = parent_->area;
    // With no panes the extent drops to 0 once; visible_ makes repeated calls do nothing.
    if (tree_.Count() == 0) {
        if (visible_) {
            visible_ = false;
            inLayout_ = true;
            area->setExtent(side_, 0);
            inLayout_ = false;
        }
        return;
    }
    ++layouts_;
    // An edge coming back from hidden gets its stored width dwidth_ back before layout.
    if (!visible_) {
        inLayout_ = true;
        area->setExtent(side_, dwidth_);
        inLayout_ = false;
    }
    // No painting of intermediate geometry while widgets move.
    window_->setUpdatesEnabled(false);
    inLayout_ = true;
    const Rect client{0, 0, window_->width(), window_->height()};
    const SizerPlacement placed = placeSizer(side_, client);
    sizer_->Move(placed.sizer.left, placed.sizer.top, placed.sizer.width(), placed.sizer.height());
    sizer_->show();
    // 0 means the tree has no root pane.
    const int root = tree_.RootPaneIndex();
    if (root != 0) {
        PaneSlot& r = tree_.slot(root);
        r.Top = placed.content.top;
        r.Left = placed.content.left;
        r.Height = placed.content.height();
        r.Width = placed.content.width();
        // ResizePane sizes the root and every node below it from the rectangle just written;
        // moveNodes then applies those numbers to the widgets.
        ResizePane(tree_, root, parent_->limits);
        moveNodes();
    }
    inLayout_ = false;
    window_->setUpdatesEnabled(true);
    visible_ = true;
    // Forms move only after inLayout_ is cleared and updates are back on, using the rectangles
    // moveNodes left in pendingForm.
    MoveForms();
    window_->update();
    // Every edge's sizer limits depend on this edge's visible width, so all are recomputed.
    parent_->SetSizerBoundsAll();
}

void DockEdge::moveNodes() {
    // Slots run from 1 to Count; deleted slots stay in the tree and are skipped.
    for (int i = 1; i <= tree_.Count(); ++i) {
        const PaneSlot& node = tree_.slot(i);
        if (node.Deleted) {
            continue;
        }
        auto it = widgets_.find(i);
        if (it == widgets_.end()) {
            continue;
        }
        SlotWidgets& w = it->second;
        if (node.IsSplitter) {
            if (w.splitter) {
                SplitterPlacement s = placeSplitter(node, parent_->limits);
                w.splitter->setLimits(s.minimum, s.maximum);
                w.splitter->Move(s.bar.left, s.bar.top, s.bar.width(), s.bar.height());
                w.splitter->show();
                w.splitter->raise();
            }
            continue;
        }
        if (!w.outer) {
            continue;
        }
        w.outer->setGeometry(toQRect(node.rect()));
        const bool grabberOn = w.grabber && w.grabber->Enabled();
        Metrics m = parent_->metrics;
        if (w.frame) {
            // The frame's own caption height replaces the shared metric, so leafGeometry reserves
            // room for this form's caption.
            m.captionHeight = w.frame->captionHeight();
        }
        const LeafGeometry g = leafGeometry(side_, node.Width, node.Height, grabberOn, m);
        if (grabberOn) {
            w.grabber->PlaceGrabber(side_, {0, 0, node.Width, node.Height});
        } else if (w.grabber) {
            w.grabber->Clear();
        }
        w.inner->setGeometry(toQRect(g.inner));
        // Kept rather than applied: MoveForms sets the frame's geometry after the layout pass.
        w.pendingForm = QRect(g.form.left, g.form.top, std::max(0, g.form.width()),
                              std::max(0, g.form.height()));
    }
}

void DockEdge::MoveForms() {
    for (auto& [slot, w] : widgets_) {
        // Only frames still inside this pane are moved.
        if (w.frame && w.inner && w.frame->parentWidget() == w.inner) {
            w.frame->setGeometry(w.pendingForm);
        }
    }
}

void DockEdge::SetDWidth(int width) {
    // A negative width is ignored; 0 is stored as given through boundedSize.
    if (width < 0) {
        return;
    }
    dwidth_ = boundedSize(width);
    // Only a shown edge with panes changes the area's extent; otherwise the width just waits for
    // the next Resize.
    if (visible_ && parent_->area && tree_.Count() > 0) {
        parent_->area->setExtent(side_, width);
    }
}

void DockEdge::Sizer_Change(int position) {
    SetDWidth(dwidthFromSizer(side_, position, dwidth_));
}

void DockEdge::SetSizerBounds() {
    if (!window_ || !sizer_) {
        return;
    }
    // Indexed by side 1 to 4; index 0 stays 0 and unused.
    int visible[5] = {};
    for (int s = 1; s <= 4; ++s) {
        visible[s] = parent_->VisibleEdgeWidth(s);
    }
    const Rect client{0, 0, window_->width(), window_->height()};
    SizerBounds b =
        sizerBounds(side_, parent_->GetDockAreaRect(), visible, client, parent_->limits);
    sizer_->setLimits(b.minimum, b.maximum);
}

void DockEdge::splitterChanged(int slot, int position) {
    // The slot comes from a connection made earlier and may no longer be a live node.
    if (slot < 1 || slot > tree_.Count() || tree_.slot(slot).Deleted) {
        return;
    }
    PaneSlot& node = tree_.slot(slot);
    // The bar position becomes a split in thousandths, then only this node's subtree is sized and
    // all node widgets are moved.
    node.SplitPromille = promilleFromPosition(node, position);
    inLayout_ = true;
    ResizePane(tree_, slot, parent_->limits);
    moveNodes();
    inLayout_ = false;
    MoveForms();
}

bool DockEdge::KeyFromhWnd(const QWidget* pane, QString& key, int& align) const {
    int slot = slotOfPane(pane);
    if (slot == 0) {
        return false;
    }
    key = tree_.slot(slot).Key;
    // align reports this edge's side.
    align = side_;
    return true;
}

int DockEdge::slotOfPane(const QWidget* pane) const {
    if (!pane) {
        return 0;
    }
    for (const auto& [slot, w] : widgets_) {
        // slot <= Count guards against a map entry for a slot the tree no longer has.
        if (w.outer == pane && slot <= tree_.Count() && !tree_.slot(slot).Deleted &&
            !tree_.slot(slot).IsSplitter) {
            return slot;
        }
    }
    return 0;
}

QWidget* DockEdge::FormhWndFromChildhWnd(const QWidget* window) const {
    if (!window) {
        return nullptr;
    }
    for (const auto& [slot, w] : widgets_) {
        // isAncestorOf also matches any widget nested inside the pane, such as a control on the
        // docked form.
        if (w.outer && (w.outer == window || w.outer->isAncestorOf(window)) &&
            !tree_.slot(slot).Deleted) {
            return w.outer;
        }
    }
    return nullptr;
}

QWidget* DockEdge::paneWindow(int slot) const {
    auto it = widgets_.find(slot);
    return it == widgets_.end() ? nullptr : it->second.outer.data();
}

QWidget* DockEdge::innerWindow(int slot) const {
    auto it = widgets_.find(slot);
    return it == widgets_.end() ? nullptr : it->second.inner.data();
}

GrabberBar* DockEdge::grabber(int slot) const {
    auto it = widgets_.find(slot);
    return it == widgets_.end() ? nullptr : it->second.grabber.data();
}

SplitterBar* DockEdge::splitter(int slot) const {
    auto it = widgets_.find(slot);
    return it == widgets_.end() ? nullptr : it->second.splitter.data();
}

} // namespace dockable
