/*
 * Supplies translations for a few of Qt's print-dialog texts.
 */
#include "shell/startup/qt_missing_texts.h"

#include "core/language.h"

std::vector<PlatformText> MissingQtTexts() {
    // Each entry gives Qt's translation context and English source text, then the language table's
    // text for it, by number.
    return {{"QPrintSettingsOutput", "Double Sided Printing", ResString(4309)},
            {"QPrintSettingsOutput", "Off", ResString(4310)},
            {"QPrintSettingsOutput", "Long side binding", ResString(4311)},
            {"QPrintSettingsOutput", "Short side binding", ResString(4312)},
            {"QPrintSettingsOutput", "Pages", ResString(4314)},
            {"QPrintPropertiesWidget", "Advanced", ResString(4313)}};
}
