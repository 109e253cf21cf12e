#include "app/engine/stored_files.h"

#include <cerrno>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app/engine/text_encoding.h"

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

// Reads a whole file whose opening failure raises through onOpenError.
template <typename OnOpenError>
QByteArray ReadAll(const QString& path, OnOpenError onOpenError)
{
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) onOpenError(FailedCallError());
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
    const QString text = UpToNul(DecodeStoredText(ReadAll(path, [&](int) {
        throw EFOpenError("Cannot open file " + FullPath(path));
    })));
    QStringList lines;
    qsizetype i = 0;
    while (i < text.size()) lines.append(NextLine(text, i));
    return lines;
}

std::optional<SettingsTexts> ReadSettings(const QString& path)
{
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QString text = DecodeStoredText(ReadAll(path, RaiseIoError));
    const qsizetype eof = text.indexOf(QChar(26));
    if (eof >= 0) text.truncate(eof);

    qsizetype i = 0;
    SettingsTexts texts;
    texts.Latitude = NextLine(text, i);
    texts.Longitude = NextLine(text, i);  // lines after the second are ignored
    return texts;
}

void WriteSettings(const QString& path, const SettingsTexts& texts)
{
    WriteAll(path, EncodeStoredText(texts.Latitude + CrLf + texts.Longitude + CrLf), RaiseIoError);
}

NotesContent ReadNotes(const QString& path, qsizetype capacity)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + FullPath(path));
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
