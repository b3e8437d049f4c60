#pragma once

#include <QString>

#include <vector>

// A text of Qt's own dialogs that Qt's translation leaves in English, as the program says
// it: the dialog's context and English source, and the program's text.
struct PlatformText {
    const char* context;
    const char* source;
    QString text;
};

// The texts of Qt's own dialogs (file dialogs, their overwrite question, standard buttons,
// the print dialog) in the program's language: 0 Italian, anything else English. Qt's
// translation comes first; missing fills the texts it lacks. False when the translation
// could not be loaded (the dialogs then stay in English but for the missing texts).
bool InstallPlatformTexts(int language, const std::vector<PlatformText>& missing = {});
