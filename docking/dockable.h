#pragma once

#include "docking/dock_state.h"
#include "docking/dockable_export.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QWidget;

namespace dockable {

class DockablePrivate;

// The docking-window control of a host window. The host registers its tool windows with
// AddForm and from then on names each by its object name (the Key). The control docks a
// registered form into a pane on one of the four edges of the host, floats it as a window
// of its own above the host, or hides it; the user drags forms between edges, panes and
// the floating state by their captions. Sizes given in twips are turned into pixels of the
// host's screen.
//
// Thread: every member, and the host window and forms it is given, belongs to the thread
// the host window lives in (the GUI thread). Nothing here may be called from another one.
//
// One control to a host window: a second control made on a window whose edges another
// control holds is refused through Error at its AddForm (and ConnectToPicture), takes
// nothing of the first's and does nothing; deleting the two in either order leaves the
// host its own central widget, whole and shown.
//
// Ownership: AddForm takes the form. The control puts it in a window of its own (docked in
// a pane, or floating) and deletes it at RemoveForm and when the control ends. The host may
// delete a form itself: the control forgets it at once (its pane goes with it, and its name
// is free for a new AddForm right away), and StateChanged tells it as hidden once control
// is back in the event loop.
//
// Lifetime: the control lives until it is deleted, until Terminate, or until its host
// window is destroyed, whichever comes first. Closing or hiding the host ends nothing: a
// host shown again has its forms where they were. A control deleted before its host gives
// the host window back the room of the edges and, on a QMainWindow, its own central
// widget. A host that deletes the edges' widget itself (a QMainWindow given another
// central widget deletes the old one, and with it the central widget it held) ends the
// control too. When the control ends it stores the layout (when persistent) and deletes
// every registered form; from then on AddForm, Show, Hide, RemoveForm, SetState, Paint and
// ConnectToPicture do nothing and raise Error ("Method AddForm Failed: the control has
// ended"), State answers FormHidden, and the properties are still read and written.
//
// When forms appear: AddForm never shows a form. The first Paint puts every form where its
// stored layout (or else the State given to AddForm) says; it runs once, by itself when
// the host is shown or activated with forms registered, or when the host calls it. Until
// then State answers the state a form was registered with. A form added after the first
// Paint stays hidden, and State answers FormHidden for it, until the host calls Show or
// SetState for it; Show(Key, EAlignPrevious) then docks it on the edge it was registered
// with, or floats it when it was registered floating or without an edge.
//
// The layout: each pane holds one form. A form docked on an edge beside no pane there
// (no HostPane, or one naming no pane of that edge) splits the edge's first pane: docking
// forms one after the other on an edge halves the first pane each time (at the default
// SplitPromille of 500). Edge sizes and minimum sizes are kept within 0 to 1048576 pixels
// and splits within 0 to 1000 thousandths, whatever is set or stored.
//
// The stored layout: while the control is Persistent (the default), it keeps the edges'
// sizes, every form's state and placements and the panes' splits between runs. They are
// read at the first Paint, and stored once at the first RemoveForm or when the control
// ends; until then they are also stored each time the host window closes, so that a
// program that ends by closing its window keeps its layout. The store is the user's
// configuration folder (the per-user "Dockable/Layouts" settings file, on Linux
// ~/.config/Dockable/Layouts.ini), one entry per program, keyed by the program's full path
// (AppName). SetSettingsFile keeps it in a file of the host's choice instead. To keep no
// layout, set the control not persistent (SetPersistent(false), or ReadProperties with
// "Persistant" false) before the first Paint: that Paint then deletes whatever an earlier
// run of the program stored. A stored layout with any value that does not read as one this
// control stores (a number that is no number, a state, side or splitter side out of its
// range) is not used at all, and the first Paint says so through Error ("Method Paint
// Failed: stored layout not readable, not used (" and the values' names ")").
//
// Placing a form: Align is the edge to dock to (EdgeAlign: 1 top, 2 bottom, 3 left,
// 4 right), NoEAlign (0) floats it and EAlignPrevious (-1) puts it back where it last was.
// HostPane is the Key of a form docked on that edge whose pane the new one shares (empty,
// or naming no pane there: the edge's first pane). AlignToHostPane is the side of that pane
// the new form takes (HostAlign: 1 above, 2 below, 3 left of, 4 right of it); a value
// outside 1..4 takes below on the left and right edges and right of it on the top and
// bottom edges. SplitPromille is where the shared space is split, in thousandths of its
// height (above, below) or width (left, right) from its top or left; each part keeps the
// splitter's minimum.
//
// Minimum sizes: HSplitterMin and VSplitterMin (the smallest part of a pane split above
// and below, or left and right) and the four sizer minima (the smallest an edge's sizer
// makes its edge) belong to each control, not to every control of the process: a second
// control's design values never change the layout of the first one's host.
//
// Failures never reach the host as exceptions or return values: they are raised by Error
// as "Method <member> Failed: <what happened>". A Key that names no registered form is
// ignored (State answers FormHidden). A layout store that cannot be written raises
// "Method SaveLayout Failed: the layout could not be stored in <file>" where it is
// written: at the first RemoveForm, when the host window closes, and at Terminate. When
// the control is deleted, or its host window destroyed, no one is left to tell: a host
// that wants to hear of it calls Terminate first.
//
// Signals: Error and StateChanged are emitted once the call that caused them is over (or
// the user's drag, toggle or close), so a slot may call any member, remove or add forms,
// or delete the control; a form the host deletes, or a layout stored as the host closes,
// is told once control is back in the event loop.
class DOCKABLE_EXPORT Dockable final : public QObject {
    Q_OBJECT
public:
    // host: the window whose edges take the forms (a QMainWindow's central widget is
    // wrapped by the edges; another widget gets the edges in a layout of its own).
    explicit Dockable(QWidget* host, QObject* parent = nullptr);
    ~Dockable() override;

    // The design-time properties, by the keys of the host's stored form data, with their
    // defaults: "SysMenuCaption" "Dockable"; "LeftEdgeWidth", "RightEdgeWidth",
    // "BottomEdgeHeight", "TopEdgeHeight" 1000 twips each; "Persistant" true;
    // "HSplitterMin", "VSplitterMin" 12 (pixels in the bag); "MDIActiveLook" false;
    // "TopSizerMin", "BottomSizerMin", "LeftSizerMin", "RightSizerMin" 180 twips each.
    // ReadProperties reads them all: a key missing from the bag takes its default (not the
    // value the control had), and so does a value of the wrong kind, which is also named
    // through Error ("Method ReadProperties Failed: stored value not usable, default
    // taken: " and the keys). It forgets the changed properties.
    void ReadProperties(const QVariantMap& bag);
    QVariantMap WriteProperties() const;
    // The names of the properties changed since the last ReadProperties.
    QStringList ChangedProperties() const;

    // Registers a form under its object name, hidden; a second form of a registered name
    // changes nothing (the host keeps it). What the first Paint, SetState and
    // Show(EAlignPrevious) go by.
    void AddForm(QWidget* frmForm, int State = FormHidden, int Align = -1,
                 const QString& HostPane = QString(), int AlignToHostPane = 0,
                 int SplitPromille = 500);
    void Show(const QString& Key, int Align = NoEAlign, const QString& HostPane = QString(),
              int AlignToHostPane = 0, int SplitPromille = 500);
    void Hide(const QString& Key);
    void RemoveForm(const QString& Key);
    int State(const QString& Key) const;
    void SetState(const QString& Key, int NewState);
    void Paint();
    // The host supplies the widget that holds the edges instead of the control choosing
    // one; it must not have a layout yet.
    void ConnectToPicture(QWidget* edgeParent);

    QString SysMenuCaption() const;
    void SetSysMenuCaption(const QString& caption);
    // The other texts a form's window shows, in the host's language: the close box's tip
    // and name and the window menu's Close, Move and Size (English until set).
    void SetWindowTexts(const QString& close, const QString& move, const QString& size);
    int LeftEdgeWidth();
    void SetLeftEdgeWidth(int twips);
    int RightEdgeWidth();
    void SetRightEdgeWidth(int twips);
    int BottomEdgeHeight();
    void SetBottomEdgeHeight(int twips);
    int TopEdgeHeight();
    void SetTopEdgeHeight(int twips);
    bool Persistant() const;
    void SetPersistant(bool persistent);
    bool Persistent() const;
    void SetPersistent(bool persistent);
    bool AllowTopMost() const { return false; }
    void SetAllowTopMost(bool) {}
    bool CanDockRight(const QString& Key) const;
    void SetCanDockRight(const QString& Key, bool can);
    bool CanDockLeft(const QString& Key) const;
    void SetCanDockLeft(const QString& Key, bool can);
    bool CanDockTop(const QString& Key) const;
    void SetCanDockTop(const QString& Key, bool can);
    bool CanDockBottom(const QString& Key) const;
    void SetCanDockBottom(const QString& Key, bool can);
    bool GrabberBar(const QString& Key) const;
    void SetGrabberBar(const QString& Key, bool on);
    bool GrabberBarXBtn(const QString& Key) const;
    void SetGrabberBarXBtn(const QString& Key, bool on);
    int HSplitterMin() const;
    void SetHSplitterMin(int twips);
    int VSplitterMin() const;
    void SetVSplitterMin(int twips);
    // Kept and stored with the design values, but without visible effect: a host's caption
    // looks active or not as the window system draws it.
    bool MDIActiveLook() const;
    void SetMDIActiveLook(bool on);
    int TopSizerMin() const;
    void SetTopSizerMin(int twips);
    int BottomSizerMin() const;
    void SetBottomSizerMin(int twips);
    int LeftSizerMin() const;
    void SetLeftSizerMin(int twips);
    int RightSizerMin() const;
    void SetRightSizerMin(int twips);

    // Where the layout is kept between runs when the control is persistent: an INI file
    // in place of the per-user store (tests, portable hosts). Empty: the per-user store.
    void SetSettingsFile(const QString& path);
    // The name the layout is stored under: the host program's full path in quotes.
    QString AppName() const;

    // Ends the control before its host goes: stores the layout once when persistent (a
    // store that cannot be written is said through Error), deletes every registered form
    // and gives the host window back the room of the edges and its own central widget.
    // Runs by itself when the control is deleted or its host window destroyed; later calls
    // do nothing.
    void Terminate();

signals:
    void Error(const QString& Message);
    // A form's state (DockState) or, docked, its edge changed: by a call, or by the user's
    // drag, toggle or close box; a removed form is told as hidden.
    void StateChanged(const QString& Key, int State);

private:
    friend class DockablePrivate;
    std::unique_ptr<DockablePrivate> d_;
};

} // namespace dockable
