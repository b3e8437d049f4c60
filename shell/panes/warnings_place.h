#pragma once

#include <QRect>
#include <QSize>

// Where the warnings pane stands inside the main window: in the work area (the client
// area where the data windows open, below the menu and the toolbar and beside the
// information pane), at its bottom right corner, made smaller where the work area is
// smaller than the pane but never below the minimum the work area allows. The result
// always lies in the work area, so the pane never covers the toolbar or the information
// pane.
QRect PlaceWarningsPane(const QRect& workArea, const QSize& pane, const QSize& minimum);

// A pane the user moved or resized, brought back inside a work area that changed: as near
// to where it stood as the work area allows.
QRect KeepInWorkArea(const QRect& workArea, const QRect& pane);
