#include "shell/main/main_window_place.h"

QRect MainWindowStartGeometry(const QRect& available) {
    // A screen that offers no area: a modest window the user can enlarge.
    if (available.isEmpty())
        return QRect(0, 0, 900, 640);
    const QSize size(available.width() * 9 / 10, available.height() * 9 / 10);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(available.center());
    return place;
}
