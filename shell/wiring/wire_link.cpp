/*
 * Ties program broadcasts to one main window, using that window as each connection's context. It
 * also fills the link's reply hooks with the download and live-reading decoders.
 */
#include "shell/wiring/wire_link.h"

#include "core/language.h"
#include "core/program_events.h"
#include "data/live/split_data_read_data.h"
#include "data/upload/split_upload_data.h"
#include "link/comm_port.h"
#include "link/link_hooks.h"
#include "platform/serial/port_names.h"
#include "shell/main/frm_main.h"
#include "shell/main/picture_store.h"

#include <QAction>
#include <QApplication>

void ConnectLinkToMainWindow(frmMain& window) {
    SetPortResolver([](int portNumber) { return PortPathFor(portNumber); });
    // Each answer lives as long as the window: the connection ends with it.
    ProgramEvents& events = Events();
    frmMain* target = &window;
    QObject::connect(
        &events, &ProgramEvents::CommStatus, target,
        [target](int picture, const QString& text) { target->SetCommStatus(picture, text); });
    QObject::connect(&events, &ProgramEvents::StatusText, target,
                     [target](const QString& text) { target->SetPanelText(text); });
    QObject::connect(&events, &ProgramEvents::LinkStateChanged, target, [target](bool connected) {
        // The connect button is disabled while a link is up, so a second connect cannot start from
        // it.
        target->ToolbarButton(Button::Connect)->setEnabled(!connected);
    });
    QObject::connect(&events, &ProgramEvents::PortLost, target, [target] {
        // With the port gone, no port menu item stays checked, and the status shows the off
        // picture with language text 5.
        for (int i = 0; i < PortMenuItems; ++i)
            target->PortItem(i)->setChecked(false);
        target->SetCommStatus(StatusPicture::CommOff, ResString(5));
    });
    QObject::connect(&events, &ProgramEvents::BusyPointer, target, [](bool busy) {
        // Qt stacks override cursors. Restoring only while one is set keeps an extra not-busy
        // event from touching the stack.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else if (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    });
}

void RegisterReplyHandlers() {
    LinkReplyHooks& replies = LinkReplyHook();
    replies.Download = SplitUploadData;
    replies.LiveReading = SplitDataReadData;
}
