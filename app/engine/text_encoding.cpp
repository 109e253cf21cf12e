#include "app/engine/text_encoding.h"

#include <array>

#include <QStringDecoder>

namespace veltrano {

namespace {

// Bytes 0x80-0x9F of Windows-1252; the five it leaves undefined map to the
// control character of the same code, as the system's conversion does.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t FromWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) return HighControls[byte - 0x80];
    return byte;
}

// The byte of a character in Windows-1252, or -1 when it has none.
int ToWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

}  // namespace

QString DecodeStoredText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;

    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes) text += QChar(FromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray EncodeStoredText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int byte = ToWindows1252(c.unicode());
        if (byte < 0) return text.toUtf8();
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace veltrano
