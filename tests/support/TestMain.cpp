#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Painting and image decoding need a GUI application object, the shell's windows a widget one; the offscreen platform
// needs no display. The desktop's data folder (where deleted pictures go to the trash) lies in a temporary folder on
// the same disk as the tests' own files, and so does its cache folder (the thumbnails): no test touches the user's.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    const QTemporaryDir cacheHome;
    qputenv("XDG_CACHE_HOME", cacheHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
