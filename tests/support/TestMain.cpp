#include <QApplication>
#include <gtest/gtest.h>

// Painting and image decoding need a GUI application object, the shell's windows a widget one; the offscreen platform
// needs no display.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
