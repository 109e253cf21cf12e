/*
 * Decides which folder each stored file is read from or written to, and prepares that folder for a
 * first start. The process's own folders are worked out once and passed to the three-argument
 * LocateStoredFiles, which looks only at which files exist. PrepareFirstStart then works on the
 * location chosen.
 */
#include "app/engine/files/storage_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/engine/files/stored_files.h"

namespace veltrano {

namespace {

bool Exists(const QString& folder, const char* name)
{
    return QFileInfo::exists(folder + QLatin1String(name));
}

StorageLocation EveryFileIn(const QString& folder, bool portable)
{
    StorageLocation location;
    location.portable = portable;
    location.placesFile = folder + QLatin1String(PlacesFileName);
    location.settingsFile = folder + QLatin1String(SettingsFileName);
    location.notesFile = folder + QLatin1String(NotesFileName);
    location.guidePage = folder + QLatin1String(GuidePageName);
    location.writableFolder = folder;
    return location;
}

// The user's data folder, with a trailing separator. One folder for the
// window and the command line alike: the application data location would
// follow each program's own name.
QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
           QLatin1String(DataFolderName) + u'/';
}

}  // namespace

StorageLocation PortableLocation(const QString& programDir)
{
    return EveryFileIn(programDir, true);
}

StorageLocation LocateStoredFiles(const QString& programDir, const QString& userDataDir,
                                  const QString& installedDataDir)
{
    // One of the three is enough; a guide page alone does not make the copy portable.
    if (Exists(programDir, PlacesFileName) || Exists(programDir, SettingsFileName) ||
        Exists(programDir, NotesFileName))
        return PortableLocation(programDir);

    StorageLocation location = EveryFileIn(userDataDir, false);
    // Only the places list falls back to the installed folder. Settings and notes keep their user
    // paths even when absent, since they are created there.
    if (!Exists(userDataDir, PlacesFileName))
        location.placesFile = installedDataDir + QLatin1String(PlacesFileName);
    location.guidePage = installedDataDir + QLatin1String(GuidePageName);
    return location;
}

StorageLocation LocateStoredFiles()
{
    const QString programDir = ProgramDir();
    // cleanPath drops a trailing separator, and file names are appended directly to the folder, so
    // one is put back.
    const QString installed = QDir::cleanPath(programDir + QLatin1String(VELTRANO_DATA_FROM_BIN)) + u'/';
    return LocateStoredFiles(programDir, UserDataDir(), installed);
}

void PrepareFirstStart(const StorageLocation& location)
{
    if (QFileInfo::exists(location.settingsFile) || QFileInfo::exists(location.notesFile)) return;
    if (location.portable && !QFileInfo::exists(location.placesFile)) return;
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(location.writableFolder)) return;
    QFile notes(location.notesFile);
    // NewOnly makes the open fail if the notes have appeared since the check above, so their text
    // is not emptied.
    if (notes.open(QIODevice::WriteOnly | QIODevice::NewOnly)) notes.close();
}

}  // namespace veltrano
