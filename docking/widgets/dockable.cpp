/*
 * Holds the docking control's working state and the public Dockable object that forwards to it.
 * DockablePrivate owns the registered DockForm wrappers, one DockEdge per side inside a DockArea,
 * and a lazily made outline window; each public method opens a ControlCall guard and, for most
 * actions, checks ended() before forwarding. Errors and form changes are queued and emitted by
 * tell() only while no control call is under way, or later from the event loop through
 * tellLater(). The expected order is construction with the host, ConnectToPicture if wanted,
 * AddForm for each form, then one Paint (also scheduled by the host's first activation or show),
 * and finally terminate, which stores the layout and tears everything down.
 */
#include "docking/dockable.h"

#include "docking/core/form_order.h"
#include "docking/core/layout_store.h"
#include "docking/core/numeric.h"
#include "docking/core/settings_layout_store.h"
#include "docking/widgets/dockable_private.h"
#include "docking/widgets/form_frame.h"
#include "docking/widgets/global_rect.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace dockable {

namespace {
// Twips per pixel are 1440 over the logical DPI: at 96 dpi that is 15 twips per pixel. The caption
// is the font height plus 6 and never below 18. A null host or a zero DPI keeps the Metrics
// defaults.
Metrics metricsOf(const QWidget* host) {
    Metrics m;
    if (host) {
        const int dpiX = host->logicalDpiX();
        const int dpiY = host->logicalDpiY();
        if (dpiX > 0) {
            m.twipsPerPixelX = 1440.0 / dpiX;
        }
        if (dpiY > 0) {
            m.twipsPerPixelY = 1440.0 / dpiY;
        }
        m.captionHeight = std::max(18, host->fontMetrics().height() + 6);
    }
    return m;
}

// Names the property marked changed when an edge's size is set. Any side other than top, bottom or
// left, including an invalid one, names the right edge.
const char* edgeProperty(int side) {
    switch (side) {
    case SideTop:
        return "TopEdgeHeight";
    case SideBottom:
        return "BottomEdgeHeight";
    case SideLeft:
        return "LeftEdgeWidth";
    default:
        return "RightEdgeWidth";
    }
}
} // namespace

// Limits come from the default properties until ReadProperties replaces them. hostLinked lets the
// host's first activation or show schedule the first layout pass; the event filter also watches
// the host's close and hide.
DockablePrivate::DockablePrivate(Dockable* owner, QWidget* hostWindow)
    : q(owner), host(hostWindow), metrics(metricsOf(hostWindow)) {
    limits = props.limits(metrics);
    // The quoted executable path becomes the application name handed to LayoutReader when splitter
    // positions are read back.
    appName = '"' + QCoreApplication::applicationFilePath() + '"';
    if (hostWindow) {
        hostWindow->installEventFilter(this);
        hostLinked = true;
        // The control lives as long as its host: it ends while the host's windows are
        // still there, before they are deleted with it.
        connect(hostWindow, &QObject::destroyed, this, [this] { terminate(Ending::WindowsGoing); });
    }
}

DockablePrivate::~DockablePrivate() = default;

// Each name is kept once, in the order it first changed; ReadProperties empties the list.
void DockablePrivate::markChanged(const QString& name) {
    if (!changed.contains(name)) {
        changed.append(name);
    }
}

// Linear search by form name, giving -1 when absent. An index stays valid only until forms changes
// (removal or the reordering in paint).
int DockablePrivate::FormIndex(const QString& key) const {
    for (size_t i = 0; i < forms.size(); ++i) {
        if (forms[i]->name() == key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

DockForm* DockablePrivate::form(const QString& key) const {
    const int i = FormIndex(key);
    return i < 0 ? nullptr : forms[i].get();
}

// For a main window, its central widget moves into the area's center and the area takes its place.
// Any other widget gets the area only when it has no layout yet, in a zero-margin vertical layout;
// a widget that already has a layout gets nothing and the result is false.
bool DockablePrivate::createEdges(QWidget* edgeParent) {
    if (!edgeParent) {
        return false;
    }
    // One control's edges to a window: a second control would wrap the first one's, and
    // whichever went first would take the host's own central widget with it.
    if (auto* main = qobject_cast<QMainWindow*>(edgeParent);
        main && qobject_cast<DockArea*>(main->centralWidget())) {
        throw std::runtime_error("the host window holds another control's edges");
    }
    // Made before the host's kind is checked, and deleted again when no place for it is found.
    auto* newArea = new DockArea;
    if (auto* main = qobject_cast<QMainWindow*>(edgeParent)) {
        QWidget* center = main->takeCentralWidget();
        newArea->setCenter(center);
        main->setCentralWidget(newArea);
    } else if (!edgeParent->layout()) {
        auto* layout = new QVBoxLayout(edgeParent);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(newArea);
    } else {
        delete newArea;
        return false;
    }
    InitEdges(newArea);
    return true;
}

// The area's destruction clears area before terminate, so teardown does not reach for a deleted
// widget.
void DockablePrivate::InitEdges(DockArea* newArea) {
    area = newArea;
    // A host that deletes the edges' widget (a main window given another central widget)
    // leaves the control nowhere to dock: it ends then.
    connect(newArea, &QObject::destroyed, this, [this] {
        area = nullptr;
        terminate(Ending::WindowsGoing);
    });
    // Indexed by side value, with slot 0 unused, so the order must match the side constants.
    // Heights convert with the vertical ratio and widths with the horizontal one.
    const int px[5] = {0, twipsToPixels(props.TopEdgeHeight, metrics.twipsPerPixelY),
                       twipsToPixels(props.BottomEdgeHeight, metrics.twipsPerPixelY),
                       twipsToPixels(props.LeftEdgeWidth, metrics.twipsPerPixelX),
                       twipsToPixels(props.RightEdgeWidth, metrics.twipsPerPixelX)};
    for (int side : {SideLeft, SideRight, SideTop, SideBottom}) {
        edges[side] = std::make_unique<DockEdge>(this, newArea->edge(side), side, px[side]);
    }
    // Set only after all four edges exist; paint and the edge accessors rely on it.
    initialised = true;
}

// The message is queued. It goes out at once only when no control call is under way; otherwise it
// waits for a later tell().
void DockablePrivate::reportError(const QString& method, const QString& description) {
    pendingErrors.append("Method " + method + " Failed: " + description);
    if (calls == 0) {
        tell();
    }
}

void DockablePrivate::stateChanged(const DockForm& f) {
    stateChanged(f.name());
}

void DockablePrivate::stateChanged(const QString& key) {
    if (!pendingForms.contains(key)) {
        pendingForms.append(key);
    }
}

// Errors go first, in queue order, then one pending form at a time. A form is compared with what
// was last reported (its state, and its side when docked), so a form hidden and shown again on the
// same side before this runs gives no signal. The QPointer and the calls check are rechecked on
// each pass, because a signal handler may delete the control or call back into it.
void DockablePrivate::tell() {
    QPointer<DockablePrivate> self = this;
    while (self && calls == 0 && (!pendingErrors.isEmpty() || !pendingForms.isEmpty())) {
        if (!pendingErrors.isEmpty()) {
            const QString message = pendingErrors.takeFirst();
            emit q->Error(message);
            continue;
        }
        const QString key = pendingForms.takeFirst();
        // Told once per change: a form put back where it stood is no news; a form that
        // went is told as hidden.
        const DockForm* f = form(key);
        Told now;
        if (f) {
            now.state = f->rec.State;
            now.side = f->rec.State == FormDocked ? f->rec.AlignWhenDocked : 0;
        }
        const Told before = reported.value(key);
        if (f) {
            reported.insert(key, now);
        } else {
            reported.remove(key);
        }
        if (!(now == before)) {
            emit q->StateChanged(key, now.state);
        }
    }
}

// The outline window is created on first use and kept until terminate.
OutlineWindow& DockablePrivate::outlineWindow() {
    if (!outline) {
        outline = std::make_unique<OutlineWindow>();
    }
    return *outline;
}

// The form is always hidden first. With EAlignPrevious, a form last seen docked first tries to
// revive its old slot; failing that, the remembered side, host pane and split are used, and a form
// last seen floating gets side 0.
void DockablePrivate::showForm(const QString& key, int align, QString hostPane, int alignToHostPane,
                               int splitPromille) {
    DockForm* f = form(key);
    if (!f) {
        return;
    }
    f->Hide();
    if (align == EAlignPrevious) {
        if (f->rec.StateWhenVisible == FormDocked && UndeleteForm(key)) {
            stateChanged(*f);
            return;
        }
        align = f->rec.StateWhenVisible == FormUndocked ? 0 : f->rec.AlignWhenDocked;
        hostPane = f->rec.HostPane;
        alignToHostPane = f->rec.AlignToHostPane;
        splitPromille = f->rec.HostSplitProMille;
    }
    // A form given no edge of this control floats: a form docked without a pane could
    // neither be seen in place nor dragged.
    if (!isSide(align)) {
        f->PrepareToShowUnDocked();
        f->showFloating();
        stateChanged(*f);
        return;
    }
    // Default neighbour: a form on the left or right edge goes below its host pane, and one on the
    // top or bottom edge goes to its right.
    if (!isSide(alignToHostPane)) {
        alignToHostPane = (align == SideLeft || align == SideRight) ? SideBottom : SideRight;
    }
    splitPromille = boundedPromille(splitPromille);
    // Set before AddPane is called. When no pane results, the form floats and the remembered
    // docking placement below stays untouched.
    f->rec.State = FormDocked;
    QWidget* pane = edges[align]->AddPane(*f, hostPane, alignToHostPane, splitPromille);
    if (!pane) {
        f->PrepareToShowUnDocked();
        f->showFloating();
        stateChanged(*f);
        return;
    }
    f->setPane(pane);
    // The placement is recorded only after AddPane succeeds, so EAlignPrevious later returns to
    // this exact spot.
    f->rec.AlignWhenDocked = align;
    f->rec.AlignToHostPane = alignToHostPane;
    f->rec.HostPane = hostPane;
    f->rec.StateWhenVisible = FormDocked;
    f->rec.HostSplitProMille = splitPromille;
    f->showDocked();
    stateChanged(*f);
}

// Asks the edges, top, bottom, left, right, to revive a slot left for this key, and the first that
// answers wins. On false the form stays hidden. Callers report the change themselves.
bool DockablePrivate::UndeleteForm(const QString& key) {
    DockForm* f = form(key);
    if (!f) {
        return false;
    }
    f->Hide();
    QWidget* pane = nullptr;
    for (int side : {SideTop, SideBottom, SideLeft, SideRight}) {
        pane = edges[side] ? edges[side]->Undelete(key, *f) : nullptr;
        if (pane) {
            break;
        }
    }
    if (!pane) {
        return false;
    }
    f->setPane(pane);
    f->rec.State = FormDocked;
    f->rec.StateWhenVisible = FormDocked;
    f->showDocked();
    return true;
}

// When store is set and the layout is persistent, the layout is saved once, while the form is
// still placed, so the stored layout includes it. layoutSaved keeps terminate from saving a second
// time.
void DockablePrivate::removeForm(const QString& key, bool store) {
    if (FormIndex(key) < 0) {
        return;
    }
    if (store && props.Persistent && !layoutSaved) {
        layoutSaved = true;
        if (!SaveLayout()) {
            reportError("SaveLayout", storeFailure());
        }
    }
    hideForm(key);
    // The index is looked up again rather than reused, and removal stops if the form is no longer
    // listed.
    const int i = FormIndex(key);
    if (i < 0) {
        return;
    }
    // Out of the list first: whatever the wrapper's end sets going finds no stale entry.
    std::unique_ptr<DockForm> gone = std::move(forms[i]);
    forms.erase(forms.begin() + i);
    stateChanged(key);
    gone.reset();
}

// Reached when a wrapper's form is destroyed; a wrapper not in the list is ignored. The layout is
// not saved, since the form is already going.
void DockablePrivate::formGone(const DockForm* wrapper) {
    const auto it = std::find_if(forms.begin(), forms.end(),
                                 [wrapper](const auto& f) { return f.get() == wrapper; });
    if (it == forms.end()) {
        return;
    }
    // The host is inside its own deletion: what changed is told later, not from in there.
    ++calls;
    removeForm(wrapper->name(), false);
    --calls;
    tellLater();
}

// Every edge drops any reference to the frame.
void DockablePrivate::forgetFrame(const FormFrame* frame) {
    for (int side = 1; side <= 4; ++side) {
        if (edges[side]) {
            edges[side]->forgetFrame(frame);
        }
    }
}

void DockablePrivate::hideForm(const QString& key) {
    if (DockForm* f = form(key)) {
        f->Hide();
        stateChanged(*f);
    }
}

// Docked does nothing when the form was never given a side. Docking and floating go through the
// public Show, so they get its ended check and error reporting, with a 500 split (half).
void DockablePrivate::setState(const QString& key, int state) {
    DockForm* f = form(key);
    if (!f) {
        return;
    }
    switch (state) {
    case FormHidden:
        hideForm(key);
        break;
    case FormDocked:
        if (f->rec.AlignWhenDocked > 0) {
            if (UndeleteForm(key)) {
                stateChanged(*f);
            } else {
                q->Show(key, f->rec.AlignWhenDocked, f->rec.HostPane, f->rec.AlignToHostPane, 500);
            }
        }
        break;
    case FormUndocked:
        q->Show(key, 0, QString(), 0, 500);
        break;
    default:
        break;
    }
}

// Runs at most once: painted is set before any work, so a pass that throws is not retried. It
// needs the edges and at least one form.
void DockablePrivate::paint() {
    if (!initialised || forms.empty() || painted) {
        return;
    }
    ControlCall call(this);
    painted = true;
    try {
        bool splitsReadable = false;
        if (props.Persistent) {
            splitsReadable = LoadLayout();
        } else {
            ClearLayout();
        }
        // OrderFormsByHost receives each form's name and host pane and returns indices. The forms
        // are rebuilt in that order before any is shown, so each is placed in the order it gives.
        std::vector<std::pair<QString, QString>> names;
        for (const auto& f : forms) {
            names.emplace_back(f->name(), f->rec.HostPane);
        }
        std::vector<std::unique_ptr<DockForm>> ordered;
        for (int i : OrderFormsByHost(names)) {
            ordered.push_back(std::move(forms[i]));
        }
        forms = std::move(ordered);
        // Keys are gathered first because showForm changes the state being read here.
        QStringList keys;
        for (const auto& f : forms) {
            if (f->rec.State != FormHidden) {
                keys.append(f->name());
            }
        }
        for (const QString& key : keys) {
            showForm(key, EAlignPrevious, QString(), 0, 500);
        }
        if (host) {
            host->setFocus(Qt::OtherFocusReason);
        }
        // Splitter positions are read only after every form is shown, since they apply to the
        // trees the shown forms built.
        if (splitsReadable) {
            std::unique_ptr<LayoutStore> store = openStore();
            QStringList bad;
            LayoutReader reader{*store, appName, bad};
            for (const auto& f : forms) {
                for (int side : {SideLeft, SideRight, SideTop, SideBottom}) {
                    loadSplitters(reader, side, edges[side]->tree(), f->name());
                }
            }
        }
        ResizeEdges();
        // After the first pass, the host's later activations no longer schedule a layout pass.
        hostLinked = false;
        // A stored layout may have put any form elsewhere than it was registered.
        for (const auto& f : forms) {
            stateChanged(*f);
        }
    } catch (const std::exception& e) {
        reportError("Paint", QString::fromUtf8(e.what()));
    }
}

// Runs once. A store failure is reported only when Terminate was called; on deletion or when the
// windows are going, it is not. Forms are cleared before their edges, the edges before the
// outline, and the area last.
void DockablePrivate::terminate(Ending ending) {
    if (terminated) {
        return;
    }
    terminated = true;
    hostLinked = false;
    windowsGoing = ending == Ending::WindowsGoing;
    if (host) {
        host->removeEventFilter(this);
    }
    if (!initialised) {
        return;
    }
    if (props.Persistent && !layoutSaved) {
        layoutSaved = true;
        if (!SaveLayout() && ending == Ending::Told) {
            reportError("SaveLayout", storeFailure());
        }
    }
    forms.clear();
    for (int side : {SideLeft, SideTop, SideRight, SideBottom}) {
        edges[side].reset();
    }
    outline.reset();
    releaseArea();
    initialised = false;
}

// A zero-time timer defers telling to the event loop. The QPointer covers a control deleted
// meanwhile, and nothing is told while a control call is under way.
void DockablePrivate::tellLater() {
    QPointer<DockablePrivate> self = this;
    QTimer::singleShot(0, this, [self] {
        if (self && self->calls == 0) {
            self->tell();
        }
    });
}

// Reports the method as failed when the control has already ended, so a caller can simply return.
bool DockablePrivate::ended(const char* method) {
    if (terminated) {
        reportError(method, "the control has ended");
    }
    return terminated;
}

// area is cleared before deletion, so the area's destroyed handler finds terminate already done
// and only clears a null pointer.
void DockablePrivate::releaseArea() {
    // Edges that are being deleted with their window go with it, and so does whatever
    // they hold (and the area is no longer one to be reached).
    if (windowsGoing) {
        area = nullptr;
        return;
    }
    DockArea* a = area;
    area = nullptr;
    if (!a) {
        return;
    }
    auto* main = host ? qobject_cast<QMainWindow*>(host.data()) : nullptr;
    if (main && main->centralWidget() == a) {
        // The host's own central widget goes back where it was; the area goes later, as
        // one of its events may still be under way.
        QWidget* center = a->center();
        // The host's widget is detached from the area first, so deleting the area does not take it
        // along. setCentralWidget then puts it back in the area's place.
        a->setCenter(nullptr);
        if (center) {
            main->setCentralWidget(center);
        } else {
            main->takeCentralWidget();
            a->deleteLater();
        }
        return;
    }
    // A host that is not a main window keeps its layout, and only the area is hidden and deleted.
    a->hide();
    a->deleteLater();
}

void DockablePrivate::PreventUndeleteAll(const QString& key) {
    for (int side : {SideTop, SideBottom, SideLeft, SideRight}) {
        if (edges[side]) {
            edges[side]->PreventUndelete(key);
        }
    }
}

void DockablePrivate::RemovePaneFromEdges(const QString& key) {
    for (int side : {SideLeft, SideTop, SideRight, SideBottom}) {
        if (edges[side]) {
            edges[side]->RemovePane(key);
        }
    }
}

// Every edge is asked and none is skipped after a match; the result is true if any edge recognised
// the pane.
bool DockablePrivate::EdgeKeyFromhWnd(const QWidget* pane, QString& key, int& align) const {
    bool found = false;
    for (int side : {SideLeft, SideTop, SideRight, SideBottom}) {
        if (edges[side] && edges[side]->KeyFromhWnd(pane, key, align)) {
            found = true;
        }
    }
    return found;
}

void DockablePrivate::ResizeEdges() {
    for (int side : {SideLeft, SideTop, SideRight, SideBottom}) {
        if (edges[side]) {
            edges[side]->Resize();
        }
    }
}

void DockablePrivate::SetSizerBoundsAll() {
    for (int side : {SideTop, SideBottom, SideLeft, SideRight}) {
        if (edges[side]) {
            edges[side]->SetSizerBounds();
        }
    }
}

// Gives 0 for a missing or hidden edge.
int DockablePrivate::VisibleEdgeWidth(int side) const {
    const DockEdge* e = edge(side);
    return e && e->Visible() ? e->DWidth() : 0;
}

Rect DockablePrivate::GetDockAreaRect() const {
    return globalRect(area);
}

// Builds what the drag logic needs at a point: the dock area, each edge's rectangle, width and
// whether it has slots, and which sides the dragged form accepts. Pane detection follows.
DockSnapshot DockablePrivate::snapshot(const DockForm& dragged, Point pt) const {
    DockSnapshot s;
    s.dockArea = GetDockAreaRect();
    for (int side = 1; side <= 4; ++side) {
        const DockEdge* e = edge(side);
        if (!e) {
            continue;
        }
        s.edges[side].hasSlots = e->Count() > 0;
        s.edges[side].rect = globalRect(e->window());
        s.edges[side].dwidth = e->DWidth();
        s.canDock[side] = dragged.rec.canDock(side);
    }
    // The window under the point: a floating form hides whatever lies beneath it (the
    // dragged one too: it stays where it is until the drop).
    for (const auto& f : forms) {
        const FormFrame* frame = f->frame();
        // Frames count here only as top-level windows (floating forms). Their test includes the
        // right and bottom border, while panes below use half-open rectangles: for a pane spanning
        // x 100 to 200, x = 200 is outside.
        if (frame && frame->isVisible() && frame->isWindow() &&
            globalRect(frame).containsInclusive(pt)) {
            return s;
        }
    }
    for (int side = 1; side <= 4; ++side) {
        const DockEdge* e = edge(side);
        if (!e) {
            continue;
        }
        for (int i = 1; i <= e->Count(); ++i) {
            const PaneSlot& slot = e->tree().slot(i);
            QWidget* pane = e->paneWindow(i);
            // Deleted slots, splitter slots and hidden panes are skipped; the first pane
            // containing the point wins.
            if (!slot.Deleted && !slot.IsSplitter && pane && pane->isVisible()) {
                Rect r = globalRect(pane);
                if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom) {
                    s.paneUnderPoint = paneId(side, i);
                    s.paneSide = side;
                    return s;
                }
            }
        }
    }
    return s;
}

// The id carries the side in the thousands and the slot below: 3002 is side 3, slot 2.
QWidget* DockablePrivate::paneById(int id) const {
    const DockEdge* e = edge(id / 1000);
    return e ? e->paneWindow(id % 1000) : nullptr;
}

// Gives 0 when no edge holds the pane.
int DockablePrivate::idOfPane(const QWidget* pane) const {
    for (int side = 1; side <= 4; ++side) {
        if (const DockEdge* e = edge(side)) {
            if (int slot = e->slotOfPane(pane)) {
                return paneId(side, slot);
            }
        }
    }
    return 0;
}

// While the edges exist, the stored property is refreshed from the live edge width, so user
// resizing shows up. Before that, the stored value is returned as set.
int DockablePrivate::edgeTwips(int side) {
    int* stored[5] = {nullptr, &props.TopEdgeHeight, &props.BottomEdgeHeight, &props.LeftEdgeWidth,
                      &props.RightEdgeWidth};
    if (initialised && edges[side]) {
        const double tpp = isHorizontalSide(side) ? metrics.twipsPerPixelY : metrics.twipsPerPixelX;
        *stored[side] = pixelsToTwips(edges[side]->DWidth(), tpp);
    }
    return *stored[side];
}

// Stored even before the edges exist, so InitEdges builds them at this size.
void DockablePrivate::setEdgeTwips(int side, int twips) {
    int* stored[5] = {nullptr, &props.TopEdgeHeight, &props.BottomEdgeHeight, &props.LeftEdgeWidth,
                      &props.RightEdgeWidth};
    *stored[side] = twips;
    markChanged(edgeProperty(side));
    if (initialised && edges[side]) {
        const double tpp = isHorizontalSide(side) ? metrics.twipsPerPixelY : metrics.twipsPerPixelX;
        edges[side]->SetDWidth(twipsToPixels(twips, tpp));
    }
}

// Close only marks the host as closing until the next event-loop pass; the Hide that follows in
// the same pass shows the close was accepted.
bool DockablePrivate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == host && event->type() == QEvent::Close) {
        // Whether the host closes is known only once its own handling has said so: a
        // close it takes hides it at once.
        hostClosing = true;
        QPointer<DockablePrivate> self = this;
        QTimer::singleShot(0, this, [self] {
            if (self) {
                self->hostClosing = false;
            }
        });
    } else if (watched == host && event->type() == QEvent::Hide && hostClosing) {
        // The host closed. The control lives on with its forms (the host may be shown
        // again), but a program ends this way too: the layout is stored as it stands, and
        // stored again when the control ends.
        hostClosing = false;
        // layoutSaved is left false here, so terminate stores the layout again. The calls count
        // keeps a failure report from being emitted inside the host's event and defers it to
        // tellLater.
        if (initialised && props.Persistent && !layoutSaved) {
            ++calls;
            if (!SaveLayout()) {
                reportError("SaveLayout", storeFailure());
            }
            --calls;
            tellLater();
        }
        return false;
    }
    // Both activation and show may schedule paint, and paint returns once painted, so repeats are
    // harmless. The filter always returns false and never swallows host events.
    if (watched == host && hostLinked &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)) {
        // Activation is what the first layout pass waits for; a host shown on a platform
        // that never activates it gets the pass once it is on screen.
        QPointer<DockablePrivate> self = this;
        QTimer::singleShot(0, this, [self] {
            if (self) {
                self->paint();
            }
        });
    }
    return false;
}

// ---- Dockable ----

Dockable::Dockable(QWidget* host, QObject* parent)
    : QObject(parent), d_(std::make_unique<DockablePrivate>(this, host)) {}

// Deletion ends the control without reporting a failed layout save.
Dockable::~Dockable() {
    d_->terminate(DockablePrivate::Ending::Deleted);
}

void Dockable::Terminate() {
    ControlCall call(d_.get());
    d_->terminate(DockablePrivate::Ending::Told);
}

// The bag is read into fresh properties, so every value absent or unusable takes its default. The
// changed list is cleared, since the values now match the bag. Existing edges are not resized
// here.
void Dockable::ReadProperties(const QVariantMap& bag) {
    ControlCall call(d_.get());
    MemoryPropertyBag memory;
    for (auto it = bag.begin(); it != bag.end(); ++it) {
        memory.WriteProperty(it.key(), it.value());
    }
    DockableProperties read;
    const QStringList bad = read.read(memory);
    d_->props = read;
    d_->limits = d_->props.limits(d_->metrics);
    d_->changed.clear();
    if (!bad.isEmpty()) {
        d_->reportError("ReadProperties",
                        "stored value not usable, default taken: " + bad.join(", "));
    }
}

// The reverse of ReadProperties: every stored property is copied out through a memory bag.
QVariantMap Dockable::WriteProperties() const {
    MemoryPropertyBag memory;
    d_->props.write(memory);
    QVariantMap bag;
    for (const QString& key : memory.keys()) {
        bag.insert(key, memory.ReadProperty(key));
    }
    return bag;
}

QStringList Dockable::ChangedProperties() const {
    return d_->changed;
}

// The form's object name is its key. The first AddForm puts the edges into the host unless
// ConnectToPicture already did; after a failed ConnectToPicture, forms are silently not
// registered, that error having been reported then.
void Dockable::AddForm(QWidget* frmForm, int State, int Align, const QString& HostPane,
                       int AlignToHostPane, int SplitPromille) {
    ControlCall call(d_.get());
    if (d_->ended("AddForm")) {
        return;
    }
    try {
        if (!frmForm) {
            throw std::runtime_error("no form given");
        }
        if (frmForm->objectName().isEmpty()) {
            throw std::runtime_error("the form has no name");
        }
        if (!d_->initialised) {
            if (d_->connectFailed) {
                return;
            }
            if (!d_->createEdges(d_->host)) {
                throw std::runtime_error("the host window has no place for the edges");
            }
        }
        // A second form with a name already registered is ignored without an error.
        if (d_->FormIndex(frmForm->objectName()) >= 0) {
            return;
        }
        auto f = std::make_unique<DockForm>(d_.get(), frmForm);
        // The first Paint places what was registered before it; a form registered after
        // it stands hidden until it is shown, keeping its state to be shown in.
        f->rec.State = d_->painted ? FormHidden : State;
        f->rec.StateWhenVisible = State;
        // Only a side of this control is a place to dock to; anything else docks nowhere.
        f->rec.AlignWhenDocked = isSide(Align) ? Align : 0;
        f->rec.HostPane = HostPane;
        f->rec.AlignToHostPane = AlignToHostPane;
        f->rec.HostSplitProMille = boundedPromille(SplitPromille);
        // Seeding reported with the registered state keeps the first tell from announcing it as a
        // change.
        d_->reported.insert(
            f->name(), {f->rec.State, f->rec.State == FormDocked ? f->rec.AlignWhenDocked : 0});
        d_->forms.push_back(std::move(f));
    } catch (const std::exception& e) {
        d_->reportError("AddForm", QString::fromUtf8(e.what()));
    }
}

void Dockable::Show(const QString& Key, int Align, const QString& HostPane, int AlignToHostPane,
                    int SplitPromille) {
    ControlCall call(d_.get());
    if (d_->ended("Show")) {
        return;
    }
    try {
        d_->showForm(Key, Align, HostPane, AlignToHostPane, SplitPromille);
    } catch (const std::exception& e) {
        d_->reportError("Show", QString::fromUtf8(e.what()));
    }
}

void Dockable::Hide(const QString& Key) {
    ControlCall call(d_.get());
    if (!d_->ended("Hide")) {
        d_->hideForm(Key);
    }
}

void Dockable::RemoveForm(const QString& Key) {
    ControlCall call(d_.get());
    if (!d_->ended("RemoveForm")) {
        d_->removeForm(Key);
    }
}

// An unknown key reads as hidden.
int Dockable::State(const QString& Key) const {
    const DockForm* f = d_->form(Key);
    return f ? f->rec.State : FormHidden;
}

void Dockable::SetState(const QString& Key, int NewState) {
    ControlCall call(d_.get());
    if (!d_->ended("SetState")) {
        d_->setState(Key, NewState);
    }
}

void Dockable::Paint() {
    ControlCall call(d_.get());
    if (!d_->ended("Paint")) {
        d_->paint();
    }
}

// Must come before the first AddForm. A failure sets connectFailed, so later AddForm calls do
// nothing rather than falling back to the host.
void Dockable::ConnectToPicture(QWidget* edgeParent) {
    ControlCall call(d_.get());
    if (d_->ended("ConnectToPicture")) {
        return;
    }
    try {
        if (d_->initialised) {
            throw std::runtime_error("the edges exist already");
        }
        if (!d_->createEdges(edgeParent)) {
            throw std::runtime_error("the widget cannot hold the edges");
        }
    } catch (const std::exception& e) {
        d_->connectFailed = true;
        d_->reportError("ConnectToPicture", QString::fromUtf8(e.what()));
    }
}

QString Dockable::SysMenuCaption() const {
    return d_->props.SysMenuCaption;
}
// Texts are kept for frames made later; existing frames get only the new close text.
void Dockable::SetWindowTexts(const QString& close, const QString& move, const QString& size) {
    d_->closeText = close;
    d_->moveText = move;
    d_->sizeText = size;
    for (const auto& f : d_->forms) {
        if (f && f->frame()) {
            f->frame()->caption()->setCloseText(close);
        }
    }
}

void Dockable::SetSysMenuCaption(const QString& caption) {
    d_->props.SysMenuCaption = caption;
    d_->markChanged("SysMenuCaption");
}
int Dockable::LeftEdgeWidth() {
    return d_->edgeTwips(SideLeft);
}
void Dockable::SetLeftEdgeWidth(int twips) {
    d_->setEdgeTwips(SideLeft, twips);
}
int Dockable::RightEdgeWidth() {
    return d_->edgeTwips(SideRight);
}
void Dockable::SetRightEdgeWidth(int twips) {
    d_->setEdgeTwips(SideRight, twips);
}
int Dockable::BottomEdgeHeight() {
    return d_->edgeTwips(SideBottom);
}
void Dockable::SetBottomEdgeHeight(int twips) {
    d_->setEdgeTwips(SideBottom, twips);
}
int Dockable::TopEdgeHeight() {
    return d_->edgeTwips(SideTop);
}
void Dockable::SetTopEdgeHeight(int twips) {
    d_->setEdgeTwips(SideTop, twips);
}
// Both spellings read and write the same property and mark it under one name.
bool Dockable::Persistant() const {
    return d_->props.Persistent;
}
void Dockable::SetPersistant(bool persistent) {
    d_->props.Persistent = persistent;
    d_->markChanged("Persistant");
}
bool Dockable::Persistent() const {
    return d_->props.Persistent;
}
void Dockable::SetPersistent(bool persistent) {
    d_->props.Persistent = persistent;
    d_->markChanged("Persistant");
}

namespace {
// A pointer to member picks the flag. An unknown key reads false, and setting it does nothing and
// marks nothing changed; the changed name is the property's, not the form's.
template <bool FormRecord::*Field> bool formFlag(const DockablePrivate& d, const QString& key) {
    const DockForm* f = d.form(key);
    return f ? f->rec.*Field : false;
}
template <bool FormRecord::*Field>
void setFormFlag(DockablePrivate& d, const QString& key, bool value, const char* name) {
    if (DockForm* f = d.form(key)) {
        f->rec.*Field = value;
        d.markChanged(name);
    }
}
} // namespace

bool Dockable::CanDockRight(const QString& Key) const {
    return formFlag<&FormRecord::CanDockRight>(*d_, Key);
}
void Dockable::SetCanDockRight(const QString& Key, bool can) {
    setFormFlag<&FormRecord::CanDockRight>(*d_, Key, can, "CanDockRight");
}
bool Dockable::CanDockLeft(const QString& Key) const {
    return formFlag<&FormRecord::CanDockLeft>(*d_, Key);
}
void Dockable::SetCanDockLeft(const QString& Key, bool can) {
    setFormFlag<&FormRecord::CanDockLeft>(*d_, Key, can, "CanDockLeft");
}
bool Dockable::CanDockTop(const QString& Key) const {
    return formFlag<&FormRecord::CanDockTop>(*d_, Key);
}
void Dockable::SetCanDockTop(const QString& Key, bool can) {
    setFormFlag<&FormRecord::CanDockTop>(*d_, Key, can, "CanDockTop");
}
bool Dockable::CanDockBottom(const QString& Key) const {
    return formFlag<&FormRecord::CanDockBottom>(*d_, Key);
}
void Dockable::SetCanDockBottom(const QString& Key, bool can) {
    setFormFlag<&FormRecord::CanDockBottom>(*d_, Key, can, "CanDockBottom");
}
bool Dockable::GrabberBar(const QString& Key) const {
    return formFlag<&FormRecord::GrabberBar>(*d_, Key);
}
void Dockable::SetGrabberBar(const QString& Key, bool on) {
    setFormFlag<&FormRecord::GrabberBar>(*d_, Key, on, "GrabberBar");
}
bool Dockable::GrabberBarXBtn(const QString& Key) const {
    return formFlag<&FormRecord::GrabberBarXBtn>(*d_, Key);
}
void Dockable::SetGrabberBarXBtn(const QString& Key, bool on) {
    setFormFlag<&FormRecord::GrabberBarXBtn>(*d_, Key, on, "GrabberBarXBtn");
}

// Splitter minimums are kept in pixels, converted with the vertical ratio for horizontal splitters
// and the horizontal ratio for vertical ones; limits are recomputed on each set.
int Dockable::HSplitterMin() const {
    return pixelsToTwips(d_->props.HSplitterMinPx, d_->metrics.twipsPerPixelY);
}
void Dockable::SetHSplitterMin(int twips) {
    d_->props.HSplitterMinPx = twipsToPixels(twips, d_->metrics.twipsPerPixelY);
    d_->limits = d_->props.limits(d_->metrics);
    d_->markChanged("HSplitterMin");
}
int Dockable::VSplitterMin() const {
    return pixelsToTwips(d_->props.VSplitterMinPx, d_->metrics.twipsPerPixelX);
}
void Dockable::SetVSplitterMin(int twips) {
    d_->props.VSplitterMinPx = twipsToPixels(twips, d_->metrics.twipsPerPixelX);
    d_->limits = d_->props.limits(d_->metrics);
    d_->markChanged("VSplitterMin");
}
bool Dockable::MDIActiveLook() const {
    return d_->props.MDIActiveLook;
}
void Dockable::SetMDIActiveLook(bool on) {
    d_->props.MDIActiveLook = on;
    d_->markChanged("MDIActiveLook");
}

// Sizer minimums, unlike splitter minimums, are kept in twips as given; each set recomputes the
// limits.
#define DOCKABLE_SIZER_MIN(Name)                                                                   \
    int Dockable::Name() const {                                                                   \
        return d_->props.Name;                                                                     \
    }                                                                                              \
    void Dockable::Set##Name(int twips) {                                                          \
        d_->props.Name = twips;                                                                    \
        d_->limits = d_->props.limits(d_->metrics);                                                \
        d_->markChanged(#Name);                                                                    \
    }
DOCKABLE_SIZER_MIN(TopSizerMin)
DOCKABLE_SIZER_MIN(BottomSizerMin)
DOCKABLE_SIZER_MIN(LeftSizerMin)
DOCKABLE_SIZER_MIN(RightSizerMin)
#undef DOCKABLE_SIZER_MIN

void Dockable::SetSettingsFile(const QString& path) {
    // The path is only stored; no layout is read or written here.
    d_->settingsFile = path;
}

// The quoted executable path built in the constructor.
QString Dockable::AppName() const {
    return d_->appName;
}

} // namespace dockable
