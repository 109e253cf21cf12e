// Shut-down: both files written byte for byte, and what a failed save does.

#include <functional>
#include <memory>

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/engine/files/stored_files.h"
#include "tests/app/full_disk.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

class CloseTest : public WindowTest {};

TEST_F(CloseTest, WritesBothFilesExactly)
{
    TForm1& form = Start();
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+41:48:00\r\n+12:36:00\r\n");
    EXPECT_EQ(ReadFile("note.txt"), "");
    EXPECT_TRUE(Errors().isEmpty());
}

TEST_F(CloseTest, NotesRoundTripWithoutLoss)
{
    // CP-1252 bytes: "Città" and "perché", a non-breaking space, an euro sign.
    const QByteArray stored = "Citt\xE0\r\n\r\nperch\xE9\xA0" "fine \x80 20\r\nultima riga";
    WriteFile("note.txt", stored);
    WriteFile("veltrano.ini", "-33:52:00\r\n+151:12:00\r\n");
    TForm1& form = Start();
    EXPECT_TRUE(Errors().isEmpty());
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("note.txt"), stored);
    EXPECT_EQ(ReadFile("veltrano.ini"), "-33:52:00\r\n+151:12:00\r\n");
}

TEST_F(CloseTest, EditedNotesAndTextsAreSaved)
{
    TForm1& form = Start();
    form.Notes->note->setPlainText("prima\nseconda\n");
    form.Settings->Edit1->setText("-33:52");
    ASSERT_TRUE(form.close());
    EXPECT_EQ(ReadFile("note.txt"), "prima\r\nseconda\r\n");
    EXPECT_EQ(ReadFile("veltrano.ini"), "-33:52\r\n+12:36:00\r\n");
}

TEST_F(CloseTest, AFailedSettingsFileStillSavesTheNotesAndKeepsTheWindowOnce)
{
    // Root ignores permissions: a folder where the file should be fails instead.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("veltrano.ini"));
    TForm1& form = Start();
    form.show();
    form.Notes->note->setPlainText("da salvare");
    EXPECT_FALSE(form.close());  // the user can still copy the notes
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(Errors().size(), 2);
    EXPECT_FALSE(Errors()[0].isEmpty());
    EXPECT_TRUE(Errors()[0].endsWith('.'));
    EXPECT_TRUE(Errors()[1].startsWith("Le coordinate non sono state salvate. La finestra resta aperta"));
    EXPECT_EQ(ReadFile("note.txt"), "da salvare");

    EXPECT_TRUE(form.close());  // the second close ends the program anyway
    EXPECT_EQ(Errors().size(), 3);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CloseTest, BothFilesFailingShowBothErrors)
{
    TForm1& form = Start();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("veltrano.ini"));
    ASSERT_TRUE(QFile::remove(Path("note.txt")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("note.txt"));
    EXPECT_FALSE(form.FormClose());
    ASSERT_EQ(Errors().size(), 3);
    EXPECT_EQ(Errors()[1], "Cannot create file " + Path("note.txt") + ".");
    EXPECT_TRUE(Errors()[2].startsWith("Le coordinate e le note non sono state salvate."));
}

// The disk refuses every byte (no room left, or a file-size limit): the
// close shows each error, then what happens next, and keeps the old files
// byte for byte; the second close ends the program.
class RefusingDiskCloseTest : public CloseTest {
protected:
    void CloseOnARefusingDisk(const std::function<void()>& refuse, const QStringList& errors)
    {
        const QByteArray settings = "+45:00:00\r\n+9:00:00\r\n";
        const QByteArray notes = "vecchie note";
        WriteFile("veltrano.ini", settings);
        WriteFile("note.txt", notes);
        TForm1& form = Start();
        ASSERT_TRUE(Errors().isEmpty());
        form.show();
        form.Notes->note->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.Notes->note, " e nuove");
        form.Settings->Edit1->setText("+46:00:00");
        refuse();

        EXPECT_FALSE(form.close());
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(Errors().size(), 3);
        EXPECT_EQ(Errors().mid(0, 2), errors);
        EXPECT_EQ(Errors()[2],
                  "Le coordinate e le note non sono state salvate. La finestra resta aperta, così si "
                  "possono copiare le note o sistemare la cartella. Chiudendola di nuovo il programma "
                  "termina; se il salvataggio non riesce ancora, termina senza salvare.");
        EXPECT_EQ(ReadFile("veltrano.ini"), settings);
        EXPECT_EQ(ReadFile("note.txt"), notes);
        EXPECT_EQ(form.NotesText(), "vecchie note e nuove");  // still there to be copied

        EXPECT_TRUE(form.close());
        EXPECT_EQ(Errors().size(), 5);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(ReadFile("veltrano.ini"), settings);
        EXPECT_EQ(ReadFile("note.txt"), notes);
    }
};

TEST_F(RefusingDiskCloseTest, NoRoomLeft)
{
    const SmallTmpfs disk(dir_.path(), 64);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Failure();
    CloseOnARefusingDisk([&] { ASSERT_TRUE(disk.FillUp("filler")); },
                         {"Disk full.", "Cannot create file " + Path("note.txt") + "."});
}

TEST_F(RefusingDiskCloseTest, AFileSizeLimit)
{
    std::unique_ptr<FileSizeLimit> limit;
    CloseOnARefusingDisk([&] { limit = std::make_unique<FileSizeLimit>(0); },
                         {QString("I/O error %1.").arg(EFBIG), "Cannot create file " + Path("note.txt") + "."});
}

TEST_F(CloseTest, ASaveThatWorksTheSecondTimeCloses)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("veltrano.ini"));
    TForm1& form = Start();
    EXPECT_FALSE(form.FormClose());
    ASSERT_TRUE(QDir(dir_.path()).rmdir("veltrano.ini"));  // the user mends the folder
    EXPECT_TRUE(form.FormClose());
    EXPECT_EQ(ReadFile("veltrano.ini"), "+41:48:00\r\n+12:36:00\r\n");
}

TEST_F(CloseTest, NotesThatCouldNotBeLoadedAreNotWipedByAnUntouchedMemo)
{
    // Larger than the memo holds (a sparse file): not loaded, and left alone at close.
    const qint64 size = 4 * MemoCapacity + 1;
    QFile big(Path("note.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(size));
    big.close();
    TForm1& form = Start();
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], "Text exceeds memo capacity.");
    ASSERT_TRUE(form.close());
    EXPECT_EQ(QFileInfo(Path("note.txt")).size(), size);
    EXPECT_EQ(Errors().size(), 1);

    // Once the user writes in the memo, that text is what the file keeps.
    form_.reset();
    ForgetErrors();
    TForm1& again = Start();
    QTest::keyClicks(again.Notes->note, "nuovo");
    ASSERT_TRUE(again.close());
    EXPECT_EQ(ReadFile("note.txt"), "nuovo");
}

TEST_F(CloseTest, EndOfTheDesktopSessionSavesAsClosingDoes)
{
    TForm1& form = Start();
    form.Notes->note->setPlainText("sessione");
    form.SaveForSessionEnd(false);
    EXPECT_EQ(ReadFile("note.txt"), "sessione");
    EXPECT_EQ(ReadFile("veltrano.ini"), "+41:48:00\r\n+12:36:00\r\n");

    ASSERT_TRUE(QFile::remove(Path("veltrano.ini")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("veltrano.ini"));
    form.SaveForSessionEnd(false);  // no box may stop the logout
    EXPECT_TRUE(Errors().isEmpty());
    form.SaveForSessionEnd(true);
    EXPECT_EQ(Errors().size(), 1);
}

}  // namespace
}  // namespace veltrano::testing
