#pragma once

#include <QRect>

// The main window's place on a screen offering available when no placement is kept: most of
// the screen, centred on it.
QRect MainWindowStartGeometry(const QRect& available);
