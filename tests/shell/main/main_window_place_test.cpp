// The main window opens over most of its screen.
#include "shell/main/main_window_place.h"

#include <gtest/gtest.h>

TEST(MainWindowStartGeometry, MostOfTheScreenCentred) {
    EXPECT_EQ(MainWindowStartGeometry(QRect(0, 0, 1600, 1000)), QRect(80, 50, 1440, 900));
    // A panel at the top leaves a smaller area, further down.
    EXPECT_EQ(MainWindowStartGeometry(QRect(0, 40, 1600, 960)), QRect(80, 88, 1440, 864));
    EXPECT_EQ(MainWindowStartGeometry(QRect()), QRect(0, 0, 900, 640));
}
