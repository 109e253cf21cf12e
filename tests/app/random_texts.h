#pragma once

// Random texts of the kind a user keeps in the notes: Italian, symbols,
// emoji, control characters, byte order marks, and the texts whose
// Windows-1252 bytes happen to be valid UTF-8 or to look like a mark.

#include <random>
#include <string>

#include <QString>
#include <QStringList>

namespace veltrano::testing {

// Pieces that texts are made of. None is a line break: the caller chooses it.
inline const QStringList& TextPieces()
{
    static const QStringList pieces = [] {
        QStringList p = {
            QString::fromUtf8("Città"), QString::fromUtf8("perché"), QString::fromUtf8("È"),
            QString::fromUtf8("à è é ì ò ù"), QString::fromUtf8("PERCHÉ»"), QString::fromUtf8("Disse: È”"),
            QString::fromUtf8("Ã¨ vero"), QString::fromUtf8("Ã©"), QString::fromUtf8("Â»"),
            QString::fromUtf8("â€™"), QString::fromUtf8("ï»¿"), QString::fromUtf8("ÿþ"), QString::fromUtf8("þÿ"),
            QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"), QString::fromUtf8("¡¢£¤¥¦§¨©ª«¬®¯°±²³´µ¶·¸¹º»¼½¾¿"),
            QString::fromUtf8("×÷ÿ"), QString::fromUtf8("∑≈→★♥☾"), QString::fromUtf8("月"),
            QString::fromUtf8("😀"), QString::fromUtf8("🌙🌕"), QString::fromUtf8("\u2400"),
            QStringLiteral("\uFEFF"), QStringLiteral("\u00A0"), QStringLiteral("\t"),
            QStringLiteral(" "), QStringLiteral("luna"), QStringLiteral("12:30"), QStringLiteral("\x1A"),
            QStringLiteral("\x1B[0m"), QStringLiteral("\u0085"), QStringLiteral("\uFFFD"),
        };
        for (char16_t c = 0x01; c < 0x20; ++c) {
            if (c != u'\r' && c != u'\n') p.append(QString(QChar(c)));
        }
        for (char16_t c = 0x80; c < 0xA0; ++c) p.append(QString(QChar(c)));
        return p;
    }();
    return pieces;
}

// `count` texts of up to 40 pieces, line breaks written as `lineBreak`; some
// begin with a byte order mark. The same seed gives the same texts.
inline QStringList RandomTexts(int count, const QString& lineBreak, unsigned seed = 20261216)
{
    std::mt19937 random(seed);
    const QStringList& pieces = TextPieces();
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size());  // the last: a line break
    std::uniform_int_distribution<int> length(0, 40);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        QString text = i % 7 == 0 ? QStringLiteral("\uFEFF") : QString();
        for (int n = length(random); n > 0; --n) {
            const qsizetype k = piece(random);
            text += k == pieces.size() ? lineBreak : pieces[k];
        }
        texts.append(text);
    }
    return texts;
}

// The UTF-16 units of a text, for a failure message.
inline std::string Units(const QString& text)
{
    std::string out;
    for (const QChar c : text) out += QString::asprintf("%04X ", c.unicode()).toStdString();
    return out;
}

}  // namespace veltrano::testing
