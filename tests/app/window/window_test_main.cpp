// One QApplication for all the window's tests, headless.

#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

// Runs the window's tests under one QApplication, with platform and time zone set before it is
// built, since Qt picks its platform then.
int main(int argc, char** argv)
{
    // The 0 keeps a platform already chosen outside; the zone below is forced.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Rome", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    return RUN_ALL_TESTS();
}
