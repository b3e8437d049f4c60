#include "platform/platform_texts.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// Qt's own dialogs (the overwrite question of a save dialog, standard buttons) must speak
// the program's language, not always English.
TEST(PlatformTexts, QtDialogTextsFollowTheProgramsLanguage) {
    ASSERT_TRUE(InstallPlatformTexts(0));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    ASSERT_TRUE(InstallPlatformTexts(1));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// Where Qt's translation lacks a text of its dialogs (the print dialog's two-sided
// printing), the program's own text stands in; Qt's own still come first, and English
// stays Qt's wording.
TEST(PlatformTexts, TheProgramFillsWhatQtsTranslationLacks) {
    const std::vector<PlatformText> missing = {
        {"QPrintSettingsOutput", "Off", QStringLiteral("Disattivata")},
        {"QPlatformTheme", "Cancel", QStringLiteral("not this one")}};
    ASSERT_TRUE(InstallPlatformTexts(0, missing));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Off"),
              QStringLiteral("Disattivata"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    EXPECT_EQ(QCoreApplication::translate("QOtherContext", "Off"), QStringLiteral("Off"));
    ASSERT_TRUE(InstallPlatformTexts(1, missing));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Off"), QStringLiteral("Off"));
}
