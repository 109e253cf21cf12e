// What the window shows for a few dozen days at three places, kept in a file:
// a change that is meant to change nothing a user sees leaves every label, its
// tooltip and what it reads to a screen reader, and every grid cell as it was.
// VELTRANO_KEEP_SHOWN_VALUES=1 rewrites the file from the window as it is.

#include <QAccessible>
#include <QCalendarWidget>
#include <QFile>
#include <QTextStream>

#include "app/window/widgets/caption_label.h"
#include "app/window/widgets/string_grid.h"
#include "window_fixture.h"

namespace veltrano::testing {
namespace {

struct ShownPlace {
    const char* settings;  // veltrano.ini
    const char* zone;
};

constexpr ShownPlace Places[] = {
    {"+41:53:31\r\n+12:29:02\r\n", "Europe/Rome"},
    {"+69:39:00\r\n+18:57:00\r\n", "Europe/Oslo"},
    {"-00:13:00\r\n-78:30:00\r\n", "America/Guayaquil"},
};

// Days of every season, the clock changes, the polar night and day, a new
// and a full moon, and a week across a month's end.
const QDate Days[] = {
    {2024, 1, 1},   {2024, 1, 11},  {2024, 1, 25},  {2024, 2, 29}, {2024, 3, 20}, {2024, 3, 31},
    {2024, 4, 1},   {2024, 5, 23},  {2024, 6, 21},  {2024, 7, 31}, {2024, 8, 1},  {2024, 9, 22},
    {2024, 10, 27}, {2024, 11, 26}, {2024, 12, 21}, {2025, 1, 4},  {2026, 12, 16}, {2026, 12, 24},
};

QString Line(const QString& text)
{
    QString line = text;
    return line.replace(u'\n', QStringLiteral("\\n"));
}

QString Shown(TForm1& form)
{
    QString out;
    QTextStream s(&out);
    for (CaptionLabel* label : form.findChildren<CaptionLabel*>()) {
        if (label->objectName().isEmpty()) continue;
        s << label->objectName() << '\t' << Line(label->text()) << '\t' << Line(label->toolTip()) << '\t'
          << Line(label->accessibleName()) << '\t' << Line(label->accessibleDescription()) << '\n';
    }
    for (StringGrid* grid : {form.Planets->Pianeti, form.Planets->Proprieta})
        for (int row = 0; row < grid->RowCount(); ++row) {
            s << grid->objectName() << ' ' << row;
            for (int column = 0; column < grid->ColCount(); ++column)
                s << '\t' << grid->Cell(column, row) << '|' << Line(grid->CellHint(column, row));
            s << '\n';
        }
    return out;
}

class ShownValuesTest : public WindowTest {};

TEST_F(ShownValuesTest, EveryLabelAndCellReadsAsKept)
{
    QString all;
    for (const ShownPlace& place : Places) {
        zone_ = FixedZoneRuleSource(ZoneRuleNamed(place.zone));
        WriteFile("veltrano.ini", place.settings);
        TForm1& form = Start();
        for (const QDate& day : Days) {
            form.Calendar->MonthCalendar1->setSelectedDate(day);
            all += QStringLiteral("== %1 %2\n").arg(QString::fromLatin1(place.zone), day.toString(Qt::ISODate));
            // The guide's link names the program's folder, a new one at each run.
            all += Shown(form).replace(dir_.path(), QStringLiteral("<program folder>"));
        }
        form_.reset();
        ASSERT_TRUE(Errors().isEmpty()) << Errors().join(u'\n').toStdString();
    }

    QFile kept(QStringLiteral(SHOWN_VALUES_FILE));
    if (qEnvironmentVariableIsSet("VELTRANO_KEEP_SHOWN_VALUES")) {
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write(all.toUtf8());
        return;
    }
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(kept.readAll()).split(u'\n');
    const QStringList actual = all.split(u'\n');
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
}

}  // namespace
}  // namespace veltrano::testing
