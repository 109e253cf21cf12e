// Veltrano: the almanac's window. No arguments; the stored files live beside
// the executable, or in the user's data folder for an installed copy.

#include <QApplication>
#include <QSessionManager>

#include "app/engine/zone_rule.h"
#include "app/window/form1.h"

int main(int argc, char** argv)
{
    // Before anything reads the zone: a TZ that names a pipe would block.
    veltrano::UniversalTimeWhenTzNamesNoFile();
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Veltrano"));  // every error box's caption
    QGuiApplication::setDesktopFileName(QStringLiteral("org.veltrano.veltrano"));  // its desktop entry

    veltrano::TForm1 Form1;
    QApplication::setWindowIcon(Form1.windowIcon());
#ifndef QT_NO_SESSIONMANAGER
    // Logging out or shutting down with the window open saves as closing does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &Form1, [&Form1](QSessionManager& manager) {
        const bool mayShowErrors = manager.allowsErrorInteraction();
        Form1.SaveForSessionEnd(mayShowErrors);
        if (mayShowErrors) manager.release();
    });
#endif
    Form1.FormCreate();
    Form1.show();
    return QApplication::exec();
}
