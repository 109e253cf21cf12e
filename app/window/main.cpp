// Veltrano: the almanac's window. No arguments but --help and --version; the
// stored files live beside the executable, or in the user's data folder for
// an installed copy.

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <string_view>

#include "app/engine/time/zone_rule.h"
#include "app/window/form1.h"

namespace {

constexpr char HelpText[] =
    "Usage: veltrano [--help | --version]\n"
    "Opens the window of Veltrano, the almanac of the Moon, the Sun, the seasons and\n"
    "the planetary hours for a place and a day, with an Italian interface.\n"
    "The same almanac in a terminal: veltrano-almanac --help.\n"
    "\n"
    "  -h, --help     Print this help and exit.\n"
    "  -v, --version  Print the version and exit.\n";

// Asked from a terminal for its help or version, the program answers there
// and exits without opening the window (nor needing a display).
bool AnsweredInTerminal(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(HelpText, stdout);
            return true;
        }
        if (argument == "--version" || argument == "-v") {
            std::printf("veltrano %s\n", VELTRANO_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (AnsweredInTerminal(argc, argv)) return 0;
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
