// "Guida all'uso" on the coordinates page: the guide beside the program goes
// to the desktop's opener; when nothing can show it, an error box names it.

#include <QDir>
#include <QProcess>
#include <QTest>

#include "app/window/hyperlink_label.h"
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
        ASSERT_TRUE(form.AuthorLink->isVisible());
        QTest::mouseClick(form.AuthorLink, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.AuthorLink->findChildren<QProcess*>().isEmpty(); }, 10000));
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

TEST_F(GuideTest, ErrorBoxNamesTheFileWhenNothingShowsIt)
{
    WriteFile(GuidePageName, "<html></html>");
    for (FakeOpener::Kind kind : {FakeOpener::Kind::Failing, FakeOpener::Kind::None}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ForgetErrors();
        const FakeOpener opener(kind);
        ClickTheGuide();
        EXPECT_EQ(Errors(), QStringList{"Cannot open file " + GuidePath() + "."});
    }
}

}  // namespace
}  // namespace veltrano::testing
