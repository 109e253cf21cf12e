#pragma once

#include <QByteArray>
#include <QString>

namespace veltrano {

// The content of a stored text file. A byte order mark decides: UTF-16 little
// or big endian, or UTF-8 (read as Windows-1252 after all when the rest is not
// valid UTF-8). Without a mark: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the single-byte set the files were first written in. Only the
// mark is dropped; a second U+FEFF after it is text. `whole`, when given, tells
// whether every byte became a character (broken UTF-16 does not).
QString DecodeStoredText(const QByteArray& bytes, bool* whole = nullptr);

// Windows-1252 when those bytes decode back to exactly the same text,
// otherwise UTF-8 behind its byte order mark: what is written reads back
// unchanged (for any valid UTF-16 text).
QByteArray EncodeStoredText(const QString& text);

}  // namespace veltrano
