#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "app/engine/time/zone_choice.h"
#include "astro/errors.h"

namespace veltrano {

// The run time's file errors.
class EInOutError : public astro::Exception {  // "File access denied", "I/O error %d", ...
public:
    using Exception::Exception;
};
class EFOpenError : public astro::Exception {  // "Cannot open file %s"
public:
    using Exception::Exception;
};
class EFCreateError : public astro::Exception {  // "Cannot create file %s"
public:
    using Exception::Exception;
};
class EMemoCapacity : public astro::Exception {  // "Text exceeds memo capacity"
public:
    using Exception::Exception;
};

// The three files kept in the program's own folder. Text is read and written
// as text_encoding.h says, so that what is saved reads back unchanged. Every
// write puts each byte into a new file before that replaces the old one, so a
// failed save (a full disk too) leaves the old file whole. Errors are
// astro::Exception with the run time's messages.
inline constexpr char PlacesFileName[] = "luoghi.ini";
inline constexpr char SettingsFileName[] = "veltrano.ini";
inline constexpr char NotesFileName[] = "note.txt";

// The executable's folder with a trailing separator (needs a QCoreApplication).
QString ProgramDir();

// The lines of the places list (CR LF, CR or LF; a NUL ends the content; a
// final line end adds no empty line); nothing when the file does not exist.
// Raises "Cannot open file %s" when it exists but cannot be read.
std::optional<QStringList> ReadPlaces(const QString& path);

// The settings file: the two angle texts on its first two lines, which
// older copies read (and ignore what follows), then the choices added since.
struct SettingsTexts {
    QString Latitude;
    QString Longitude;
    bool HourNotices = false;  // a desktop notice at the start of each planetary hour
    ZoneChoice Zone = {};      // the zone of the clock times
};

// The third line when notices are on; a file without it has them off. The
// zone's line (ZoneChoiceLine) follows, when the zone is not the place's.
inline constexpr char HourNoticesLine[] = "avvisi=1";

// Nothing when the file does not exist. A line ends at CR (an LF after it is
// skipped) or at a lone LF, character 26 ends the file, a missing line is
// empty. Raises "File access denied" or "I/O error %d" when it cannot be read.
std::optional<SettingsTexts> ReadSettings(const QString& path);

// Both texts, each followed by CR LF, the third line when notices are on
// and the zone's line when the zone is not the place's. Raises "File access denied", "Disk full" or "I/O error %d".
void WriteSettings(const QString& path, const SettingsTexts& texts);

// A NUL of the notes file is shown as this symbol, never cut the text short;
// the symbol is written back as a NUL.
inline constexpr QChar VisibleNul = u'\u2400';  // SYMBOL FOR NULL

struct NotesContent {
    QString Text;       // every line break as CR LF, each NUL as VisibleNul
    bool Whole = true;  // false when some bytes were no character (broken UTF-16)
};

// The whole content of the notes. Raises "Cannot open file %s" (full path)
// when missing or unreadable and "Text exceeds memo capacity" when larger
// than the capacity in characters.
inline constexpr qsizetype MemoCapacity = 64 * 1024 * 1024;
NotesContent ReadNotes(const QString& path, qsizetype capacity = MemoCapacity);

// The text exactly, line breaks written as CR LF, none added at the end, a
// NUL or VisibleNul as a NUL. Raises "Cannot create file %s" (full path).
void WriteNotes(const QString& path, const QString& text);

}  // namespace veltrano
