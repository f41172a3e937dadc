/*
 * Fixes the screen, locale and logging through the environment before Qt starts, since
 * QApplication reads them as it is built, then runs the tests.
 */
#include <QApplication>
#include <QTemporaryFile>

#include <gmock/gmock.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Listing the tests needs no screen or platform plugin.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // The smallest screen that the windows are made for.
    QTemporaryFile screens;
    screens.open();
    screens.write(
        R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 720, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Qt opens the file by its name, so the text must have left the buffer.
    screens.flush();
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariable("KV_TEST_PLATFORM", "offscreen:configfile=" + screens.fileName()).toUtf8());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    const QApplication application(argc, argv);
    // On Unix QApplication adopts the environment's locale, so this has to follow it.
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
