// The notes page: what note.txt holds comes into the memo whole, and what the
// memo holds comes back after a close and a new start.

#include <QPlainTextEdit>
#include <QTest>

#include "app/engine/files/stored_files.h"
#include "tests/app/random_texts.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class NotesTest : public WindowTest {
protected:
    // Closes the window and starts a new one on the same folder.
    TForm1& CloseAndStartAgain()
    {
        EXPECT_TRUE(form_->close());
        form_.reset();
        return Start();
    }
};

TEST_F(NotesTest, ANulIsShownAndAnUntouchedCloseKeepsTheFile)
{
    const QByteArray stored("prima\0dopo\r\nfine", 16);
    WriteFile("note.txt", stored);
    TForm1& form = Start();
    EXPECT_TRUE(Errors().isEmpty());
    EXPECT_EQ(form.Notes->note->toPlainText(), QStringLiteral("prima\u2400dopo\nfine"));
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("note.txt"), stored);
}

TEST_F(NotesTest, AUnicodeFileOfAWindowsEditorIsReadAndKept)
{
    const QString text = QString::fromUtf8("Città\nperché 🌙");
    QByteArray stored("\xFF\xFE");
    const QString lines = QString(text).replace(u'\n', QStringLiteral("\r\n"));
    for (const QChar c : lines) {
        stored += static_cast<char>(c.unicode() & 0xFF);
        stored += static_cast<char>(c.unicode() >> 8);
    }
    WriteFile("note.txt", stored);
    TForm1& form = Start();
    EXPECT_EQ(form.Notes->note->toPlainText(), text);
    TForm1& again = CloseAndStartAgain();
    EXPECT_EQ(again.NotesText(), text);
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(NotesTest, ANoteNotReadWholeIsKeptUntilTheUserChangesIt)
{
    const QByteArray broken("\xFF\xFE" "a\0b", 5);  // cut inside a character
    WriteFile("note.txt", broken);
    TForm1& form = Start();
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("note.txt"), broken);

    form_.reset();
    TForm1& again = Start();
    again.Notes->note->moveCursor(QTextCursor::End);
    QTest::keyClicks(again.Notes->note, "c");
    ASSERT_TRUE(again.close());
    EXPECT_EQ(ReadNotes(Path("note.txt")).Text, again.NotesText());
}

// What the memo holds: any valid UTF-16 text (no lone surrogate) whose line
// breaks are LF; a CR, U+2028, U+2029 and Qt's frame marks U+FDD0/U+FDD1
// become line breaks inside the memo, and a NUL shows as U+2400, so they are
// not in the texts. Each comes back the same through the memo, the file
// and a new start.
TEST_F(NotesTest, EveryTextTheMemoHoldsComesBackAfterACloseAndAStart)
{
    Start();
    for (const QString& text : RandomTexts(16, QStringLiteral("\n"), 9)) {
        form_->Notes->note->setPlainText(text);
        ASSERT_EQ(form_->NotesText(), text) << Units(text);
        TForm1& again = CloseAndStartAgain();
        ASSERT_EQ(again.NotesText(), text) << Units(text);
    }
    for (const char* fixed : {"PERCHÉ»", "Disse: È”", "Ã¨ vero", "\uFEFFinizio", "\u2400", "ÿþ\n"}) {
        form_->Notes->note->setPlainText(QString::fromUtf8(fixed));
        TForm1& again = CloseAndStartAgain();
        EXPECT_EQ(again.NotesText(), QString::fromUtf8(fixed));
    }
    // A NUL pasted into the memo is its text as the symbol that shows it.
    form_->Notes->note->setPlainText(QStringLiteral("a\0b"));
    EXPECT_EQ(form_->NotesText(), QStringLiteral("a\u2400b"));
    EXPECT_EQ(CloseAndStartAgain().NotesText(), QStringLiteral("a\u2400b"));
    EXPECT_TRUE(Errors().isEmpty());
}

}  // namespace
}  // namespace veltrano::testing
