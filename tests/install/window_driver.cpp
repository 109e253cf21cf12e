// Drives the window as the program starts it, for the tests of an installed
// copy: the same start-up, the files where the program finds them, but the
// error boxes are printed instead of shown.
//   window_driver                       start, print what the window shows, close
//   window_driver NOTE LATITUDE LONGITUDE   start, type these, close
//   window_driver --open-guide           start, click the guide's link, wait
//                                        for the desktop's opener, close
// Prints "error: <box text>" for each box, then "notes: ...", "latitude: ...",
// "longitude: ...", "guide: <path>", "closed: yes|no". Exit status 0 when no
// box was shown.

#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextStream>

#include "app/window/services/error_reporter.h"
#include "app/window/form1.h"
#include "app/window/pages/notes_page.h"
#include "app/window/pages/settings_page.h"
#include "app/window/widgets/hyperlink_label.h"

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

// A click on the link, as the mouse gives it; returns once the desktop's
// opener has ended (or after a minute, should it hang).
void ClickAndWait(veltrano::HyperlinkLabel* link)
{
    const QPointF middle = QRectF(link->rect()).center();
    QMouseEvent release(QEvent::MouseButtonRelease, middle, link->mapToGlobal(middle), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(link, &release);
    const QDeadlineTimer deadline(60000);
    while (!link->findChildren<QProcess*>().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QCoreApplication::processEvents();
}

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
    const bool openGuide = arguments == QStringList{QStringLiteral("--open-guide")};
    if (!arguments.isEmpty() && arguments.size() != 3 && !openGuide) {
        std::fprintf(stderr, "usage: window_driver [NOTE LATITUDE LONGITUDE | --open-guide]\n");
        return 2;
    }

    PrintingReporter reporter;
    veltrano::TForm1::Options options;
    options.errorReporter = &reporter;
    veltrano::TForm1 form(options);
    form.FormCreate();
    form.show();
    if (arguments.size() == 3) {
        form.Notes->note->setPlainText(arguments[0]);
        form.Settings->Edit1->setText(arguments[1]);
        form.Settings->Edit2->setText(arguments[2]);
    }
    if (openGuide) ClickAndWait(form.Settings->AuthorLink);
    QTextStream out(stdout);
    out << "notes: " << OneLine(form.NotesText()) << '\n'
        << "latitude: " << form.Settings->Edit1->text() << '\n'
        << "longitude: " << form.Settings->Edit2->text() << '\n'
        << "guide: " << form.Settings->AuthorLink->Address().toLocalFile() << '\n';
    out.flush();
    const bool closed = form.close();
    out << "closed: " << (closed ? "yes" : "no") << '\n';
    return reporter.count == 0 && closed ? 0 : 1;
}
