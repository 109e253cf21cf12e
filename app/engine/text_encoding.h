#pragma once

#include <QByteArray>
#include <QString>

namespace veltrano {

// The content of a stored text file: UTF-8 when it is valid UTF-8 (a byte
// order mark is dropped), otherwise Windows-1252, the single-byte set the
// files were written in.
QString DecodeStoredText(const QByteArray& bytes);

// Windows-1252 when every character has a place in it, otherwise UTF-8.
QByteArray EncodeStoredText(const QString& text);

}  // namespace veltrano
