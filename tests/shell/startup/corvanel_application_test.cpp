// The application's last trap: a failure in an event handler is reported under the
// receiver's name and the program goes on.
#include "core/error_report.h"
#include "shell/startup/corvanel_application.h"
#include "tests/support/fake_ui.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

// `FakeUi` collects the standard error reports that the trapped delivery shows.
TEST(CorvanelApplication, AnEventHandlerFailureIsTheLastTrapsAndTheProgramGoesOn) {
    FakeUi ui;
    QObject receiver;
    receiver.setObjectName(QStringLiteral("frmMain"));
    // An error raised in the handler is trapped, reported once and answered with false, and no
    // exception leaves `DeliverTrapped`.
    EXPECT_FALSE(DeliverTrapped(&receiver, []() -> bool {
        RaiseError(ErrorNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    }));
    ASSERT_EQ(ui.standardCalls.size(), 1);
    EXPECT_TRUE(
        ui.standardCalls[0].text.contains(QStringLiteral("Error Raised by  : frmMain\r\n")));
    EXPECT_TRUE(ui.standardCalls[0].text.contains(QStringLiteral("Error Number     : 9\r\n")));

    QObject unnamed;
    // Any `std::exception` is trapped too. A receiver without an object name is reported under its
    // class name.
    DeliverTrapped(&unnamed, []() -> bool { throw std::runtime_error("x"); });
    ASSERT_EQ(ui.standardCalls.size(), 2);
    EXPECT_TRUE(
        ui.standardCalls[1].text.contains(QStringLiteral("Error Raised by  : QObject\r\n")));
    // A handler that succeeds has its own result passed back and makes no report.
    EXPECT_TRUE(DeliverTrapped(&unnamed, [] { return true; }));
}
