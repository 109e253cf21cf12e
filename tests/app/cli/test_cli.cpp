#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

// The almanac copied into a folder of its own, so that the files beside it
// are the test's; run with the Italian zone rule and locale unless told otherwise.
class Cli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        program_ = dir_.filePath(QStringLiteral("veltrano-almanac"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANO_ALMANAC), program_));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANO_PLACES), dir_.filePath(QStringLiteral("luoghi.ini"))));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("TZ"), QStringLiteral("CET-1CEST,M3.5.0,M10.5.0/3"));
        env_.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
        env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    }

    Result Run(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(program_, arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        Result result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    void WriteSettings(const QByteArray& bytes) const
    {
        QFile file(dir_.filePath(QStringLiteral("veltrano.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QJsonObject Json(const Result& result)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
        return document.object();
    }

    QTemporaryDir dir_;
    QString program_;
    QProcessEnvironment env_;
};

const QStringList Day = {QStringLiteral("--date"), QStringLiteral("2024-01-11")};

TEST_F(Cli, PrintsTheDayWithTheWindowsCaptions)
{
    const Result r = Run(Day);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QString());
    const QString expected = QString::fromUtf8(
        "Almanacco del 11 gennaio 2024\n"
        "Latitudine +41:48:00 N, longitudine +12:36:00 E\n"
        "\n"
        "Calendario\n"
        "  Luna\n"
        "    Illuminazione:        0,5%\n"
        "    Fase:                 Luna nuova\n"
        "    Età lunare:           29,0 giorni\n"
        "    Luna nuova:           11/01/24  11:58\n"
        "    Primo quarto:         18/01/24  03:53\n"
        "    Luna piena:           25/01/24  17:55\n"
        "    Ultimo quarto:        02/02/24  23:19\n"
        "    Alba:                 07:59:52\n"
        "    Culmine:              12:18:18\n"
        "    Tramonto:             16:43:23\n"
        "    Apogeo:               29/01/24  08:15\n"
        "  Sole\n"
        "    Alba:                 07:36:13\n"
        "    Culmine:              12:17:17\n"
        "    Tramonto:             16:58:38\n"
        "    Durata giorno:        9h 22m\n"
        "    Ora magica diurna:    46,8 m\n"
        "    Durata notte:         14h 37m\n"
        "    Ora magica notturna:  73,1 m\n"
        "    Perielio:             03/01/25  11:56\n"
        "\n"
        "Stagioni\n"
        "  Equinozio di Primavera:  20 marzo 2024  03:07\n"
        "  Solstizio d'Estate:      20 giugno 2024  20:52\n"
        "  Equinozio d'Autunno:     22 settembre 2024  12:44\n"
        "  Solstizio d'Inverno:     21 dicembre 2024  09:21\n");
    EXPECT_EQ(r.out, expected);
}

TEST_F(Cli, AddsTheWeeksPlanetaryHoursAndCorrespondences)
{
    const Result r = Run(Day + QStringList{QStringLiteral("--week")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "\nPianeti\n      Lunedi 8        Martedi 9       Mercoledi 10    GIOVEDI 11      Venerdi 12 ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n   1  07:36 Luna      07:36 Marte ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n  24  06:23 Giove ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "\nProprieta\n           Lunedi   Martedi  Mercoledi  GIOVEDI  Venerdi  Sabato   Domenica\n"
        "  Pianeta  Luna     Marte    Mercurio   Giove    Venere   Saturno  Sole\n")));
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("  Colore   Bianco   Rosso    Porpora    Blu      Verde    Nero     Giallo\n")));
}

TEST_F(Cli, TakesTheSavedTextsAndThenThePlaceAndThenTheOptions)
{
    WriteSettings("+45:28:01\r\n+09:11:24\r\n");
    EXPECT_TRUE(Run(Day).out.contains(QStringLiteral("Latitudine +45:28:01 N, longitudine +09:11:24 E\n")));
    EXPECT_TRUE(Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("roma")})
                    .out.contains(QStringLiteral("Latitudine +41:53:31 N, longitudine +12:30:41 E\n")));
    EXPECT_TRUE(Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("Reggio Emilia")})
                    .out.contains(QStringLiteral("Latitudine +44:41:54 N")));
    const Result southern = Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("Roma"),
                                                  QStringLiteral("--lat"), QStringLiteral("-33:52:04")});
    EXPECT_EQ(southern.exitCode, 0);
    EXPECT_TRUE(southern.out.contains(QStringLiteral("Latitudine -33:52:04 N, longitudine +12:30:41 E\n")));
}

TEST_F(Cli, FollowsTheLocaleAndTheZone)
{
    env_.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
    const Result r = Run(Day);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("    Illuminazione:        0.5%\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("    Alba:                 06:36:13\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Solstizio d'Inverno:     21 December 2024  09:21\n")));
}

TEST_F(Cli, PrintsOneJsonObject)
{
    const QJsonObject json = Json(Run(Day + QStringList{QStringLiteral("--json"), QStringLiteral("--week")}));
    EXPECT_EQ(json[QStringLiteral("date")].toString(), QStringLiteral("2024-01-11"));
    EXPECT_FALSE(json.contains(QStringLiteral("error")));
    const QJsonObject labels = json[QStringLiteral("labels")].toObject();
    EXPECT_EQ(labels.size(), 27);
    EXPECT_EQ(labels[QStringLiteral("albas")].toString(), QStringLiteral("07:36:13"));
    EXPECT_EQ(labels[QStringLiteral("inverno1")].toString(), QStringLiteral("21 dicembre 2024  09:21"));
    const QJsonObject albas = json[QStringLiteral("instants")].toObject()[QStringLiteral("albas")].toObject();
    EXPECT_TRUE(albas[QStringLiteral("utc")].toString().startsWith(QStringLiteral("2024-01-11T06:36:13.")));
    EXPECT_TRUE(albas[QStringLiteral("utc")].toString().endsWith(u'Z'));
    EXPECT_TRUE(albas[QStringLiteral("local")].toString().startsWith(QStringLiteral("2024-01-11T07:36:13.")));
    EXPECT_TRUE(albas[QStringLiteral("local")].toString().endsWith(QStringLiteral("+01:00")));
    const QJsonObject estate = json[QStringLiteral("instants")].toObject()[QStringLiteral("estate")].toObject();
    EXPECT_TRUE(estate[QStringLiteral("local")].toString().endsWith(QStringLiteral("+02:00")));
    const QJsonObject shared = json[QStringLiteral("shared")].toObject();
    EXPECT_EQ(shared[QStringLiteral("FirstHourStart")].toObject()[QStringLiteral("hour")].toInt(), 7);
    EXPECT_EQ(shared[QStringLiteral("FirstHourStart")].toObject()[QStringLiteral("minute")].toInt(), 36);
    EXPECT_DOUBLE_EQ(shared[QStringLiteral("DayHourMinutes")].toDouble(), 562.0 / 12);
    EXPECT_DOUBLE_EQ(shared[QStringLiteral("NightHourMinutes")].toDouble(), 877.0 / 12);
    const QJsonObject site = json[QStringLiteral("site")].toObject();
    EXPECT_DOUBLE_EQ(site[QStringLiteral("SiteLongitude")].toDouble(), 347.4);
    const QJsonArray hours = json[QStringLiteral("week")].toObject()[QStringLiteral("Pianeti")].toArray();
    ASSERT_EQ(hours.size(), 25);
    EXPECT_EQ(hours[0].toArray()[4].toString(), QStringLiteral("GIOVEDI 11"));
    EXPECT_EQ(hours[1].toArray()[1].toString(), QStringLiteral("07:36 Luna"));
    const QJsonArray properties = json[QStringLiteral("week")].toObject()[QStringLiteral("Proprieta")].toArray();
    ASSERT_EQ(properties.size(), 4);
    EXPECT_EQ(properties[3].toArray()[7].toString(), QStringLiteral("Giallo"));
}

// At 78° N in June the Sun does not set.
const QStringList Polar = {QStringLiteral("--date"), QStringLiteral("2024-06-21"),
                           QStringLiteral("--lat"), QStringLiteral("+78:00:00"),
                           QStringLiteral("--lon"), QStringLiteral("+15:00:00")};

TEST_F(Cli, AFailurePrintsWhatWasComputedAndTheMessage)
{
    const Result r = Run(Polar + QStringList{QStringLiteral("--week")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("No rises or sets calculable.\n"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("    Luna piena:           22/06/24  01:09\n")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Sole")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Stagioni")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("Pianeti")));
}

TEST_F(Cli, AFailureInJsonCarriesTheErrorAndNoNumberThatWasNotComputed)
{
    const Result r = Run(Polar + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(r.out.contains(QRegularExpression(QStringLiteral("\\b(nan|inf|infinity|null)\\b"),
                                                   QRegularExpression::CaseInsensitiveOption)));
    const QJsonObject json = Json(r);
    EXPECT_EQ(json[QStringLiteral("error")].toString(), QStringLiteral("No rises or sets calculable."));
    EXPECT_EQ(json[QStringLiteral("labels")].toObject().size(), 7);
    EXPECT_TRUE(json[QStringLiteral("shared")].toObject().isEmpty());
}

TEST_F(Cli, ABadSavedAngleIsAFailure)
{
    WriteSettings("abc\r\n+12:36:00\r\n");
    const Result r = Run(Day);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, QStringLiteral("'abc' is not a valid integer value.\n"));
}

struct BadArgumentCase {
    QStringList arguments;
    const char* message;
};

TEST_F(Cli, ABadArgumentGetsAClearMessageAndStatusTwo)
{
    const BadArgumentCase cases[] = {
        {{QStringLiteral("--date"), QStringLiteral("2024-02-30")}, "--date: '2024-02-30' is not a date"},
        {{QStringLiteral("--date"), QStringLiteral("11/01/2024")}, "--date: '11/01/2024' is not a date"},
        {{QStringLiteral("--lat"), QStringLiteral("41.5")}, "--lat: '41.5' is not a valid integer value."},
        {{QStringLiteral("--lon"), QStringLiteral("+12:3x:00")}, "--lon: '3x' is not a valid integer value."},
        {{QStringLiteral("--place"), QStringLiteral("Atlantide")}, "--place: 'Atlantide' is not in the list"},
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'."},
        {{QStringLiteral("oggi")}, "unexpected argument 'oggi'"},
    };
    for (const BadArgumentCase& c : cases) {
        const Result r = Run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("veltrano-almanac: ") + QString::fromUtf8(c.message)))
            << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
}

TEST_F(Cli, APlaceNeedsTheListOfPlaces)
{
    QFile::remove(dir_.filePath(QStringLiteral("luoghi.ini")));
    const Result r = Run({QStringLiteral("--place"), QStringLiteral("Roma")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--place: there is no list of places")));
}

TEST_F(Cli, HelpAndVersion)
{
    const Result help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--date", "--lat", "--lon", "--place", "--week", "--json"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    const Result version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("veltrano-almanac 1.0.0\n"));
}

TEST_F(Cli, WithoutADateTellsToday)
{
    const Result r = Run({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Almanacco del ")));
}

// Before 1900 the Sun rises in the morning and sets in the evening, as after.
TEST_F(Cli, ADayBefore1900ShowsItsOwnTimes)
{
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    const QJsonObject json = Json(Run({QStringLiteral("--date"), QStringLiteral("1899-06-21"), QStringLiteral("--json")}));
    const QJsonObject labels = json[QStringLiteral("labels")].toObject();
    EXPECT_TRUE(labels[QStringLiteral("albas")].toString().startsWith(QStringLiteral("03:")));
    EXPECT_TRUE(labels[QStringLiteral("tramontos")].toString().startsWith(QStringLiteral("18:")));
    EXPECT_EQ(labels[QStringLiteral("DurataGiorno")].toString(), QStringLiteral("15h 13m"));
    const QJsonObject albas = json[QStringLiteral("instants")].toObject()[QStringLiteral("albas")].toObject();
    EXPECT_TRUE(albas[QStringLiteral("utc")].toString().startsWith(QStringLiteral("1899-06-21T03:")));
}

// The days offered are those whose almanac can be computed, and --help says so.
TEST_F(Cli, TakesTheDaysTheAlmanacCanCompute)
{
    for (const char* day : {"0001-01-01", "9999-03-20"}) {
        const Result r = Run({QStringLiteral("--date"), QLatin1String(day), QStringLiteral("--week")});
        EXPECT_EQ(r.exitCode, 0) << day << r.err.toStdString();
    }
    const Result late = Run({QStringLiteral("--date"), QStringLiteral("9999-03-21")});
    EXPECT_EQ(late.exitCode, 2);
    EXPECT_TRUE(late.err.startsWith(QStringLiteral(
        "veltrano-almanac: --date: 9999-03-21 is outside the days the almanac can compute "
        "(0001-01-01 to 9999-03-20)")))
        << late.err.toStdString();
    EXPECT_EQ(late.out, QString());
    EXPECT_TRUE(Run({QStringLiteral("--help")}).out.contains(QStringLiteral("0001-01-01 to 9999-03-20")));
}

// A zone that cannot be read (a folder, a device, a rule beyond POSIX's
// limits) gives universal time, at once.
TEST_F(Cli, AnUnreadableZoneGivesUniversalTime)
{
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
    const QString universal = Json(Run(Day + QStringList{QStringLiteral("--json")}))[QStringLiteral("labels")]
                                  .toObject()[QStringLiteral("albas")]
                                  .toString();
    EXPECT_EQ(universal, QStringLiteral("06:36:13"));
    for (const char* tz : {"Europe", "/", "/dev/zero", "<+99>-999:59:59"}) {
        env_.insert(QStringLiteral("TZ"), QLatin1String(tz));
        const Result r = Run(Day + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << tz << r.err.toStdString();
        EXPECT_EQ(Json(r)[QStringLiteral("labels")].toObject()[QStringLiteral("albas")].toString(), universal) << tz;
    }
}

}  // namespace
