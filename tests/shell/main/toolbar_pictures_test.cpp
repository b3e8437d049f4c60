// The help-search button looks as pressable as the help-index button beside it, even on a
// desktop whose icon theme draws its own question picture in pale grey.
#include "shell/main/picture_store.h"

#include <QColor>
#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {
int StrongestSaturation(const QIcon& icon) {
    const QImage picture = icon.pixmap(24, 24).toImage();
    int strongest = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() > 128)
                strongest = std::max(strongest, c.hsvSaturation());
        }
    return strongest;
}
} // namespace

TEST(ToolbarPictures, TheHelpSearchPictureCarriesColourUnderTheFallbackTheme) {
    // As on a desktop, where the platform looks for themes in the system's icon folder.
    const QString before = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths(paths + QStringList{QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QLatin1String(FallbackIconTheme));
    constexpr int HelpIndex = 12;
    constexpr int HelpSearch = 14;
    EXPECT_GE(StrongestSaturation(ToolbarPicture(HelpSearch)), 128);
    EXPECT_GE(StrongestSaturation(ToolbarPicture(HelpIndex)), 128);
    QIcon::setThemeName(before);
    QIcon::setThemeSearchPaths(paths);
}
