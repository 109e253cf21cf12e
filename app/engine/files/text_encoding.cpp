#include "app/engine/files/text_encoding.h"

#include <array>
#include <optional>

#include <QByteArrayView>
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

QString FromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text += QChar(FromWindows1252(static_cast<unsigned char>(byte)));
    return text;
}

// The bytes in the encoding, or nothing when they are not valid in it. A
// U+FEFF at their start is text, not a mark.
std::optional<QString> Decoded(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                         QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError() || !text.isValidUtf16()) return std::nullopt;
    return text;
}

const QByteArray Utf8Mark("\xEF\xBB\xBF");

}  // namespace

QString DecodeStoredText(const QByteArray& bytes, bool* whole)
{
    if (whole) *whole = true;
    const QByteArrayView all(bytes);
    const auto utf16 = [&](QStringConverter::Encoding encoding) -> QString {
        const QByteArrayView body = all.sliced(2);
        if (body.size() % 2 == 0) {
            if (std::optional<QString> text = Decoded(encoding, body)) return *text;
        }
        if (whole) *whole = false;  // what can be read, bad units replaced
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless |
                                             QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(body);
    };
    if (all.startsWith("\xFF\xFE")) return utf16(QStringConverter::Utf16LE);
    if (all.startsWith("\xFE\xFF")) return utf16(QStringConverter::Utf16BE);
    const QByteArrayView body = all.startsWith(Utf8Mark) ? all.sliced(Utf8Mark.size()) : all;
    if (std::optional<QString> text = Decoded(QStringConverter::Utf8, body)) return *text;
    return FromWindows1252(all);
}

QByteArray EncodeStoredText(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int byte = ToWindows1252(c.unicode());
        if (byte < 0) break;
        bytes += static_cast<char>(byte);
    }
    if (bytes.size() == text.size() && DecodeStoredText(bytes) == text) return bytes;
    return Utf8Mark + text.toUtf8();
}

}  // namespace veltrano
