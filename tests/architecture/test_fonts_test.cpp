// The tests measure texts in the fonts scripts/deps installs and in no other, so that a
// machine with more fonts (a desktop's, or those a tool brings along) gives the same text
// widths, line heights and printed pages.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

TEST(TestFonts, OnlyTheFontsTheSetUpInstallsAreSeen) {
    // The last three are Qt's names for the generic families.
    EXPECT_EQ(QFontDatabase::families().join(u',').toStdString(),
              "DejaVu Sans,DejaVu Sans Mono,DejaVu Serif,Monospace,Sans Serif,Serif");
    const struct {
        QFont font;
        const char* family;
    } cases[] = {{QApplication::font(), "DejaVu Sans"},
                 {QFontDatabase::systemFont(QFontDatabase::FixedFont), "DejaVu Sans Mono"},
                 {QFont(QStringLiteral("monospace")), "DejaVu Sans Mono"},
                 {QFont(QStringLiteral("serif")), "DejaVu Serif"},
                 {QFont(QStringLiteral("No Such Family")), "DejaVu Sans"}};
    for (const auto& c : cases)
        EXPECT_EQ(QFontInfo(c.font).family().toStdString(), c.family)
            << c.font.family().toStdString();
}
