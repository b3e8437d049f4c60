#include "shell/startup/qt_missing_texts.h"
#include "tests/support/language_scope.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

// The print dialog's two-sided printing box and its "Advanced" page, which Qt's Italian
// translation leaves in English, speak Italian; Qt's own Italian texts stay as they are.
TEST(QtMissingTexts, ThePrintDialogSpeaksItalianWhereQtsTranslationIsSilent) {
    LanguageScope italian(0);
    const std::vector<PlatformText> texts = MissingQtTexts();
    ASSERT_TRUE(InstallPlatformTexts(0, texts));
    for (const PlatformText& t : texts) {
        SCOPED_TRACE(t.source);
        EXPECT_FALSE(t.text.isEmpty());
        EXPECT_NE(t.text, QString::fromUtf8(t.source));
        EXPECT_EQ(QCoreApplication::translate(t.context, t.source), t.text);
    }
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"),
              QStringLiteral("Stampa fronte/retro"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Color Mode"),
              QStringLiteral("Modalità colore"));

    // The print dialog itself shows them.
    QPrinter printer;
    QPrintDialog dialog(&printer);
    QStringList shown;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
        shown.append(box->title());
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        shown.append(button->text());
    for (const char* english :
         {"Double Sided Printing", "Off", "Long side binding", "Short side binding", "Pages"})
        EXPECT_FALSE(shown.contains(QLatin1String(english))) << english;
    EXPECT_TRUE(shown.contains(QStringLiteral("Stampa fronte/retro")));
    InstallPlatformTexts(1);
}
