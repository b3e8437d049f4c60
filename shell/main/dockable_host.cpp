/*
 * Wraps a dockable::Dockable created on the main window and forwards the pane calls to it.
 * AddForm, Show, Hide and SetState run inside an Applying guard that raises applying_ for the
 * length of the call, so StateChanged signals the control emits meanwhile are dropped. Only
 * changes made while no such call runs reach observer_. State, the dock permissions and the edge
 * widths pass straight through without a guard.
 */
#include "shell/main/dockable_host.h"

#include "core/language.h"
#include "docking/dockable.h"

#include <QMainWindow>

namespace {
// Counts the main window's own calls, so that only the user's doing reaches the observer.
class Applying {
public:
    // Guards nest: a guarded call made inside another keeps the count above zero until the outer
    // guard ends.
    explicit Applying(int& depth) : depth_(depth) { ++depth_; }
    ~Applying() { --depth_; }

private:
    int& depth_;
};
} // namespace

DockableHost::DockableHost(QMainWindow* host)
    : host_(host), control_(std::make_unique<dockable::Dockable>(host)) {
    control_->setObjectName(QStringLiteral("DockControl"));
    control_->ReadProperties({{QStringLiteral("Persistant"), false}});
    // The pane's window speaks the program's language.
    control_->SetSysMenuCaption(ResString(4305));
    control_->SetWindowTexts(ResString(4306), ResString(4307), ResString(4308));
    connect(control_.get(), &dockable::Dockable::StateChanged, this,
            [this](const QString& key, int state) {
                // A zero depth means no guarded call is running; with no observer set the change
                // is dropped.
                if (applying_ == 0 && observer_)
                    observer_(key, state);
            });
}

DockableHost::~DockableHost() = default;

void DockableHost::AddForm(QWidget* form, int state, int align) {
    Applying guard(applying_);
    control_->AddForm(form, state, align);
}

void DockableHost::Show(const QString& key, int align) {
    Applying guard(applying_);
    control_->Show(key, align);
}

void DockableHost::Hide(const QString& key) {
    Applying guard(applying_);
    control_->Hide(key);
}

int DockableHost::State(const QString& key) const {
    return control_->State(key);
}

void DockableHost::SetState(const QString& key, int state) {
    Applying guard(applying_);
    control_->SetState(key, state);
}

void DockableHost::SetCanDockTop(const QString& key, bool can) {
    control_->SetCanDockTop(key, can);
}

void DockableHost::SetCanDockBottom(const QString& key, bool can) {
    control_->SetCanDockBottom(key, can);
}

void DockableHost::SetLeftEdgeWidth(int twips) {
    control_->SetLeftEdgeWidth(twips);
}

void DockableHost::SetRightEdgeWidth(int twips) {
    control_->SetRightEdgeWidth(twips);
}

// The result is meant for SetLeftEdgeWidth or SetRightEdgeWidth, which take twips.
int DockableHost::EdgeWidthFor(int formPixels) const {
    // A side edge keeps a gap for its sizer beside the docked form.
    return PixelsToTwips(formPixels + dockable::EdgeSizerGap, host_->logicalDpiX());
}
