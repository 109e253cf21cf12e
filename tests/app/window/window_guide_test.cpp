// "Guida all'uso" on the coordinates page: the guide beside the program goes
// to the desktop's opener; when nothing can show it, an error box names it.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "app/window/widgets/hyperlink_label.h"
#include "fake_opener.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class GuideTest : public WindowTest {
protected:
    QString GuidePath() const { return QDir::toNativeSeparators(Path(GuidePageName)); }

    void ClickTheGuide()
    {
        TForm1& form = Start();
        form.show();
        ASSERT_TRUE(form.Settings->AuthorLink->isVisible());
        QTest::mouseClick(form.Settings->AuthorLink, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.Settings->AuthorLink->findChildren<QProcess*>().isEmpty(); }, 10000));
        QTest::qWait(0);
    }
};

TEST_F(GuideTest, OpenedBesideTheProgram)
{
    WriteFile(GuidePageName, "<html></html>");
    const FakeOpener opener(FakeOpener::Kind::Succeeding);
    ClickTheGuide();
    EXPECT_EQ(opener.Opened(), Path(GuidePageName));
    EXPECT_TRUE(Errors().isEmpty());
}

// The guide is there but nothing can show it (xdg-open ends with 3 when no
// program handles the file, or there is no xdg-open): the box says so, and
// where the file is, so that it can be opened by hand.
TEST_F(GuideTest, ErrorBoxSaysNoProgramCouldOpenTheGuideAndWhereItIs)
{
    WriteFile(GuidePageName, "<html></html>");
    for (FakeOpener::Kind kind : {FakeOpener::Kind::Failing, FakeOpener::Kind::None}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ForgetErrors();
        const FakeOpener opener(kind);
        ClickTheGuide();
        EXPECT_EQ(Errors(), QStringList{"Nessun programma ha potuto aprire la guida, che si trova in " + GuidePath() +
                                        "."});
    }
}

TEST_F(GuideTest, ErrorBoxNamesTheMissingGuide)
{
    const FakeOpener opener(FakeOpener::Kind::Failing);
    ClickTheGuide();
    EXPECT_EQ(Errors(), QStringList{"Cannot open file " + GuidePath() + "."});
}

}  // namespace
}  // namespace veltrano::testing
