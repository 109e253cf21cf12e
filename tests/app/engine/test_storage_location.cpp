#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/engine/files/storage_location.h"

namespace veltrano {
namespace {

// A program folder, a user's data folder (not created yet) and an installed
// data folder, side by side.
class StorageLocationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root_.path()).mkpath(QStringLiteral("share/veltrano")));
    }
    QString Folder(const char* name) const { return root_.filePath(QLatin1String(name)) + u'/'; }
    QString ProgramDir() const { return Folder("bin"); }
    QString UserDir() const { return Folder("home/.local/share/veltrano"); }
    QString InstalledDir() const { return Folder("share/veltrano"); }
    static void Touch(const QString& path)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    StorageLocation Locate() const { return LocateStoredFiles(ProgramDir(), UserDir(), InstalledDir()); }

    QTemporaryDir root_;
};

TEST_F(StorageLocationTest, AnyStoredFileBesideTheProgramMakesItPortable)
{
    for (const char* name : {"luoghi.ini", "veltrano.ini", "note.txt"}) {
        SCOPED_TRACE(name);
        const QString beside = ProgramDir() + QLatin1String(name);
        Touch(beside);
        Touch(UserDir() + QLatin1String("luoghi.ini"));  // the user's folder plays no part
        const StorageLocation location = Locate();
        EXPECT_TRUE(location.portable);
        EXPECT_EQ(location.placesFile, ProgramDir() + "luoghi.ini");
        EXPECT_EQ(location.settingsFile, ProgramDir() + "veltrano.ini");
        EXPECT_EQ(location.notesFile, ProgramDir() + "note.txt");
        EXPECT_EQ(location.guidePage, ProgramDir() + "veltrano_guida.html");
        EXPECT_EQ(location.writableFolder, ProgramDir());
        ASSERT_TRUE(QFile::remove(beside));
    }
}

TEST_F(StorageLocationTest, AnInstalledCopyKeepsTheUsersFilesInTheUsersFolder)
{
    // The program folder here can be written, as root can write anywhere:
    // that plays no part.
    ASSERT_TRUE(QFileInfo(ProgramDir()).isWritable());
    StorageLocation location = Locate();
    EXPECT_FALSE(location.portable);
    EXPECT_EQ(location.settingsFile, UserDir() + "veltrano.ini");
    EXPECT_EQ(location.notesFile, UserDir() + "note.txt");
    EXPECT_EQ(location.writableFolder, UserDir());
    EXPECT_EQ(location.placesFile, InstalledDir() + "luoghi.ini");
    EXPECT_EQ(location.guidePage, InstalledDir() + "veltrano_guida.html");

    // The user's own list of places comes first.
    Touch(UserDir() + QLatin1String("luoghi.ini"));
    location = Locate();
    EXPECT_FALSE(location.portable);
    EXPECT_EQ(location.placesFile, UserDir() + "luoghi.ini");
}

TEST_F(StorageLocationTest, AFirstStartOfAnInstalledCopyCreatesEmptyNotesOnce)
{
    StorageLocation location = Locate();
    PrepareFirstStart(location);
    ASSERT_TRUE(QFileInfo(location.notesFile).isFile());
    EXPECT_EQ(QFileInfo(location.notesFile).size(), 0);
    EXPECT_EQ(QDir(UserDir()).entryList(QDir::Files), QStringList{"note.txt"});
    // The decision does not change once the user's folder holds files.
    EXPECT_EQ(Locate().notesFile, location.notesFile);

    // Notes removed after the program has saved its settings stay missing.
    Touch(location.settingsFile);
    ASSERT_TRUE(QFile::remove(location.notesFile));
    PrepareFirstStart(location);
    EXPECT_FALSE(QFileInfo::exists(location.notesFile));

    // Existing notes are never touched.
    {
        QFile notes(location.notesFile);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("mie note");
    }
    ASSERT_TRUE(QFile::remove(location.settingsFile));
    PrepareFirstStart(location);
    QFile notes(location.notesFile);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), "mie note");
}

// A copy made of the programs and the places list gets empty notes at its
// first start, as an installed copy does; a folder without the list, or one
// whose settings or notes exist, gets nothing, and never the user's folder.
TEST_F(StorageLocationTest, AFirstStartOfAPortableCopyCreatesEmptyNotes)
{
    const struct {
        std::vector<const char*> files;
        bool notesCreated;
    } cases[] = {
        {{"luoghi.ini"}, true},
        {{}, false},
        {{"luoghi.ini", "veltrano.ini"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.size());
        QDir folder(ProgramDir());
        ASSERT_TRUE(folder.removeRecursively() && QDir().mkpath(ProgramDir()));
        for (const char* name : c.files) Touch(ProgramDir() + QLatin1String(name));
        PrepareFirstStart(PortableLocation(ProgramDir()));
        const QFileInfo notes(ProgramDir() + QLatin1String("note.txt"));
        EXPECT_EQ(notes.exists(), c.notesCreated);
        if (c.notesCreated) {
            EXPECT_EQ(notes.size(), 0);
        }
        EXPECT_FALSE(QFileInfo::exists(UserDir()));
    }
}

}  // namespace
}  // namespace veltrano
