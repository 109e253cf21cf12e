// The window's small widgets: gradient, tiled picture, labels, the link and
// the error box.

#include <QApplication>
#include <QProcess>
#include <QEnterEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/window/widgets/caption_label.h"
#include "app/window/services/error_reporter.h"
#include "app/window/widgets/gradient_strip.h"
#include "app/window/widgets/hyperlink_label.h"
#include "app/window/widgets/tiled_picture.h"
#include "fake_opener.h"

namespace veltrano::testing {
namespace {

// Exercises the small widgets on their own, without the main form. The gradient and the tiles are
// compared pixel by pixel on grabbed images, the labels by their geometry, and the link by its
// palette, its font and events sent to it. The link's click tests set up a FakeOpener first and
// then go through ClickAndWait, which returns the addresses reported as failed. The error box is
// modal, so a timer started beforehand inspects and closes it.
TEST(GradientStripTest, BlendsFromTopToBottomOrReversed)
{
    // Declared before its children, so that they are destroyed first; a parent going first would
    // delete objects that live on the stack.
    QWidget parent;
    GradientStrip down(QColor(0, 0, 0xA0), Qt::black, false, &parent);
    GradientStrip up(QColor(0, 0, 0xA0), Qt::black, true, &parent);
    for (GradientStrip* strip : {&down, &up}) strip->setGeometry(0, 0, 617, 17);
    const QImage a = down.grab().toImage();
    const QImage b = up.grab().toImage();
    EXPECT_EQ(a.pixelColor(10, 0), QColor(0, 0, 0xA0));
    EXPECT_EQ(a.pixelColor(600, 16), QColor(Qt::black));
    EXPECT_EQ(b.pixelColor(10, 0), QColor(Qt::black));
    EXPECT_EQ(b.pixelColor(600, 16), QColor(0, 0, 0xA0));
    // Each row one band, darker downwards, the same across the strip.
    for (int y = 1; y < 17; ++y) {
        // Blue falls from 160 to 0 over 16 steps, about 10 a row, so no two neighbouring rows need
        // be equal.
        EXPECT_LT(a.pixelColor(0, y).blue(), a.pixelColor(0, y - 1).blue());
        EXPECT_EQ(a.pixelColor(0, y), a.pixelColor(616, y));
        EXPECT_EQ(a.pixelColor(0, y), down.ColorAtRow(y));
    }
}

TEST(TiledPictureTest, RepeatsFromTheTopLeftOverItsParent)
{
    QImage pattern(3, 2, QImage::Format_RGB32);
    // Six different colours, so that a shifted, mirrored or swapped tile shows up.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) pattern.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    QWidget parent;
    parent.resize(10, 7);
    TiledPicture tile(QPixmap::fromImage(pattern), &parent);
    EXPECT_EQ(tile.geometry(), QRect(0, 0, 10, 7));
    // Neither side is a multiple of the pattern's, so the last tiles are cut: pixel (10, 8) must
    // equal pattern pixel (1, 0).
    parent.resize(11, 9);
    parent.show();  // a hidden widget gets its resize when shown
    EXPECT_EQ(tile.geometry(), QRect(0, 0, 11, 9));
    const QImage shown = tile.grab().toImage();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) EXPECT_EQ(shown.pixel(x, y), pattern.pixel(x % 3, y % 2));
}

TEST(CaptionLabelTest, SizesToItsCaptionKeepingTheAnchoredEdge)
{
    QWidget parent;
    CaptionLabel left(QStringLiteral("ab"), &parent);
    left.move(100, 5);
    left.SetCaption(QStringLiteral("a much longer caption"));
    // The left edge is the anchor by default: only the width grows.
    EXPECT_EQ(left.x(), 100);
    EXPECT_GT(left.width(), 60);

    CaptionLabel right(QString(), &parent);
    right.setAlignment(Qt::AlignRight | Qt::AlignTop);
    right.setGeometry(100, 5, 50, 13);
    right.SetCaption(QStringLiteral("x"));
    // Read after a first automatic sizing, so that two such sizings are compared and not the
    // geometry set by hand.
    const int edge = right.geometry().right();
    right.SetCaption(QStringLiteral("riga uno\r\nseconda riga, pi\u00F9 lunga"));
    EXPECT_EQ(right.geometry().right(), edge);
    // CRLF has to become one line feed: a break kept as two would count 2.
    EXPECT_EQ(right.text().count('\n'), 1);
    EXPECT_FALSE(right.text().contains('\r'));

    CaptionLabel fixed(QStringLiteral("fase"), &parent);
    fixed.SetAutoSize(false);
    fixed.setGeometry(16, 312, 64, 13);
    fixed.SetCaption(QStringLiteral("Luna nuova e altro ancora"));
    // Without automatic sizing even a caption too long for the box leaves its size alone.
    EXPECT_EQ(fixed.size(), QSize(64, 13));
}

TEST(HyperlinkLabelTest, HoverColourAndUnderline)
{
    QWidget parent;
    HyperlinkLabel link(QStringLiteral("Guida"), QUrl::fromLocalFile(QStringLiteral("/tmp/guida.html")), &parent);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_TRUE(link.font().underline());
    // The new font has no underline of its own; the link must put it back.
    link.setFont(QFont(QStringLiteral("DejaVu Sans")));
    EXPECT_TRUE(link.font().underline());

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // sendEvent delivers at once, so the colour can be read on the next line without a real
    // pointer.
    QApplication::sendEvent(&link, &enter);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&link, &leave);
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
}

// Clicks the link and waits until its opener has ended.
QList<QUrl> ClickAndWait(HyperlinkLabel& link)
{
    QList<QUrl> failed;
    QObject::connect(&link, &HyperlinkLabel::OpenFailed, [&failed](const QUrl& url) { failed.push_back(url); });
    QTest::mouseClick(&link, Qt::LeftButton);
    // The opener runs as a QProcess child of the link, and its disappearance marks the end.
    // qWaitFor keeps handling events meanwhile, which the process needs to report its end, and
    // gives up after 10 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return link.findChildren<QProcess*>().isEmpty(); }, 10000));
    return failed;
}

TEST(HyperlinkLabelTest, ClickHandsTheFileToTheOpener)
{
    const FakeOpener opener(FakeOpener::Kind::Succeeding);
    QWidget parent;
    // The space in the path would show an address split into two arguments or left
    // percent-encoded.
    HyperlinkLabel link(QStringLiteral("Guida"), QUrl::fromLocalFile(QStringLiteral("/tmp/a b/guida.html")), &parent);
    EXPECT_TRUE(ClickAndWait(link).isEmpty());
    EXPECT_EQ(opener.Opened(), "/tmp/a b/guida.html");  // one argument, as it stands
}

TEST(HyperlinkLabelTest, AnOpenerThatFailsOrNoneIsReported)
{
    const QUrl address = QUrl::fromLocalFile(QStringLiteral("/tmp/guida.html"));
    for (FakeOpener::Kind kind : {FakeOpener::Kind::Failing, FakeOpener::Kind::None}) {
        const FakeOpener opener(kind);
        QWidget parent;
        HyperlinkLabel link(QStringLiteral("Guida"), address, &parent);
        // Comparing the whole list also demands that the failure is reported once, not twice,
        // whether the opener fails or there is none.
        EXPECT_EQ(ClickAndWait(link), QList<QUrl>{address}) << static_cast<int>(kind);
    }
}

TEST(ErrorBoxTest, ModalWithTitleErrorIconAndOk)
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QTimer poll;
    // ShowError returns only when its box is closed, so the checks on the box have to run from
    // this timer, inside the box's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // The box may not be up yet at this tick; the next one, 10 ms later, looks again.
            if (!box || !box->isVisible()) continue;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            EXPECT_TRUE(box->isModal());
            // Lets ShowError return; without the click the test would hang. The values are copied
            // before it, while the box surely exists.
            box->button(QMessageBox::Ok)->click();
            poll.stop();
        }
    });
    poll.start(10);
    MessageBoxErrorReporter reporter;
    reporter.ShowError(QStringLiteral("Cannot open file /x/note.txt."));
    EXPECT_EQ(title, "Veltrano");
    EXPECT_EQ(text, "Cannot open file /x/note.txt.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace veltrano::testing
