// Drives the window as the program starts it, for the tests of an installed
// copy: the same start-up, the files where the program finds them, but the
// error boxes are printed instead of shown.
//   window_driver                       start, print what the window shows, close
//   window_driver NOTE LATITUDE LONGITUDE   start, type these, close
// Prints "error: <box text>" for each box, then "notes: ...", "latitude: ...",
// "longitude: ...", "guide: <path>", "closed: yes|no". Exit status 0 when no
// box was shown.

#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextStream>

#include "app/window/error_reporter.h"
#include "app/window/form1.h"
#include "app/window/hyperlink_label.h"

namespace {

class PrintingReporter : public veltrano::ErrorReporter {
public:
    void ShowError(const QString& boxText) override
    {
        ++count;
        QTextStream(stdout) << "error: " << boxText << '\n';
    }
    int count = 0;
};

// Lines of a text on one line, so that the test can compare them.
QString OneLine(QString text)
{
    return text.replace(u'\n', QLatin1String("\\n"));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Veltrano"));
    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() && arguments.size() != 3) {
        std::fprintf(stderr, "usage: window_driver [NOTE LATITUDE LONGITUDE]\n");
        return 2;
    }

    PrintingReporter reporter;
    veltrano::TForm1::Options options;
    options.errorReporter = &reporter;
    veltrano::TForm1 form(options);
    form.FormCreate();
    form.show();
    if (arguments.size() == 3) {
        form.note->setPlainText(arguments[0]);
        form.Edit1->setText(arguments[1]);
        form.Edit2->setText(arguments[2]);
    }
    QTextStream out(stdout);
    out << "notes: " << OneLine(form.NotesText()) << '\n'
        << "latitude: " << form.Edit1->text() << '\n'
        << "longitude: " << form.Edit2->text() << '\n'
        << "guide: " << form.AuthorLink->Address().toLocalFile() << '\n';
    out.flush();
    const bool closed = form.close();
    out << "closed: " << (closed ? "yes" : "no") << '\n';
    return reporter.count == 0 && closed ? 0 : 1;
}
