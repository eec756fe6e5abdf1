/*
 * Starts googletest, prepares the process for Qt and keeps one QGuiApplication alive while the
 * tests run.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "desktop_app.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing creates no QGuiApplication and so needs no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    Vantle::Desktop::PrepareProcess(Vantle::Desktop::Options().size);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
