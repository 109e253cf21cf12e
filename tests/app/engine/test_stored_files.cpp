/*
 * Checks how the places, settings and notes files are read and saved, down to single bytes. Most
 * tests put raw bytes in a temporary folder and read them through the engine, or save through the
 * engine and compare the bytes on the disk. A missing places or settings file gives an empty
 * optional, while missing notes raise an exception, so the two are checked differently. Tests that
 * could block, or that need a file size limit or a full disk, set up those conditions first, then
 * check that the old files are whole and nothing else is left in the folder.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/engine/files/stored_files.h"
#include "tests/app/full_disk.h"
#include "tests/app/random_texts.h"

namespace veltrano {
namespace {

// Each test gets its own object of this class, so its own empty folder, which QTemporaryDir
// removes at the end.
class StoredFiles : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on a folder that was
    // not created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Opened without the Text flag, so CR, LF and NUL reach the disk as given. The file is closed
    // on return, so the engine finds all the bytes. A failed ASSERT leaves only this helper, not
    // the test that called it.
    void Write(const char* name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty, the same as an empty file; only a comparison
    // with bytes that are not empty proves that the file is there.
    QByteArray Read(const char* name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(StoredFiles, PlacesAreAbsentWithoutTheFile)
{
    EXPECT_FALSE(ReadPlaces(Path("luoghi.ini")));
    QDir(dir_.path()).mkdir(QStringLiteral("luoghi.ini"));  // a folder is no file
    EXPECT_FALSE(ReadPlaces(Path("luoghi.ini")));
}

// A pipe in place of a stored file is none: reading it neither waits for a
// writer nor blocks on an empty pipe, whichever the file.
TEST_F(StoredFiles, APipeIsNoFileAndNeverBlocks)
{
    // The pipes have no writer, so a plain blocking open for reading would wait for ever.
    for (const char* name : {PlacesFileName, SettingsFileName, NotesFileName})
        ASSERT_EQ(mkfifo(QFile::encodeName(Path(name)).constData(), 0600), 0) << name;
    // The reads run in a child process because a blocked call would stop the whole test program.
    // The signal of the alarm ends the child alone, and WIFEXITED is then false in the parent.
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);  // an open or a read that waits fails the test instead of hanging it
        bool notesRefused = false;
        try {
            ReadNotes(Path(NotesFileName));
        } catch (const EFOpenError&) {
            notesRefused = true;
        }
        // _exit runs no destructors: the child holds a copy of dir_, whose destructor would remove
        // the folder the parent still uses. It also keeps the child from going on with the tests
        // that follow. Status 0 means that all three files were refused.
        _exit(!ReadPlaces(Path(PlacesFileName)) && !ReadSettings(Path(SettingsFileName)) && notesRefused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

TEST_F(StoredFiles, PlacesAreTheLinesOfTheFile)
{
    // CR LF is one break, and a lone CR or LF is one too. The blank second line stays as an empty
    // entry, but the final CR LF adds none: five entries, not six.
    Write("luoghi.ini", QByteArray("Roma +41:53:31,+12:30:41\r\n\r\nB 1\rC 2\nD 3\r\n"));
    const auto places = ReadPlaces(Path("luoghi.ini"));
    ASSERT_TRUE(places);
    EXPECT_EQ(*places, QStringList({QStringLiteral("Roma +41:53:31,+12:30:41"), QString(),
                                    QStringLiteral("B 1"), QStringLiteral("C 2"),
                                    QStringLiteral("D 3")}));
}

TEST_F(StoredFiles, ANulEndsThePlaces)
{
    // The length is given because a QByteArray made from the literal alone would stop at the NUL.
    // The 14 bytes are 5 for the first line, 3 for "B 2", the NUL, and 5 that must not appear. "B
    // 2" counts as a line though no break ends it.
    Write("luoghi.ini", QByteArray("A 1\r\nB 2\0C 3\r\n", 14));
    EXPECT_EQ(*ReadPlaces(Path("luoghi.ini")), QStringList({QStringLiteral("A 1"), QStringLiteral("B 2")}));
}

TEST_F(StoredFiles, TextIsUtf8WhenValidAndWindows1252Otherwise)
{
    // EC would begin a three-byte character in UTF-8, but a space follows, so the file is not
    // valid UTF-8 and is read as Windows-1252: EC is ì and 80 is €.
    Write("luoghi.ini", QByteArray("Forl\xEC +44:13:20,+12:02:28\r\nK\x80ln x"));
    EXPECT_EQ(*ReadPlaces(Path("luoghi.ini")),
              QStringList({QString::fromUtf8("Forlì +44:13:20,+12:02:28"), QString::fromUtf8("K€ln x")}));
    // The mark is dropped from the first line. The literal is in two pieces because the F of
    // "Forl" is a hex digit and would join the escape before it.
    Write("luoghi.ini", QByteArray("\xEF\xBB\xBF" "Forl\xC3\xAC 1"));
    EXPECT_EQ(*ReadPlaces(Path("luoghi.ini")), QStringList({QString::fromUtf8("Forlì 1")}));
}

TEST_F(StoredFiles, SettingsAreAbsentWithoutTheFile)
{
    // Absent differs from empty: a file of no bytes gives two empty texts, as the table of line
    // endings below shows.
    EXPECT_FALSE(ReadSettings(Path("veltrano.ini")));
}

TEST_F(StoredFiles, SettingsAreTwoLinesEachEndedByCrLf)
{
    // The notices and the zone are left at their defaults, which write no line of their own.
    WriteSettings(Path("veltrano.ini"), {QStringLiteral("+41:48:00"), QStringLiteral("+12:36:00")});
    EXPECT_EQ(Read("veltrano.ini"), QByteArray("+41:48:00\r\n+12:36:00\r\n"));
    const auto texts = ReadSettings(Path("veltrano.ini"));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Latitude, QStringLiteral("+41:48:00"));
    EXPECT_EQ(texts->Longitude, QStringLiteral("+12:36:00"));
}

// The zone chosen follows the two texts (and the notices' line), which keep
// their meaning; a file without it has the place's zone.
TEST_F(StoredFiles, SettingsKeepTheZoneChosenAfterTheTwoTexts)
{
    // A default zone and notices that are off write nothing, so the first file has just the two
    // texts. When both lines are present, the notices come before the zone. Reading the first file
    // back must give the default zone again.
    const struct {
        ZoneChoice zone;
        bool notices;
        QByteArray bytes;
    } cases[] = {
        {{}, false, "+35:41:22\r\n+139:41:30\r\n"},
        {{ZoneChoice::Kind::System, {}}, false, "+35:41:22\r\n+139:41:30\r\nfuso=sistema\r\n"},
        {{ZoneChoice::Kind::Named, QStringLiteral("Asia/Tokyo")}, true,
         "+35:41:22\r\n+139:41:30\r\navvisi=1\r\nfuso=Asia/Tokyo\r\n"},
    };
    for (const auto& c : cases) {
        WriteSettings(Path("veltrano.ini"),
                      {QStringLiteral("+35:41:22"), QStringLiteral("+139:41:30"), c.notices, c.zone});
        EXPECT_EQ(Read("veltrano.ini"), c.bytes);
        const auto texts = ReadSettings(Path("veltrano.ini"));
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->Longitude, QStringLiteral("+139:41:30"));
        EXPECT_EQ(texts->HourNotices, c.notices);
        EXPECT_TRUE(texts->Zone == c.zone) << c.bytes.toStdString();
    }
}

TEST_F(StoredFiles, SettingsLinesEndAtCrOrLfAndCharacter26EndsTheFile)
{
    struct Case {
        QByteArray bytes;
        const char* latitude;
        const char* longitude;
    };
    // A third line that is neither of the known ones is ignored. In the fourth case character 26
    // cuts the longitude to "+12:36". A file with one line, or with none, is still present and
    // leaves the missing texts empty.
    const Case cases[] = {
        {QByteArray("+41:48:00\r+12:36:00"), "+41:48:00", "+12:36:00"},
        {QByteArray("+41:48:00\n+12:36:00\n"), "+41:48:00", "+12:36:00"},
        {QByteArray("+41:48:00\r\n+12:36:00\r\nthird\r\n"), "+41:48:00", "+12:36:00"},
        {QByteArray("+41:48:00\r\n+12:36\x1A:00\r\n"), "+41:48:00", "+12:36"},
        {QByteArray("+41:48:00"), "+41:48:00", ""},
        {QByteArray(), "", ""},
    };
    for (const Case& c : cases) {
        Write("veltrano.ini", c.bytes);
        const auto texts = ReadSettings(Path("veltrano.ini"));
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->Latitude, QString::fromLatin1(c.latitude)) << c.bytes.toStdString();
        EXPECT_EQ(texts->Longitude, QString::fromLatin1(c.longitude)) << c.bytes.toStdString();
    }
}

TEST_F(StoredFiles, SettingsAreWrittenInWindows1252WhenTheyFit)
{
    // One encoding serves the whole file. è and € fit Windows-1252 as E8 and 80. ł does not, so
    // the second save begins with the UTF-8 mark and è, which would fit alone, becomes C3 A8 too.
    WriteSettings(Path("veltrano.ini"), {QString::fromUtf8("è"), QString::fromUtf8("€")});
    EXPECT_EQ(Read("veltrano.ini"), QByteArray("\xE8\r\n\x80\r\n"));
    EXPECT_EQ(ReadSettings(Path("veltrano.ini"))->Latitude, QString::fromUtf8("è"));
    WriteSettings(Path("veltrano.ini"), {QString::fromUtf8("ł"), QString::fromUtf8("è")});
    EXPECT_EQ(Read("veltrano.ini"), QByteArray("\xEF\xBB\xBF\xC5\x82\r\n\xC3\xA8\r\n"));
    EXPECT_EQ(ReadSettings(Path("veltrano.ini"))->Longitude, QString::fromUtf8("è"));
}

TEST_F(StoredFiles, SettingsThatCannotBeWrittenRaiseTheIoError)
{
    try {
        // The folder is not there and the save does not create it. The number in the message is
        // the system's error, here 2 for no such file or folder.
        WriteSettings(dir_.filePath(QStringLiteral("missing/veltrano.ini")), {});
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error 2");
    }
}

TEST_F(StoredFiles, MissingNotesRaiseCannotOpenWithTheFullPath)
{
    // The name given is relative, so the current folder must be the test's own for the expected
    // full path to match.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    try {
        ReadNotes(QStringLiteral("note.txt"));
        // ADD_FAILURE does not return as FAIL would, so the current folder is still restored below
        // for the tests that follow.
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Cannot open file ") + QDir::toNativeSeparators(Path("note.txt")));
    }
    QDir::setCurrent(previous);
}

TEST_F(StoredFiles, NotesLineBreaksBecomeCrLf)
{
    // One line for each kind of break. The CR LF after "tre" must stay a single break, and an
    // empty file must stay empty, with no break added.
    Write("note.txt", QByteArray("uno\ndue\rtre\r\nquattro\r\n"));
    EXPECT_EQ(ReadNotes(Path("note.txt")).Text, QStringLiteral("uno\r\ndue\r\ntre\r\nquattro\r\n"));
    Write("note.txt", QByteArray());
    EXPECT_EQ(ReadNotes(Path("note.txt")).Text, QString());
}

TEST_F(StoredFiles, NotesAreWrittenExactlyWithoutAFinalLineBreak)
{
    // Lone LFs grow to CR LF, the CR LF already there is not doubled, and the blank line is kept.
    // The last line gets no break unless the text has one.
    WriteNotes(Path("note.txt"), QStringLiteral("uno\ndue\r\n\ntre"));
    EXPECT_EQ(Read("note.txt"), QByteArray("uno\r\ndue\r\n\r\ntre"));
    WriteNotes(Path("note.txt"), QString::fromUtf8("città\n"));
    EXPECT_EQ(Read("note.txt"), QByteArray("citt\xE0\r\n"));
    EXPECT_EQ(ReadNotes(Path("note.txt")).Text, QString::fromUtf8("città\r\n"));
    // Neither save leaves a second file beside the notes.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({QStringLiteral("note.txt")}));
}

// A NUL never cuts the notes: it shows as a symbol and is written back as a NUL.
TEST_F(StoredFiles, ANulInTheNotesIsShownAndWrittenBack)
{
    // The 13 bytes include a NUL inside a line and one at the very end, where it could be taken
    // for a terminator.
    const QByteArray stored("prima\0dopo\r\n\0", 13);
    Write("note.txt", stored);
    const NotesContent notes = ReadNotes(Path("note.txt"));
    EXPECT_EQ(notes.Text, QStringLiteral("prima\u2400dopo\r\n\u2400"));
    // Showing a NUL as U+2400 loses nothing, since the save turns it back, so the notes still
    // count as whole.
    EXPECT_TRUE(notes.Whole);
    WriteNotes(Path("note.txt"), notes.Text);
    EXPECT_EQ(Read("note.txt"), stored);
}

// The mark of the file decides; without one, valid UTF-8 is UTF-8 and
// anything else Windows-1252.
TEST_F(StoredFiles, NotesAreReadInTheEncodingTheirMarkNames)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
        bool whole;
    };
    const QString italian = QString::fromUtf8("Città 🌙\r\nperché");
    // Builds the UTF-16 bytes unit by unit. The moon lies beyond U+FFFF, so it is two units, each
    // with its own byte order. U+FEFF in front becomes the mark, FF FE or FE FF.
    const auto utf16 = [&](bool bigEndian) {
        QByteArray bytes;
        for (const QChar c : QStringLiteral("\uFEFF") + italian) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xFF);
            bytes += bigEndian ? QByteArray{&high, 1} + low : QByteArray{&low, 1} + high;
        }
        return bytes;
    };
    // The UTF-8 mark holds only if valid UTF-8 follows; otherwise its three bytes are text too,
    // "ï»¿". Only the first mark is removed. Whole is false where the bytes are not proper UTF-16:
    // a last odd byte becomes U+FFFD, and a lone surrogate is kept as it is.
    const Case cases[] = {
        {"UTF-16 LE", utf16(false), italian, true},
        {"UTF-16 BE", utf16(true), italian, true},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + italian.toUtf8(), italian, true},
        {"UTF-8", italian.toUtf8(), italian, true},
        {"Windows-1252", "Citt\xE0 \x80\r\nperch\xE9", QString::fromUtf8("Città €\r\nperché"), true},
        {"a mark before bytes that are no UTF-8", "\xEF\xBB\xBF" "Citt\xE0", QString::fromUtf8("ï»¿Città"), true},
        {"a second mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", QStringLiteral("\uFEFFx"), true},
        {"UTF-16 LE with NUL", QByteArray("\xFF\xFE" "a\0\0\0b\0", 8), QStringLiteral("a\u2400b"), true},
        {"UTF-16 cut in a character", QByteArray("\xFF\xFE" "a\0b", 5), QStringLiteral("a\uFFFD"), false},
        {"UTF-16 with a lone surrogate", QByteArray("\xFF\xFE" "a\0\0\xD8", 6), QString(u'a') + QChar(0xD800), false},
    };
    for (const Case& c : cases) {
        Write("note.txt", c.bytes);
        const NotesContent notes = ReadNotes(Path("note.txt"));
        EXPECT_EQ(notes.Text, c.text) << c.what << ": " << testing::Units(notes.Text);
        EXPECT_EQ(notes.Whole, c.whole) << c.what;
    }
}

// Windows-1252 only when its bytes read back as the same text; UTF-8 with its
// mark otherwise.
TEST_F(StoredFiles, NotesAreWrittenInTheEncodingThatReadsBackTheSame)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // É» would be C9 BB in Windows-1252, which is also valid UTF-8 for another letter, so the text
    // is saved as UTF-8 with the mark; È” and Ã¨ are alike. ÿþ would be FF FE, the UTF-16 mark.
    // "ï»¿Città" can stay Windows-1252: its first bytes look like the UTF-8 mark, but the final E0
    // makes the rest invalid, so it reads back the same.
    const Case cases[] = {
        {QString::fromUtf8("perché €"), "perch\xE9 \x80"},
        {QString::fromUtf8("PERCHÉ»"), "\xEF\xBB\xBF" + QString::fromUtf8("PERCHÉ»").toUtf8()},
        {QString::fromUtf8("Disse: È”"), "\xEF\xBB\xBF" + QString::fromUtf8("Disse: È”").toUtf8()},
        {QString::fromUtf8("Ã¨ vero"), "\xEF\xBB\xBF" + QString::fromUtf8("Ã¨ vero").toUtf8()},
        {QStringLiteral("\uFEFFinizio"), "\xEF\xBB\xBF\xEF\xBB\xBFinizio"},
        {QString::fromUtf8("ÿþa"), "\xEF\xBB\xBF" + QString::fromUtf8("ÿþa").toUtf8()},
        {QString::fromUtf8("ï»¿Città"), "\xEF\xBB\xBF" "Citt\xE0"},
    };
    for (const Case& c : cases) {
        WriteNotes(Path("note.txt"), c.text);
        EXPECT_EQ(Read("note.txt"), c.bytes) << testing::Units(c.text);
        EXPECT_EQ(ReadNotes(Path("note.txt")).Text, c.text) << testing::Units(c.text);
    }
}

// Every text survives a save and a load exactly. Line breaks are CR LF in
// the notes as read, so the texts are written with them; a lone CR or LF
// becomes CR LF (see NotesLineBreaksBecomeCrLf). A NUL reads back as the
// symbol that shows it, so the texts hold the symbol; they are valid UTF-16
// (no lone surrogate), as every text typed or pasted is. A settings line is
// the same text without line breaks and character 26, which end a line and
// the file there.
TEST_F(StoredFiles, EveryTextSurvivesASaveAndALoad)
{
    for (const QString& text : testing::RandomTexts(3000, QStringLiteral("\r\n"))) {
        WriteNotes(Path("note.txt"), text);
        const NotesContent notes = ReadNotes(Path("note.txt"));
        ASSERT_EQ(notes.Text, text) << testing::Units(text);
        ASSERT_TRUE(notes.Whole);
        QString line = text;
        line.remove(QStringLiteral("\r\n")).remove(QChar(26));
        // Checking the second line also shows that the first ended where it should, since a break
        // inside it would shift the longitude.
        WriteSettings(Path("veltrano.ini"), {line, line});
        ASSERT_EQ(ReadSettings(Path("veltrano.ini"))->Longitude, line) << testing::Units(line);
    }
}

TEST_F(StoredFiles, NotesLargerThanTheMemoRaise)
{
    // The file has 11 bytes, but its LF becomes CR LF and the text has 12 characters. The limit
    // counts the text as read: 12 is enough, while 11 raises.
    Write("note.txt", QByteArray("0123456789\n"));
    EXPECT_EQ(ReadNotes(Path("note.txt"), 12).Text.size(), 12);
    try {
        ReadNotes(Path("note.txt"), 11);
        FAIL();
    } catch (const EMemoCapacity& e) {
        EXPECT_STREQ(e.what(), "Text exceeds memo capacity");
    }
}

TEST_F(StoredFiles, NotesThatCannotBeCreatedRaiseWithTheFullPath)
{
    const QString path = dir_.filePath(QStringLiteral("missing/note.txt"));
    try {
        WriteNotes(path, QStringLiteral("x"));
        FAIL();
    } catch (const EFCreateError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()),
                  QStringLiteral("Cannot create file ") + QDir::toNativeSeparators(path));
    }
}

// Saves that the disk refuses, small files included: the old file stays byte
// for byte, no new file is left behind, and the error names the cause.
struct RefusedSave {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* what;
    rlim_t limit;     // bytes a file may reach
    int newBytes;     // size of the text being saved
};

class StoredFilesUnderALimit : public StoredFiles, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(StoredFilesUnderALimit, KeepTheOldFilesAndNameTheError)
{
    const RefusedSave& c = GetParam();
    // The old files are written before any limit applies.
    Write("veltrano.ini", "+45:00:00\r\n+9:00:00\r\n");
    Write("note.txt", "vecchie note");
    const QString text(c.newBytes, u'x');

    // Gives back the error's message as a string, or "saved" if the save went through, which
    // matches neither expected message.
    const std::string settingsError = testing::InChildWithFileSizeLimit(c.limit, [&] {
        try {
            WriteSettings(Path("veltrano.ini"), {text, text});
        } catch (const astro::Exception& e) {
            return std::string(e.what());
        }
        return std::string("saved");
    });
    // The settings' error carries the system's number, EFBIG for a file over its size limit; the
    // notes' error has a fixed text and the path instead.
    EXPECT_EQ(settingsError, "I/O error " + std::to_string(EFBIG));
    const std::string notesError = testing::InChildWithFileSizeLimit(c.limit, [&] {
        try {
            WriteNotes(Path("note.txt"), text);
        } catch (const astro::Exception& e) {
            return std::string(e.what());
        }
        return std::string("saved");
    });
    EXPECT_EQ(QString::fromStdString(notesError), "Cannot create file " + QDir::toNativeSeparators(Path("note.txt")));

    EXPECT_EQ(Read("veltrano.ini"), QByteArray("+45:00:00\r\n+9:00:00\r\n"));
    EXPECT_EQ(Read("note.txt"), QByteArray("vecchie note"));
    // Hidden files are listed too, so a temporary file whose name begins with a dot would be seen.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("note.txt"), QStringLiteral("veltrano.ini")}));
}

// The settings hold the text twice, each with CR LF: 14 bytes for a text of 5, 44 for a text of
// 20. Settings and notes both pass the limit in each case.
INSTANTIATE_TEST_SUITE_P(
    StoredFiles, StoredFilesUnderALimit,
    ::testing::Values(RefusedSave{"NoByteFits", 0, 5}, RefusedSave{"ASmallFileStopsHalfWay", 8, 20},
                      RefusedSave{"ALargeFileStopsHalfWay", 4096, 100000}),
    [](const ::testing::TestParamInfo<RefusedSave>& info) { return std::string(info.param.what); });

// A disk with no room left: "Disk full" for the settings, the notes' own
// message for the notes, and the old files whole.
TEST_F(StoredFiles, AFullDiskKeepsTheOldFiles)
{
    const QString folder = dir_.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("disk")));
    // The folder must exist before the disk is mounted on it. As a local object, the disk is
    // destroyed before dir_ removes the folder beneath it.
    const testing::SmallTmpfs disk(folder, 64);
    // Mounting may be refused to an ordinary user, so the test is then skipped, not failed.
    if (!disk.Mounted()) GTEST_SKIP() << disk.Failure();
    const QString settings = folder + QStringLiteral("/veltrano.ini");
    const QString notes = folder + QStringLiteral("/note.txt");
    // The old files must be saved while there is room, before the filler takes it.
    WriteSettings(settings, {QStringLiteral("+45:00:00"), QStringLiteral("+9:00:00")});
    WriteNotes(notes, QStringLiteral("vecchie note"));
    ASSERT_TRUE(disk.FillUp(QStringLiteral("filler")));

    // A small text can wait in a buffer until it is flushed, while a large one fails during the
    // write, so both are tried. ADD_FAILURE lets the remaining saves run after one goes wrong.
    for (const int size : {1, 20, 100000}) {
        const QString text(size, u'y');
        try {
            WriteSettings(settings, {text, text});
            ADD_FAILURE() << size << " bytes saved on a full disk";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), "Disk full");
        }
        try {
            WriteNotes(notes, text);
            ADD_FAILURE() << size << " bytes saved on a full disk";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), "Cannot create file " + QDir::toNativeSeparators(notes));
        }
    }
    EXPECT_EQ(ReadSettings(settings)->Longitude, QStringLiteral("+9:00:00"));
    // Read as raw bytes, without the engine's own reading of notes.
    QFile old(notes);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("vecchie note"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("note.txt"), QStringLiteral("veltrano.ini")}));
}

}  // namespace
}  // namespace veltrano
