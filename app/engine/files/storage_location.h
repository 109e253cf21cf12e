#pragma once

#include <QString>

namespace veltrano {

// The program's data folder under share/ in an installed copy, and the name
// of the user's own folder for the stored files.
inline constexpr char DataFolderName[] = "veltrano";
// The program's short guide, shipped with the places list.
inline constexpr char GuidePageName[] = "veltrano_guida.html";

// Where the stored files and the guide page are for one copy of the program.
struct StorageLocation {
    bool portable = true;  // every file beside the executable
    QString placesFile;    // luoghi.ini, only read
    QString settingsFile;  // veltrano.ini
    QString notesFile;     // note.txt
    QString guidePage;
    QString writableFolder;  // the folder of the settings and the notes, with a trailing separator
};

// A copy in a folder of its own (the executable's folder holds luoghi.ini,
// veltrano.ini or note.txt) keeps every file there. An installed copy keeps
// the settings and the notes in the user's data folder, reads the user's own
// luoghi.ini there when there is one and otherwise the installed list, and
// finds the guide in the installed data folder. The choice looks only at
// which files exist: whether a folder can be written says nothing (root can
// write anywhere). Folders end with a separator.
StorageLocation LocateStoredFiles(const QString& programDir, const QString& userDataDir,
                                  const QString& installedDataDir);

// Every file in one folder: a portable copy, or a test's folder.
StorageLocation PortableLocation(const QString& programDir);

// The location of this process: the executable's folder (needs a
// QCoreApplication), the user's data folder and the installed data folder
// beside the executable's bin folder.
StorageLocation LocateStoredFiles();

// The first start of a copy (no settings and no notes in its folder yet)
// creates the folder and an empty notes file, so that the first start finds
// its notes. A portable copy is made of the programs and the places list: a
// folder without the list is no copy of the program and gets nothing. Nothing
// either when the settings or the notes exist: notes removed later stay
// missing. Failing to create them is no error here: reading the notes will tell.
void PrepareFirstStart(const StorageLocation& location);

}  // namespace veltrano
