#pragma once

#include "platform/platform_texts.h"

#include <vector>

// The texts of Qt's print dialog that Qt's own Italian translation leaves in English, as
// the language table says them.
std::vector<PlatformText> MissingQtTexts();
