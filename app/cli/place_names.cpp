/*
 * Reduces typed place names to keys for comparison, the plain key being built on top of the
 * ordinary one.
 */
#include "app/cli/place_names.h"

namespace veltrano {

QString PlaceNameKey(const QString& name)
{
    QString key = name;
    // Done before simplified(), so repeated and outer underscores collapse too: "_San__Marino_"
    // gives "san marino".
    key.replace(u'_', u' ');
    return key.simplified().toCaseFolded();  // simplified() takes U+00A0 as a blank
}

QString PlainPlaceNameKey(const QString& name)
{
    const QString decomposed = PlaceNameKey(name).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        // KD leaves these letters whole, with no mark to drop; lowercase cases suffice because the
        // key is already case-folded.
        switch (c.unicode()) {
        case u'ø': plain += u'o'; break;
        case u'æ': plain += QStringLiteral("ae"); break;
        case u'œ': plain += QStringLiteral("oe"); break;
        case u'ß': plain += QStringLiteral("ss"); break;
        case u'ł': plain += u'l'; break;
        case u'đ': plain += u'd'; break;
        default: plain += c;
        }
    }
    return plain;
}

}  // namespace veltrano
