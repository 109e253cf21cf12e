/*
 * Runs the almanac as a separate process and checks what a user or a script receives: the exit
 * code, standard output and standard error. The Cli fixture gives each test its own folder with a
 * copy of the program and its list of places, and an environment that the test may alter before it
 * calls Run. Run packs the outcome into a Result, which is compared as text or parsed by Json. In
 * these tests status 0 means an almanac was printed, 1 a stored file with a bad line, and 2
 * arguments that cannot be served. Expected times hold for the zone set in env_, so a change of TZ
 * shifts them.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct Result {
    // Remains -1 for a run that crashed or was killed, so that it cannot be mistaken for the 0, 1
    // or 2 the tests expect.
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
        // A failed ASSERT in SetUp makes GoogleTest skip the test's body, so no test runs with a
        // half-prepared folder.
        ASSERT_TRUE(dir_.isValid());
        program_ = dir_.filePath(QStringLiteral("veltrano-almanac"));
        // VELTRANO_ALMANAC and VELTRANO_PLACES are macros that must expand to string literals, as
        // QStringLiteral accepts nothing else. QFile::copy takes over the permissions too, so the
        // copy can be executed.
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANO_ALMANAC), program_));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELTRANO_PLACES), dir_.filePath(QStringLiteral("luoghi.ini"))));
        // Starts from the surrounding environment, and the inserts that follow replace the values
        // that would change the output. They have to come after this assignment, which overwrites
        // the whole of env_.
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Rome"));  // a computer in Rome
        env_.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
        env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
        // A copy without its list reads the user's data folder: keep it the test's.
        env_.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("user-data")));
    }

    // A run that has not ended within the limit is killed and fails.
    Result Run(const QStringList& arguments, int limitMs = 120000) const
    {
        // The process is local to the call and reads program_ and env_ at this moment, so a test
        // can change either between two runs.
        QProcess process;
        process.setProcessEnvironment(env_);
        process.start(program_, arguments);
        if (!process.waitForFinished(limitMs)) {
            // ADD_FAILURE records the failure and carries on. An ASSERT could not be used here,
            // because it returns without a value and this function has to return a Result.
            ADD_FAILURE() << "still running after " << limitMs << " ms: "
                          << arguments.join(u' ').toStdString();
            process.kill();
            // Waits for the killed process to be gone, so that the output read below is complete
            // and no running process is left when the QProcess is destroyed.
            process.waitForFinished();
        }
        Result result;
        // QProcess gives a meaningful exit code only after a normal exit; a crash or the kill
        // above is turned into -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // Puts veltrano.ini beside the program with exactly these bytes: the file is not opened in
    // text mode, so the tests write their \r\n themselves. The file closes when the function
    // returns, before the next Run can read it. A failed ASSERT leaves this helper only, and the
    // test goes on.
    void WriteSettings(const QByteArray& bytes) const
    {
        QFile file(dir_.filePath(QStringLiteral("veltrano.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Parses standard output as one JSON object. Output that is not JSON fails the test without
    // stopping it, and the result is then an empty object; an array gives an empty object too. A
    // key that is absent reads as undefined, which isNull() does not accept, so the isNull()
    // checks in the tests also prove that the key is there with the value null.
    static QJsonObject Json(const Result& result)
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
        return document.object();
    }

    // Removed with everything in it when the fixture goes, including the settings, folders and
    // pipes a test has made.
    QTemporaryDir dir_;
    // Path of the copy that Run starts. A test that moves the program has to set this to the new
    // place.
    QString program_;
    QProcessEnvironment env_;
};

// A Thursday, and the day of a new moon. Its week runs from Monday 8 to Sunday 14 January, so
// Thursday is index 3 in the week's array. Many expected values below belong to this date.
const QStringList Day = {QStringLiteral("--date"), QStringLiteral("2024-01-11")};

// Compares the whole report, so a change to a caption, a blank line or the width of a column shows
// up here. No site is given and no settings are saved, so the coordinates are the program's own
// defaults.
TEST_F(Cli, PrintsTheDayWithTheWindowsCaptions)
{
    const Result r = Run(Day);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, QString());
    // The lengths follow from times cut to the minute. From 07:36 to 16:58 is 9h 22m, or 562
    // minutes, and a twelfth of that is 46,8. The night of 14h 37m is 877 minutes, and a twelfth
    // is 73,1. Together they make 23h 59m, because the next sunrise comes at 07:35.
    const QString expected = QString::fromUtf8(
        "Almanacco del 11 gennaio 2024\n"
        "Latitudine 41:48:00 N, longitudine 12:36:00 E\n"
        "\n"
        "Calendario\n"
        "  Luna\n"
        "    Illuminazione:         0,5%\n"
        "    Fase:                  Luna nuova\n"
        "    Età lunare:            29,0 giorni\n"
        "    Luna nuova:            11/01/24  12:57\n"
        "    Primo quarto:          18/01/24  04:52\n"
        "    Luna piena:            25/01/24  18:54\n"
        "    Ultimo quarto:         03/02/24  00:18\n"
        "    Alba:                  07:58:38\n"
        "    Culmine:               12:19:05\n"
        "    Tramonto:              16:43:49\n"
        "    Apogeo:                29/01/24  09:13\n"
        "  Sole\n"
        "    Alba:                  07:36:13\n"
        "    Culmine:               12:17:18\n"
        "    Tramonto:              16:58:38\n"
        "    Alba civile:           07:05:12\n"
        "    Alba nautica:          06:30:37\n"
        "    Alba astronomica:      05:57:05\n"
        "    Tramonto civile:       17:29:39\n"
        "    Tramonto nautico:      18:04:15\n"
        "    Tramonto astronomico:  18:37:47\n"
        "    Durata giorno:         9h 22m\n"
        "    Ora magica diurna:     46,8 m\n"
        "    Durata notte:          14h 37m\n"
        "    Ora magica notturna:   73,1 m\n"
        "    Perielio:              04/01/25  14:27\n"
        "\n"
        "Stagioni\n"
        "  Equinozio di Primavera:  20 marzo 2024  04:06\n"
        "  Solstizio d'Estate:      20 giugno 2024  22:50\n"
        "  Equinozio d'Autunno:     22 settembre 2024  14:43\n"
        "  Solstizio d'Inverno:     21 dicembre 2024  10:20\n");
    EXPECT_EQ(r.out, expected);
}

// Looks for pieces of the two tables that --week adds. The leading newline in a pattern ties it to
// the start of a row, and the capitals of GIOVEDI mark the day that was asked for.
TEST_F(Cli, AddsTheWeeksPlanetaryHoursAndCorrespondences)
{
    const Result r = Run(Day + QStringList{QStringLiteral("--week")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        "\nPianeti\n      Lunedi 8        Martedi 9       Mercoledi 10    GIOVEDI 11      Venerdi 12 ")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n   1  07:36 Luna      07:36 Marte ")));
    // Monday's first hour belongs to Luna, and the planets follow in the order Saturno, Giove,
    // Marte, Sole, Venere, Mercurio, Luna. Hour 24 is 23 steps on, and 23 leaves 2 after division
    // by 7, so two steps past Luna lead to Giove.
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n  24  06:23 Giove ")));
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(
        "\nProprietà\n           Lunedi   Martedi  Mercoledi  GIOVEDI  Venerdi  Sabato   Domenica\n"
        "  Pianeta  Luna     Marte    Mercurio   Giove    Venere   Saturno  Sole\n")));
    // The check on the end of the output also proves that the table of correspondences comes last.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("  Colore   Bianco   Rosso    Porpora    Blu      Verde    Nero     Giallo\n")));
}

TEST_F(Cli, TakesTheSavedTextsAndThenThePlaceAndThenTheOptions)
{
    // The first line is the latitude and the second the longitude, each with its sign. The file
    // stays in place for the three runs that follow, so each of them also shows what overrides it.
    WriteSettings("+45:28:01\r\n+09:11:24\r\n");
    EXPECT_TRUE(Run(Day).out.contains(QStringLiteral("Latitudine 45:28:01 N, longitudine 09:11:24 E\n")));
    EXPECT_TRUE(Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("roma")})
                    .out.contains(QStringLiteral("Latitudine 41:53:31 N, longitudine 12:30:41 E\n")));
    // The place and both angles are given together, and the angles win. A negative latitude is
    // printed with S and a negative longitude with O, without the minus sign.
    const Result southern = Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("Roma"),
                                                  QStringLiteral("--lat"), QStringLiteral("-33:52:04"),
                                                  QStringLiteral("--lon"), QStringLiteral("-74:00:21")});
    EXPECT_EQ(southern.exitCode, 0);
    EXPECT_TRUE(southern.out.contains(QStringLiteral("Latitudine 33:52:04 S, longitudine 74:00:21 O\n")));
}

// Names as people type them: any case, an ordinary space for the list's
// no-break space, accents typed or left out.
TEST_F(Cli, FindsAPlaceAsTyped)
{
    // Both fields hold UTF-8. The ø of Tromsø has no decomposition into a letter and an accent in
    // Unicode, so stripping accents alone would not let "tromso" find it. An underscore is
    // accepted for the space as well.
    const struct {
        const char* typed;
        const char* latitude;
    } cases[] = {
        {"Reggio Emilia", "44:41:54 N"},   {"reggio_emilia", "44:41:54 N"},
        {"Forlì", "44:13:18 N"},           {"FORLI", "44:13:18 N"},
        {"città del vaticano", "41:54:10 N"}, {"Citta del Vaticano", "41:54:10 N"},
        {"Tromsø", "69:38:56 N"},          {"tromso", "69:38:56 N"},
        {"Addis Abeba", "09:01:30 N"},
    };
    // The checks in the loop are EXPECTs that print the typed name, so one name that is not found
    // does not hide the others.
    for (const auto& c : cases) {
        const Result r = Run({QStringLiteral("--date"), QStringLiteral("2024-03-01"), QStringLiteral("--place"),
                              QString::fromUtf8(c.typed)});
        EXPECT_EQ(r.exitCode, 0) << c.typed << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("Latitudine ") + QString::fromUtf8(c.latitude)))
            << c.typed;
    }
}

// The captions stay Italian under the C locale, while the decimal sign becomes a point and the
// month's name turns English. In universal time the winter clock is one hour behind Rome's:
// sunrise moves from 07:36:13 to 06:36:13, and the December solstice from 10:20 to 09:20.
TEST_F(Cli, FollowsTheLocaleAndTheZone)
{
    env_.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // LC_ALL outranks LANG and SetUp has set both, so changing LANG alone would leave the Italian
    // locale in force.
    env_.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
    const Result r = Run(Day);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("    Illuminazione:         0.5%\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("    Alba:                  06:36:13\n")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Solstizio d'Inverno:     21 December 2024  09:20\n")));
}

// Goes through one day's object. Values come as plain numbers or ISO instants for programs, and
// beside many of them stands the text that the report prints.
TEST_F(Cli, PrintsOneJsonObjectThatExplainsItself)
{
    const QJsonObject json = Json(Run(Day + QStringList{QStringLiteral("--json"), QStringLiteral("--week")}));
    EXPECT_EQ(json[QStringLiteral("schema_version")].toInt(), 1);
    EXPECT_EQ(json[QStringLiteral("date")].toString(), QStringLiteral("2024-01-11"));
    EXPECT_FALSE(json.contains(QStringLiteral("error")));
    const QJsonObject moon = json[QStringLiteral("moon")].toObject();
    // The number keeps more digits than its text, which rounds to 0,5% and follows the locale's
    // comma.
    EXPECT_NEAR(moon[QStringLiteral("illumination")][QStringLiteral("percent")].toDouble(), 0.54, 0.01);
    EXPECT_EQ(moon[QStringLiteral("illumination")][QStringLiteral("text")].toString(), QStringLiteral("0,5%"));
    EXPECT_EQ(moon[QStringLiteral("phase")].toString(), QStringLiteral("Luna nuova"));
    // Agrees with the illumination: at 170 degrees the lit part is (1 + cos 170°) / 2, about 0.76
    // percent, so 0.54 percent needs an angle beyond that.
    EXPECT_LT(moon[QStringLiteral("phase_angle")].toDouble(), -170);
    const QJsonObject sun = json[QStringLiteral("sun")].toObject();
    const QJsonObject rise = sun[QStringLiteral("rise")].toObject();
    EXPECT_EQ(rise[QStringLiteral("text")].toString(), QStringLiteral("07:36:13"));
    // The comparison stops at the dot, which leaves the fraction of the second open.
    EXPECT_TRUE(rise[QStringLiteral("utc")].toString().startsWith(QStringLiteral("2024-01-11T06:36:13.")));
    EXPECT_TRUE(rise[QStringLiteral("utc")].toString().endsWith(u'Z'));
    EXPECT_TRUE(rise[QStringLiteral("local")].toString().startsWith(QStringLiteral("2024-01-11T07:36:13.")));
    EXPECT_TRUE(rise[QStringLiteral("local")].toString().endsWith(QStringLiteral("+01:00")));
    // Whole minutes between the cut times 07:36 and 16:58. The full times, 07:36:13 and 16:58:38,
    // are 25 seconds further apart.
    EXPECT_EQ(sun[QStringLiteral("day_length")][QStringLiteral("minutes")].toDouble(), 562);
    EXPECT_EQ(sun[QStringLiteral("day_length")][QStringLiteral("text")].toString(), QStringLiteral("9h 22m"));
    EXPECT_DOUBLE_EQ(sun[QStringLiteral("night_hour_length")][QStringLiteral("minutes")].toDouble(), 877.0 / 12);

    // The zone's clock as the window shows it, the instant as computed in dynamical time,
    // and the real instant a minute or so earlier.
    const QJsonObject newMoon = json[QStringLiteral("next_phases")][QStringLiteral("new")].toObject();
    EXPECT_EQ(newMoon[QStringLiteral("text")].toString(), QStringLiteral("11/01/24  12:57"));
    // Subtracting the 69.2 seconds checked below from 11:58:28 gives 11:57:19, hence the 11:57 of
    // the utc value and the 12:57 of Rome's clock.
    EXPECT_TRUE(newMoon[QStringLiteral("computed")].toString().startsWith(QStringLiteral("2024-01-11T11:58:28")));
    EXPECT_TRUE(newMoon[QStringLiteral("utc")].toString().startsWith(QStringLiteral("2024-01-11T11:57:")));
    EXPECT_NEAR(newMoon[QStringLiteral("delta_t_seconds")].toDouble(), 69.2, 0.05);
    const QJsonObject seasons = json[QStringLiteral("seasons")].toObject();
    // QJsonObject returns its keys sorted by name, so the expected list is alphabetical and not in
    // the order of the year.
    EXPECT_EQ(seasons.keys(), (QStringList{QStringLiteral("december_solstice"), QStringLiteral("june_solstice"),
                                           QStringLiteral("march_equinox"), QStringLiteral("september_equinox")}));
    // The offset belongs to the date of the event and not to the date asked for: June has summer
    // time, although the day of the report is in January.
    EXPECT_TRUE(seasons[QStringLiteral("june_solstice")][QStringLiteral("local")].toString().endsWith(QStringLiteral("+02:00")));
    EXPECT_TRUE(json[QStringLiteral("perihelion")][QStringLiteral("text")].toString().startsWith(QStringLiteral("04/01/25")));

    const QJsonObject site = json[QStringLiteral("site")].toObject();
    // 12:36:00 is 12 + 36 / 60 = 12.6 degrees.
    EXPECT_DOUBLE_EQ(site[QStringLiteral("longitude")].toDouble(), 12.6);
    EXPECT_EQ(site[QStringLiteral("latitude_text")].toString(), QStringLiteral("+41:48:00"));
    const QJsonObject zone = json[QStringLiteral("time_zone")].toObject();
    EXPECT_EQ(zone[QStringLiteral("tz")].toString(), QStringLiteral("Europe/Rome"));
    EXPECT_EQ(zone[QStringLiteral("name")].toString(), QStringLiteral("Europe/Rome"));
    EXPECT_EQ(zone[QStringLiteral("source")].toString(), QStringLiteral("system"));  // no place of the list

    // The week as data: the grid's first hours and starts, Monday to Sunday.
    const QJsonArray week = json[QStringLiteral("week")].toArray();
    // Stops the test if the week has another length, since the indexes below count from Monday as
    // 0.
    ASSERT_EQ(week.size(), 7);
    const QJsonObject thursday = week[3].toObject();
    EXPECT_EQ(thursday[QStringLiteral("date")].toString(), QStringLiteral("2024-01-11"));
    EXPECT_EQ(thursday[QStringLiteral("weekday")].toString(), QStringLiteral("Giovedi"));
    EXPECT_EQ(thursday[QStringLiteral("ruler")].toString(), QStringLiteral("Giove"));
    const QJsonArray hours = thursday[QStringLiteral("hours")].toArray();
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours[0][QStringLiteral("planet")].toString(), QStringLiteral("Giove"));
    // The planetary hours start from the sunrise cut to the minute, so the 13 seconds of 07:36:13
    // are gone.
    EXPECT_EQ(hours[0][QStringLiteral("start")][QStringLiteral("local")].toString(),
              QStringLiteral("2024-01-11T07:36:00.000+01:00"));
    EXPECT_TRUE(hours[12][QStringLiteral("start")][QStringLiteral("local")].toString().startsWith(
        QStringLiteral("2024-01-11T16:58:00")));
    // Indexes 0 to 11 are the hours of the day. Index 12 is the first hour of the night and starts
    // at the sunset cut to the minute, 16:58.
    EXPECT_FALSE(hours[12][QStringLiteral("daytime")].toBool());
    // The last hour of Thursday ends exactly where Friday's first begins. The two instants are
    // compared as whole objects, so every form they are given in has to agree.
    EXPECT_EQ(hours[23][QStringLiteral("end")], week[4][QStringLiteral("hours")][0][QStringLiteral("start")]);
}

// The three days span 31 March 2024, when Rome goes over to summer time. Counting days as steps of
// 24 hours would show up here as a difference from the single runs.
TEST_F(Cli, ManyDaysAreTheSingleDaysOneAfterTheOther)
{
    const QStringList start = {QStringLiteral("--date"), QStringLiteral("2024-03-30")};
    QStringList texts;
    QJsonArray objects;
    for (const char* date : {"2024-03-30", "2024-03-31", "2024-04-01"}) {
        const QStringList one = {QStringLiteral("--date"), QString::fromLatin1(date), QStringLiteral("--week")};
        texts << Run(one).out;
        // The expected values come from the program itself, one run per date in each format, so
        // this test pins no times of its own.
        objects.append(Json(Run(one + QStringList{QStringLiteral("--json")})));
    }
    const QStringList many = start + QStringList{QStringLiteral("--days"), QStringLiteral("3"), QStringLiteral("--week")};
    // A day's text already ends with a newline, so joining with one more leaves a blank line
    // between two days.
    EXPECT_EQ(Run(many).out, texts.join(u'\n'));
    const Result json = Run(many + QStringList{QStringLiteral("--json")});
    // With several days the output is an array of the objects that single days print, so it is
    // parsed here directly; Json would return an empty object for it.
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).array(), objects);
}

// At 78° N in June the Sun does not set.
const QStringList Polar = {QStringLiteral("--date"), QStringLiteral("2024-06-21"),
                           QStringLiteral("--lat"), QStringLiteral("+78:00:00"),
                           QStringLiteral("--lon"), QStringLiteral("+15:00:00")};

// Needs the almanac that goes on past a missing rising or setting.
TEST_F(Cli, APolarDayShowsEveryValueThatExists)
{
    // A Sun that does not set is a result and not an error: the status is 0 and standard error
    // stays empty.
    const Result text = Run(Polar + QStringList{QStringLiteral("--week")});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.err, QString());
    EXPECT_TRUE(text.out.contains(QStringLiteral("    Luna piena:            22/06/24  03:07\n")));
    // At 78° N with the Sun about 23.4° north of the equator, its lowest point is 78 + 23.4 - 90,
    // about 11 degrees above the horizon. So there is no sunset, and none of the twilight depths
    // is reached either.
    EXPECT_TRUE(text.out.contains(QString::fromUtf8("    Tramonto:              — (sempre sopra l'orizzonte)\n")));
    // Nor does it go down to any twilight's depth.
    for (const auto& [twilight, depth] : {std::pair{"Alba civile:           ", 6}, {"Alba astronomica:      ", 18},
                                          {"Tramonto nautico:      ", 12}, {"Tramonto astronomico:  ", 18}})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8("    %1— (il Sole non scende a %2° sotto l'orizzonte)\n")
                                          .arg(QString::fromUtf8(twilight))
                                          .arg(depth)))
            << twilight;
    EXPECT_TRUE(text.out.contains(QStringLiteral("Solstizio d'Estate:")));
    // A day without planetary hours gets one line with the reason in place of its column of hours.
    EXPECT_TRUE(text.out.contains(QString::fromUtf8("\n  Venerdi 21: — (sempre sopra l'orizzonte)\n")));
    EXPECT_FALSE(text.out.contains(QStringLiteral("\n   1\n")));  // no row of empty hours

    // Tromsø in December: the polar night.
    const Result tromso = Run({QStringLiteral("--date"), QStringLiteral("2024-12-16"), QStringLiteral("--place"),
                               QString::fromUtf8("Tromsø")});
    EXPECT_EQ(tromso.exitCode, 0);
    EXPECT_TRUE(tromso.out.contains(QString::fromUtf8("    Alba:                  — (sempre sotto l'orizzonte)\n")));
    // The perihelion does not depend on the horizon, so it is still printed, with the value the
    // report for January 2024 shows.
    EXPECT_TRUE(tromso.out.contains(QStringLiteral("    Perielio:              04/01/25  14:27\n")));
    const Result now = Run({QStringLiteral("--now"), QStringLiteral("--at"), QStringLiteral("2024-12-16T12:00"),
                            QStringLiteral("--place"), QStringLiteral("tromso"), QStringLiteral("--json")});
    EXPECT_EQ(now.exitCode, 0);
    // The key is present with the value null, and "missing" beside it says why there is no hour to
    // name.
    EXPECT_TRUE(Json(now)[QStringLiteral("current")].isNull());
    EXPECT_EQ(Json(now)[QStringLiteral("missing")].toString(), QStringLiteral("always_below"));

    const Result json = Run(Polar + QStringList{QStringLiteral("--json"), QStringLiteral("--week")});
    EXPECT_EQ(json.exitCode, 0);
    const QJsonObject day = Json(json);
    EXPECT_FALSE(day.contains(QStringLiteral("error")));
    EXPECT_TRUE(day[QStringLiteral("sun")][QStringLiteral("set")].isNull());
    // The "missing" object uses the same key as the absent value, so a reader who meets a null
    // "set" finds the reason under "set". The twilights below follow the same pattern.
    EXPECT_EQ(day[QStringLiteral("sun")][QStringLiteral("missing")][QStringLiteral("set")].toString(),
              QStringLiteral("always_above"));
    const QJsonValue astronomical = day[QStringLiteral("sun")][QStringLiteral("twilight")][QStringLiteral("astronomical")];
    EXPECT_TRUE(astronomical[QStringLiteral("dusk")].isNull());
    EXPECT_EQ(astronomical[QStringLiteral("missing")][QStringLiteral("dusk")].toString(), QStringLiteral("always_above"));
    EXPECT_TRUE(day[QStringLiteral("seasons")][QStringLiteral("june_solstice")].isObject());
    // 21 June 2024 is a Friday, index 4. Its hours are null and not an empty array.
    EXPECT_TRUE(day[QStringLiteral("week")][4][QStringLiteral("hours")].isNull());
    // JSON has no form for a number that is not finite. The word boundaries let longer words that
    // merely contain "inf" pass.
    EXPECT_FALSE(json.out.contains(QRegularExpression(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                                      QRegularExpression::CaseInsensitiveOption)));
}

TEST_F(Cli, ABadSavedAngleNamesItsFileAndLine)
{
    WriteSettings("+41:48:00\r\nabc\r\n");
    const QString settings = QDir(dir_.path()).filePath(QStringLiteral("veltrano.ini"));
    const Result text = Run(Day);
    EXPECT_EQ(text.exitCode, 1);
    // Text mode reports program, file, line and message on standard error and prints nothing on
    // standard output, so no partial almanac comes before the error.
    EXPECT_EQ(text.err, QStringLiteral("veltrano-almanac: %1:2: 'abc' is not a valid integer value.\n").arg(settings));
    EXPECT_EQ(text.out, QString());
    const Result json = Run(Day + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(json.exitCode, 1);
    // In JSON the file and the line have fields of their own, and the message carries neither of
    // them.
    const QJsonObject error = Json(json)[QStringLiteral("error")].toObject();
    EXPECT_EQ(error[QStringLiteral("message")].toString(), QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(error[QStringLiteral("file")].toString(), settings);
    EXPECT_EQ(error[QStringLiteral("line")].toInt(), 2);
}

TEST_F(Cli, ABadPlaceLineNamesItsLine)
{
    QFile places(dir_.filePath(QStringLiteral("luoghi.ini")));
    ASSERT_TRUE(places.open(QIODevice::WriteOnly));
    // Replaces the copied list, since WriteOnly empties the file first. The valid first line makes
    // the line number checked below a 2.
    places.write("Roma +41:53:31,+12:30:41\r\nAtlantide +3x:00:00,+00:00:00\r\n");
    // Flushes the bytes to the disk. Without it the program could read an empty list, as the QFile
    // lives on until the end of the test.
    places.close();
    const Result r = Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("Atlantide"), QStringLiteral("--json")});
    EXPECT_EQ(r.exitCode, 1);
    // The error reaches standard error even with --json, and the object on standard output repeats
    // the line number.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("veltrano-almanac: ") + places.fileName() + QStringLiteral(":2: '3x'")))
        << r.err.toStdString();
    EXPECT_EQ(Json(r)[QStringLiteral("error")][QStringLiteral("line")].toInt(), 2);
}

// The hour now is the week grid's hour that holds the instant: from its start
// up to, not including, its end.
TEST_F(Cli, TellsTheHourInProgressAndTheNext)
{
    // The week grid printed by the program is the reference, and --now has to agree with it. The
    // instants asked for are taken from the grid too, so the boundaries are hit exactly.
    const QJsonArray week = Json(Run(Day + QStringList{QStringLiteral("--json"), QStringLiteral("--week")}))
                                [QStringLiteral("week")].toArray();
    const QJsonArray thursday = week[3][QStringLiteral("hours")].toArray();
    const QJsonArray friday = week[4][QStringLiteral("hours")].toArray();
    // Gives the start or the end of an hour as local time with its offset, a form that --at
    // accepts back.
    const auto at = [](const QJsonValue& hour, const char* bound) {
        return hour[QLatin1String(bound)][QStringLiteral("local")].toString();
    };
    const auto now = [&](const QString& instant) {
        const Result r = Run({QStringLiteral("--now"), QStringLiteral("--at"), instant, QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return Json(r);
    };
    // A day hour lasts 562 / 12 minutes, or 46m 50s, so Thursday's fourth starts at 07:36:00 + 3 ×
    // 46m 50s = 09:56:30. Changing ":30.000" to ":59.000" gives 09:56:59, which is inside it. The
    // hour at index 23 starts at 06:21:55 on the 12th: by the clock it is already Friday, but
    // until sunrise the hours are still Thursday's.
    const struct {
        QString instant;
        QJsonValue current;
        QJsonValue next;
    } cases[] = {
        {at(thursday[3], "start"), thursday[3], thursday[4]},                         // at its start
        {at(thursday[3], "start").replace(QStringLiteral(":30.000"), QStringLiteral(":59.000")), thursday[3], thursday[4]},  // inside
        {at(thursday[3], "end"), thursday[4], thursday[5]},                            // its end starts the next
        {at(thursday[23], "start"), thursday[23], friday[0]},                          // the last night hour
        {at(thursday[23], "end"), friday[0], friday[1]},                               // the next sunrise
    };
    for (const auto& c : cases) {
        const QJsonObject json = now(c.instant);
        // Both hours are compared field by field with the grid's, so a failure tells which field
        // differs.
        for (const auto& [key, expected] : {std::pair{"current", c.current}, std::pair{"next", c.next}}) {
            const QJsonObject hour = json[QLatin1String(key)].toObject();
            EXPECT_EQ(hour[QStringLiteral("number")], expected[QStringLiteral("number")]) << c.instant.toStdString() << key;
            EXPECT_EQ(hour[QStringLiteral("planet")], expected[QStringLiteral("planet")]) << c.instant.toStdString();
            EXPECT_EQ(hour[QStringLiteral("start")], expected[QStringLiteral("start")]) << c.instant.toStdString();
            EXPECT_EQ(hour[QStringLiteral("end")], expected[QStringLiteral("end")]) << c.instant.toStdString();
        }
    }
    // The same hour in universal time, and as text.
    EXPECT_EQ(now(QStringLiteral("2024-01-11T09:00:00Z"))[QStringLiteral("current")][QStringLiteral("number")].toInt(), 4);
    const Result text = Run({QStringLiteral("--now"), QStringLiteral("--at"), QStringLiteral("2024-01-11T10:00")});
    // From Giove, who rules Thursday's first hour, the order runs Marte, Sole, Venere, which makes
    // the fourth hour Venere's and the fifth Mercurio's.
    EXPECT_EQ(text.out, QString::fromUtf8(
        "Ora planetaria del 11 gennaio 2024 alle 10:00:00\n"
        "Latitudine 41:48:00 N, longitudine 12:36:00 E\n"
        "  Ora in corso:   Venere, 4ª ora diurna (4 di 24), dalle 09:56:30 alle 10:43:20\n"
        "  Ora seguente:   Mercurio, 5ª ora diurna (5 di 24), dalle 10:43:20 alle 11:30:10\n"));
}

struct BadArgumentCase {
    QStringList arguments;
    // Only the beginning of the expected message, after the program's name: the checks use
    // startsWith, so a case may leave out the tail.
    const char* message;
};

TEST_F(Cli, ABadArgumentGetsAClearMessageAndStatusTwo)
{
    // Several cases sit one step beyond a limit: -90:00:01 and +180:00:01 by a second, 90.0001 by
    // a fraction of a degree, 12:00:60 by one in the seconds. 2024-02-30 has the right form but
    // names no day. The instants at the end lack a computable day before or after them, which
    // --now needs; 0001-01-01T22:00Z is still 1 January on Rome's clock.
    const BadArgumentCase cases[] = {
        {{QStringLiteral("--date"), QStringLiteral("2024-02-30")}, "--date: '2024-02-30' is not a date"},
        {{QStringLiteral("--date"), QStringLiteral("11/01/2024")}, "--date: '11/01/2024' is not a date"},
        {{QStringLiteral("--lat"), QStringLiteral("41,5")}, "--lat: '41,5' is not a valid integer value."},
        {{QStringLiteral("--lat"), QStringLiteral("91:00:00")},
         "--lat: '91:00:00' is not a valid latitude: it runs from -90:00:00 to +90:00:00."},
        {{QStringLiteral("--lat"), QStringLiteral("-90:00:01")},
         "--lat: '-90:00:01' is not a valid latitude: it runs from -90:00:00 to +90:00:00."},
        {{QStringLiteral("--lat"), QStringLiteral("4500:00:00")},
         "--lat: '4500:00:00' is not a valid latitude: it runs from -90:00:00 to +90:00:00."},
        {{QStringLiteral("--lat"), QStringLiteral("45:61:00")},
         "--lat: '45:61:00' is not a valid latitude: minutes and seconds run from 0 to 59."},
        {{QStringLiteral("--lat"), QStringLiteral("90.0001")},
         "--lat: '90.0001' is not a valid latitude: it runs from -90:00:00 to +90:00:00."},
        {{QStringLiteral("--lon"), QStringLiteral("+180:00:01")},
         "--lon: '+180:00:01' is not a valid longitude: it runs from -180:00:00 to +180:00:00."},
        {{QStringLiteral("--lon"), QStringLiteral("-181.5")},
         "--lon: '-181.5' is not a valid longitude: it runs from -180:00:00 to +180:00:00."},
        {{QStringLiteral("--lon"), QStringLiteral("12:00:60")},
         "--lon: '12:00:60' is not a valid longitude: minutes and seconds run from 0 to 59."},
        {{QStringLiteral("--lon"), QStringLiteral("+12:3x:00")}, "--lon: '3x' is not a valid integer value."},
        {{QStringLiteral("--place"), QStringLiteral("Atlantide")}, "--place: 'Atlantide' is not in the list"},
        {{QStringLiteral("--bogus")}, "Unknown option 'bogus'."},
        {{QStringLiteral("oggi")}, "unexpected argument 'oggi'"},
        {{QStringLiteral("--days"), QStringLiteral("0")}, "--days: '0' is not a number of days"},
        {{QStringLiteral("--json"), QStringLiteral("--ics")}, "--json and --ics exclude each other"},
        {{QStringLiteral("--now"), QStringLiteral("--days"), QStringLiteral("2")}, "--now takes no --days"},
        {{QStringLiteral("--json"), QStringLiteral("--ics-twilight")}, "--json and --ics exclude each other"},
        {{QStringLiteral("--at"), QStringLiteral("2024-01-11 25:00")}, "--at: '2024-01-11 25:00' is not an instant"},
        {{QStringLiteral("--now"), QStringLiteral("--at"), QStringLiteral("0001-01-01T00:00")},
         "--at: '0001-01-01T00:00' is outside the instants the almanac can compute "
         "(local dates 0001-01-02 to 9999-03-19)"},
        {{QStringLiteral("--at"), QStringLiteral("0001-01-01T22:00Z")}, "--at: '0001-01-01T22:00Z' is outside"},
        {{QStringLiteral("--at"), QStringLiteral("9999-03-20T00:00")}, "--at: '9999-03-20T00:00' is outside"},
        {{QStringLiteral("--at"), QStringLiteral("9999-12-31T23:59:59Z")}, "--at: '9999-12-31T23:59:59Z' is outside"},
    };
    for (const BadArgumentCase& c : cases) {
        const Result r = Run(c.arguments);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("veltrano-almanac: ") + QString::fromUtf8(c.message)))
            << r.err.toStdString();
        // The hint comes after the message, so a user who has mistyped an option is pointed to the
        // list of options.
        EXPECT_TRUE(r.err.endsWith(QStringLiteral("Try 'veltrano-almanac --help' for the options.\n")));
        // A case that itself contains --json prints its error object on standard output, so the
        // check for silence is limited to the rest.
        if (!c.arguments.contains(QStringLiteral("--json"))) {
            EXPECT_EQ(r.out, QString()) << c.message;
        }

        // With --json the same message, as the error object.
        const Result json = Run(c.arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(json.exitCode, 2) << c.message;
        const QJsonObject object = Json(json);
        EXPECT_EQ(object[QStringLiteral("schema_version")].toInt(), 1) << c.message;
        EXPECT_TRUE(object[QStringLiteral("error")][QStringLiteral("message")].toString().startsWith(
            QString::fromUtf8(c.message)))
            << json.out.toStdString();
        // --json adds the object on standard output and leaves standard error as it was, so a
        // script may read either.
        EXPECT_EQ(json.err, r.err) << c.message;
    }
}

// Scripts write decimal degrees: the site takes the value exactly and the
// site line shows it to the second.
TEST_F(Cli, TakesDecimalDegrees)
{
    // 0.9857 of a degree is 59.142 minutes, and 0.142 of a minute is 8.52 seconds, which rounds to
    // 9: hence 73:59:09. The minus sign becomes the O for west.
    const Result text = Run(Day + QStringList{QStringLiteral("--lat"), QStringLiteral("45.5"), QStringLiteral("--lon"),
                                              QStringLiteral("-73.9857")});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("\nLatitudine 45:30:00 N, longitudine 73:59:09 O\n"))) << text.out.toStdString();

    const QJsonObject site = Json(Run(Day + QStringList{QStringLiteral("--lat"), QStringLiteral("-0.25"),
                                                        QStringLiteral("--lon"), QStringLiteral("-73.9857"),
                                                        QStringLiteral("--json")}))[QStringLiteral("site")].toObject();
    // With -0.25 the whole degrees are 0, so the sign has to survive apart from them. The
    // comparison is exact on purpose, because a detour through whole seconds would change
    // -73.9857.
    EXPECT_EQ(site[QStringLiteral("latitude")].toDouble(), -0.25);
    EXPECT_EQ(site[QStringLiteral("longitude")].toDouble(), -73.9857);
    EXPECT_EQ(site[QStringLiteral("longitude_text")].toString(), QStringLiteral("-73.9857"));

    // The same place in either form, signed or not, gives the same almanac.
    const QStringList sexagesimal = {QStringLiteral("--lat"), QStringLiteral("+45:30:00"), QStringLiteral("--lon"),
                                     QStringLiteral("-73:59:06")};
    // The two forms are equal: 59 / 60 + 6 / 3600 = 0.98333 + 0.00167 = 0.985. Here the report is
    // compared in full, week included.
    const QStringList decimal = {QStringLiteral("--lat"), QStringLiteral("45.5"), QStringLiteral("--lon"),
                                 QStringLiteral("-73.985")};
    EXPECT_EQ(Run(Day + QStringList{QStringLiteral("--week")} + decimal).out,
              Run(Day + QStringList{QStringLiteral("--week")} + sexagesimal).out);
    // The limits themselves are allowed, with and without a sign and with further zeros. The last
    // check does the same for the longitude at -180.
    for (const char* edge : {"90.0", "-90.0", "+90.000"}) {
        const Result r = Run(Day + QStringList{QStringLiteral("--lat"), QLatin1String(edge)});
        EXPECT_EQ(r.exitCode, 0) << edge << r.err.toStdString();
    }
    EXPECT_EQ(Run(Day + QStringList{QStringLiteral("--lon"), QStringLiteral("-180.0")}).exitCode, 0);
}

// --now takes the instants whose hours, and the day's before and after, the
// almanac computes.
TEST_F(Cli, TakesTheInstantsWhoseHoursTheAlmanacComputes)
{
    // In universal time the local date is the date as written, so the instants with and without Z
    // fall on the same edges of the range.
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
    // The range is one day narrower at both ends than that of --date, which runs from 0001-01-01
    // to 9999-03-20, since the hours of the neighbouring days are needed as well.
    for (const char* instant : {"0001-01-02T00:00", "0001-01-02T12:00", "9999-03-19T23:59:59", "9999-03-19T12:00Z"}) {
        const Result r = Run({QStringLiteral("--now"), QStringLiteral("--at"), QLatin1String(instant), QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << instant << r.err.toStdString();
        EXPECT_TRUE(Json(r)[QStringLiteral("current")].isObject()) << instant;
    }
}

TEST_F(Cli, APlaceNeedsTheListOfPlaces)
{
    // XDG_DATA_HOME points into the test's folder, where no list has been put, so the program
    // cannot find one there instead. The status is 2, as for a bad argument, and not the 1 of a
    // damaged list.
    QFile::remove(dir_.filePath(QStringLiteral("luoghi.ini")));
    const Result r = Run({QStringLiteral("--place"), QStringLiteral("Roma")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--place: there is no list of places")));
}

TEST_F(Cli, HelpAndVersion)
{
    // Qt's help-all prints the same options: nothing of Qt's applies here.
    EXPECT_EQ(Run({QStringLiteral("--help-all")}).out, Run({QStringLiteral("--help")}).out);
    const Result help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Asks only that each option is named somewhere in the help, so its layout and wording may
    // change freely.
    for (const char* option : {"--date", "--days", "--lat", "--lon", "--place", "--week", "--json", "--ics",
                               "--ics-sun", "--ics-twilight", "--ics-hours", "--now", "--at"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    // The help is built from the state of the run: it shows the default site, the present value of
    // TZ, and the path of the settings even though that file has not been written.
    EXPECT_TRUE(help.out.contains(QStringLiteral("Rome (+41:48:00, +12:36:00)")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("TZ, now 'Europe/Rome'")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("saved (%1)").arg(QDir(dir_.path()).filePath(QStringLiteral("veltrano.ini")))))
        << help.out.toStdString();
    const Result version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // Compared in full with the newline, so a new version number has to be entered here as well.
    EXPECT_EQ(version.out, QStringLiteral("veltrano-almanac 1.0.0\n"));
}

TEST_F(Cli, WithoutADateTellsToday)
{
    // The result depends on the day the test is run, so only the fixed start of the heading can be
    // checked.
    const Result r = Run({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Almanacco del ")));
}

// Before 1900 the Sun rises in the morning and sets in the evening, as after.
TEST_F(Cli, ADayBefore1900ShowsItsOwnTimes)
{
    // The times are expected in universal time. At 12.6° E the Sun is highest about 11:11, and
    // half of 15h 13m to either side of it gives roughly 03:35 and 18:48, hence the "03:" and
    // "18:" below.
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    const QJsonObject json = Json(Run({QStringLiteral("--date"), QStringLiteral("1899-06-21"), QStringLiteral("--json")}));
    const QJsonObject sun = json[QStringLiteral("sun")].toObject();
    const QJsonObject rise = sun[QStringLiteral("rise")].toObject();
    EXPECT_TRUE(rise[QStringLiteral("text")].toString().startsWith(QStringLiteral("03:")));
    EXPECT_TRUE(rise[QStringLiteral("utc")].toString().startsWith(QStringLiteral("1899-06-21T03:")));
    EXPECT_TRUE(sun[QStringLiteral("set")].toObject()[QStringLiteral("text")].toString().startsWith(QStringLiteral("18:")));
    EXPECT_EQ(sun[QStringLiteral("day_length")].toObject()[QStringLiteral("text")].toString(), QStringLiteral("15h 13m"));
}

// The days offered are those whose almanac can be computed, and --help says so.
TEST_F(Cli, TakesTheDaysTheAlmanacCanCompute)
{
    // The first and the last day on offer, with the week included. 9999-03-20 is a Saturday, so
    // its week reaches to Sunday the 21st, a date that --date itself refuses.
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
    // Three days from the 19th would end on the 21st. The request is refused as a whole, and the
    // two days that could be computed are not printed either. Two days end exactly on the limit
    // and pass.
    const Result past = Run({QStringLiteral("--date"), QStringLiteral("9999-03-19"), QStringLiteral("--days"),
                             QStringLiteral("3")});
    EXPECT_EQ(past.exitCode, 2) << past.err.toStdString();
    EXPECT_EQ(past.out, QString());
    EXPECT_EQ(Run({QStringLiteral("--date"), QStringLiteral("9999-03-19"), QStringLiteral("--days"),
                   QStringLiteral("2")}).exitCode, 0);
}

// A zone that cannot be read (a folder, a device, a rule beyond POSIX's
// limits) gives universal time, at once.
TEST_F(Cli, AnUnreadableZoneGivesUniversalTime)
{
    env_.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
    const auto sunrise = [](const QJsonObject& json) {
        return json[QStringLiteral("sun")].toObject()[QStringLiteral("rise")].toObject()[QStringLiteral("text")].toString();
    };
    const QString universal = sunrise(Json(Run(Day + QStringList{QStringLiteral("--json")})));
    // Pins the reference to a known time before the loop uses it; otherwise two empty texts would
    // count as equal.
    EXPECT_EQ(universal, QStringLiteral("06:36:13"));
    // Reading /dev/zero to its end would not finish, so a program that tried would run into the
    // limit of Run. The last value is a POSIX rule whose offset of 999 hours is out of range.
    for (const char* tz : {"Europe", "/", "/dev/zero", "<+99>-999:59:59"}) {
        env_.insert(QStringLiteral("TZ"), QLatin1String(tz));
        const Result r = Run(Day + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(r.exitCode, 0) << tz << r.err.toStdString();
        EXPECT_EQ(sunrise(Json(r)), universal) << tz;
    }
}

// An installed copy names the files it reads where they are: the user's data
// folder, and the installed list of places.
TEST_F(Cli, HelpNamesTheFilesOfAnInstalledCopy)
{
    QDir root(dir_.path());
    // mkpath creates the whole chain of folders. Program and list go to bin and share under one
    // prefix, the usual layout of an installation on Unix.
    ASSERT_TRUE(root.mkpath(QStringLiteral("prefix/bin")) && root.mkpath(QStringLiteral("prefix/share/veltrano")));
    const QString installed = root.filePath(QStringLiteral("prefix/bin/veltrano-almanac"));
    // Moves the program and does not copy it. The list moves too, so nothing is left side by side
    // that would make this look like a portable copy.
    ASSERT_TRUE(QFile::rename(program_, installed));
    ASSERT_TRUE(QFile::rename(root.filePath(QStringLiteral("luoghi.ini")),
                              root.filePath(QStringLiteral("prefix/share/veltrano/luoghi.ini"))));
    // Run starts whatever program_ names, so it has to follow the move.
    program_ = installed;
    const Result help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    // Lies under the XDG_DATA_HOME that SetUp has set. The file does not exist; the help only
    // names where it would be.
    const QString user = root.filePath(QStringLiteral("user-data/veltrano/veltrano.ini"));
    const QString places = QDir::cleanPath(root.filePath(QStringLiteral("prefix/share/veltrano/luoghi.ini")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("saved (%1)").arg(user))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("Places of --place: %1.").arg(places))) << help.out.toStdString();
    EXPECT_FALSE(help.out.contains(QStringLiteral("beside the program")));
}

// A pipe where a zone or a stored file is expected is no such file: the run
// goes on at once, as without it.
TEST_F(Cli, APipeInPlaceOfAFileNeverHangs)
{
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does so here, so a program that opened it like an ordinary file would wait until it is
    // killed.
    const QString fifo = QDir(dir_.path()).filePath(QStringLiteral("pipe"));
    // mkfifo takes bytes in the encoding of the file system, which encodeName supplies.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // In milliseconds, and shorter than Run's default of two minutes, so that a run that hangs is
    // reported sooner.
    constexpr int Limit = 20000;
    const auto sunrise = [](const Result& r) {
        return Json(r)[QStringLiteral("sun")][QStringLiteral("rise")][QStringLiteral("text")].toString();
    };
    env_.insert(QStringLiteral("TZ"), fifo);
    const Result zone = Run(Day + QStringList{QStringLiteral("--json")}, Limit);
    EXPECT_EQ(zone.exitCode, 0) << zone.err.toStdString();
    EXPECT_EQ(sunrise(zone), QStringLiteral("06:36:13"));  // universal time
    EXPECT_EQ(Run({QStringLiteral("--now")}, Limit).exitCode, 0);  // today, on the clock
    // Puts the readable zone back, so that the pipe in place of the settings is the one thing out
    // of order in the next run.
    env_.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Rome"));

    const QString settings = QDir(dir_.path()).filePath(QStringLiteral("veltrano.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    const Result saved = Run(Day, Limit);
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    // The default site: the pipe counts as no saved settings, and not as settings with a bad line,
    // which would give status 1.
    EXPECT_TRUE(saved.out.contains(QStringLiteral("Latitudine 41:48:00 N, longitudine 12:36:00 E\n")));

    const QString places = QDir(dir_.path()).filePath(QStringLiteral("luoghi.ini"));
    // The copied list has to go first, since mkfifo fails on a path that exists.
    ASSERT_TRUE(QFile::remove(places));
    ASSERT_EQ(mkfifo(QFile::encodeName(places).constData(), 0600), 0);
    const Result place = Run(Day + QStringList{QStringLiteral("--place"), QStringLiteral("Roma")}, Limit);
    // The outcome is the one of a folder with no list at all.
    EXPECT_EQ(place.exitCode, 2);
    EXPECT_TRUE(place.err.contains(QStringLiteral("--place: there is no list of places"))) << place.err.toStdString();
}

}  // namespace

// Days whose sky the report once got wrong, each a line of the text report
// as a user reads it.
TEST_F(Cli, TheDaysThatWentWrongReadTrue)
{
    // One day at one site, with the zone its clock follows. The arguments are the ones passed to
    // the program, without any defaults of the test.
    struct Case {
        const char* zone;
        QStringList arguments;
        QStringList lines;  // each found in the report, blanks folded
    };
    // A line may stop short where the rest is left open: "0h 5" accepts 50 to 59 minutes, and
    // "23:59:" any second. The quarter at 05:42:42 UT reads 06:42 in Rome because minutes are cut;
    // rounding would give 06:43.
    const Case cases[] = {
        // Every instant on Rome's clock: the full moon at 01:28 UT, the first
        // quarter at 05:42:42 UT.
        {"Europe/Rome",
         {"--date", "2026-12-16", "--place", "Roma"},
         {"Luna piena: 24/12/26 02:28", "Primo quarto: 17/12/26 06:42"}},
        // The day after a late new moon waxes.
        {"Europe/Rome", {"--date", "2027-01-08", "--place", "Roma"}, {"Fase: Crescente"}},
        // The sunset that closes the day's daylight, and the one that closed
        // the day before's.
        {"Atlantic/Reykjavik",
         {"--date", "2024-06-28", "--lat", "64.1466", "--lon", "-21.9426"},
         {"Tramonto: 23:59:", "Altro tramonto: 00:00:", "Durata giorno: 20h 58m"}},
        // The last sunrise before the polar night: a day of 53 minutes, and
        // a night that does not end.
        {"Europe/Oslo",
         {"--date", "2024-11-26", "--lat", "69.6492", "--lon", "18.9553"},
         {"Durata giorno: 0h 5", "Durata notte: — (sempre sotto l'orizzonte)"}},
        // A June night in Amsterdam never gets dark enough for the
        // astronomical twilight, though the Sun sets.
        {"Europe/Amsterdam",
         {"--date", "2024-06-21", "--lat", "52.3676", "--lon", "4.9041"},
         {"Alba astronomica: — (il Sole non scende a 18° sotto l'orizzonte)"}},
        // The Sun culminates every day near the date line.
        {"Pacific/Fiji", {"--date", "2024-09-20", "--lat", "-18.1416", "--lon", "178.4419"}, {"Culmine: 11:59:"}},
        // Anchorage: one moonset, in the afternoon, none just after midnight.
        {"America/Anchorage",
         {"--date", "2024-02-09", "--lat", "61.2181", "--lon", "-149.9003"},
         {"Tramonto: 17:00:"}},
    };
    for (const Case& c : cases) {
        env_.insert(QStringLiteral("TZ"), QString::fromLatin1(c.zone));
        const Result result = Run(c.arguments);
        // An ASSERT, so a day that cannot be computed ends the test, and the cases after it do not
        // run.
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Folds each run of blanks and line ends into one space, so "Luna piena:
        // 24/12/26  02:28" matches the expected "Luna piena: 24/12/26 02:28", whatever the width
        // of the columns.
        const QString report = result.out.simplified();
        for (const QString& line : c.lines)
            EXPECT_TRUE(report.contains(line)) << c.zone << ": " << line.toStdString() << "\n"
                                               << result.out.toStdString();
    }
}

// A day whose night does not end has its twelve day hours, and says why the
// night has none.
TEST_F(Cli, ADayWhoseNightDoesNotEndHasItsDayHours)
{
    env_.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Oslo"));
    // The last day before the polar night. The Sun still rises and sets, which is enough to divide
    // the day into twelve, but a night hour needs the next sunrise, and that does not come.
    const Result result = Run({"--date", "2024-11-26", "--lat", "69.6492", "--lon", "18.9553", "--json", "--week"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject day = Json(result);
    EXPECT_FALSE(day["sun"]["day_length"].isNull());
    EXPECT_TRUE(day["sun"]["night_length"].isNull());
    EXPECT_EQ(day["sun"]["missing"]["night_length"].toString(), QStringLiteral("always_below"));
    for (const QJsonValue& weekday : day["week"].toArray()) {
        // The week also holds the neighbouring days, whose hours follow their own sunrise and
        // sunset, so the checks are confined to the date asked for.
        if (weekday["date"].toString() != QStringLiteral("2024-11-26")) continue;
        // The twelve day hours stand alone: the array is shorter than the usual 24 and is not
        // filled up with empty entries.
        EXPECT_EQ(weekday["hours"].toArray().size(), 12);
        EXPECT_EQ(weekday["missing"].toString(), QStringLiteral("always_below"));
    }
}
