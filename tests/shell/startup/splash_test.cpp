// The splash shows the program's own picture, the one its windows carry.
#include "shell/main/picture_store.h"
#include "shell/startup/frm_splash.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

TEST(Splash, ItsLogoIsTheProgramsIcon) {
    frmSplash splash;
    const auto* logo = splash.findChild<QLabel*>(QStringLiteral("imgLogo"));
    ASSERT_NE(logo, nullptr);
    const QImage shown = logo->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    const QImage program =
        ProgramIcon().pixmap(shown.size()).toImage().convertToFormat(shown.format());
    EXPECT_EQ(shown, program);
}
