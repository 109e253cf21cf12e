#include "app/engine/files/stored_files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/engine/files/text_encoding.h"

namespace veltrano {

namespace {

const QString CrLf = QStringLiteral("\r\n");

std::string FullPath(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString();
}

[[noreturn]] void RaiseIoError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        throw EInOutError("File access denied");
    case ENOSPC:
    case EDQUOT:
        throw EInOutError("Disk full");
    default:
        throw EInOutError("I/O error " + std::to_string(error));
    }
}

// The file's content up to the first NUL.
QString UpToNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// The line that starts at i, moving i past its end (CR LF, CR or LF).
QString NextLine(const QString& text, qsizetype& i)
{
    const qsizetype start = i;
    while (i < text.size() && text[i] != u'\r' && text[i] != u'\n') ++i;
    const QString line = text.mid(start, i - start);
    if (i < text.size() && text[i] == u'\r') ++i;
    if (i < text.size() && text[i] == u'\n') ++i;
    return line;
}

// Every line break (CR LF, CR or LF) as CR LF.
QString WithCrLfBreaks(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            result += CrLf;
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// The error number of a call that failed; never 0, which names no error.
int FailedCallError()
{
    return errno != 0 ? errno : EIO;
}

// Opens a file for reading when it is a regular file; false when the path
// names something else (a folder, a pipe, a device). The open does not wait
// (a pipe's would, for a writer), and the type is that of what was opened, so
// nothing put in the path's place meanwhile is read. A failing open raises
// through onOpenError.
template <typename OnOpenError>
bool OpenRegularFile(QFile& file, const QString& path, OnOpenError onOpenError)
{
    errno = 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) onOpenError(FailedCallError());
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    errno = 0;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int error = FailedCallError();
        ::close(fd);
        onOpenError(error);
    }
    return true;
}

// The whole content of a regular file, nothing for anything else.
template <typename OnOpenError>
std::optional<QByteArray> ReadAll(const QString& path, OnOpenError onOpenError)
{
    QFile file;
    if (!OpenRegularFile(file, path, onOpenError)) return std::nullopt;
    return file.readAll();
}

// Every byte to the file descriptor, or the error number of the write that
// stopped short. The descriptor is written directly: a buffer would accept
// what the disk then refuses, unnoticed.
int WriteEveryByte(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return FailedCallError();
        }
        if (written == 0) return EIO;
        data += written;
        left -= written;
    }
    // Some file systems report a full disk only when the data goes out.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return FailedCallError();
    return 0;
}

// Replaces the file in one step, once every byte is in the new one; onError
// raises with the failing call's error number and the old file stays whole.
template <typename OnError>
void WriteAll(const QString& path, const QByteArray& bytes, OnError onError)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) onError(FailedCallError());
    // On an error the new file goes with `file`, unused.
    if (const int error = WriteEveryByte(file.handle(), bytes)) onError(error);
    errno = 0;
    if (!file.commit()) onError(FailedCallError());
}

}  // namespace

QString ProgramDir()
{
    return QCoreApplication::applicationDirPath() + u'/';
}

std::optional<QStringList> ReadPlaces(const QString& path)
{
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const std::optional<QByteArray> bytes = ReadAll(path, [&](int) {
        throw EFOpenError("Cannot open file " + FullPath(path));
    });
    if (!bytes) return std::nullopt;
    const QString text = UpToNul(DecodeStoredText(*bytes));
    QStringList lines;
    qsizetype i = 0;
    while (i < text.size()) lines.append(NextLine(text, i));
    return lines;
}

std::optional<SettingsTexts> ReadSettings(const QString& path)
{
    if (!QFileInfo(path).isFile()) return std::nullopt;
    const std::optional<QByteArray> bytes = ReadAll(path, RaiseIoError);
    if (!bytes) return std::nullopt;
    QString text = DecodeStoredText(*bytes);
    const qsizetype eof = text.indexOf(QChar(26));
    if (eof >= 0) text.truncate(eof);

    qsizetype i = 0;
    SettingsTexts texts;
    texts.Latitude = NextLine(text, i);
    texts.Longitude = NextLine(text, i);
    while (i < text.size()) {
        const QString line = NextLine(text, i);
        if (line == QLatin1String(HourNoticesLine)) texts.HourNotices = true;
        if (const std::optional<ZoneChoice> zone = ZoneChoiceFromLine(line)) texts.Zone = *zone;
    }
    return texts;
}

void WriteSettings(const QString& path, const SettingsTexts& texts)
{
    QString text = texts.Latitude + CrLf + texts.Longitude + CrLf;
    if (texts.HourNotices) text += QLatin1String(HourNoticesLine) + CrLf;
    if (const QString zone = ZoneChoiceLine(texts.Zone); !zone.isEmpty()) text += zone + CrLf;
    WriteAll(path, EncodeStoredText(text), RaiseIoError);
}

NotesContent ReadNotes(const QString& path, qsizetype capacity)
{
    const auto cannotOpen = [&](int) { throw EFOpenError("Cannot open file " + FullPath(path)); };
    QFile file;
    if (!OpenRegularFile(file, path, cannotOpen)) cannotOpen(0);
    // A character takes at least one byte: refuse what cannot fit unread.
    if (file.size() > 4 * capacity) throw EMemoCapacity("Text exceeds memo capacity");
    NotesContent notes;
    notes.Text = WithCrLfBreaks(DecodeStoredText(file.readAll(), &notes.Whole));
    notes.Text.replace(QChar(u'\0'), VisibleNul);
    if (notes.Text.size() > capacity) throw EMemoCapacity("Text exceeds memo capacity");
    return notes;
}

void WriteNotes(const QString& path, const QString& text)
{
    QString stored = WithCrLfBreaks(text);
    stored.replace(VisibleNul, QChar(u'\0'));
    WriteAll(path, EncodeStoredText(stored), [&](int) {
        throw EFCreateError("Cannot create file " + FullPath(path));
    });
}

}  // namespace veltrano
