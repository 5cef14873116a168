/*
 * Runs the command-line tool as a separate process against a production created in a temporary
 * directory, and checks its exit codes, its JSON on stdout and its alert text on stderr. The
 * fixture creates the production with "new" before each test, and run() passes a settings file
 * inside the same directory so that each test starts from its own settings. days() lists the
 * production's days as a JSON array for the assertions.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

class DayCli : public ::testing::Test {
protected:
    void SetUp() override {
        const CliResult created =
            run({QStringLiteral("new"), film(), QStringLiteral("--title"), QStringLiteral("Tide")});
        ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    }
    // KESTRIX_CLI_PATH is a compile-time path to the built tool, and each run waits up to 60
    // seconds for it to finish.
    CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(
            QStringLiteral(KESTRIX_CLI_PATH),
            QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString film() const { return dir.filePath(QStringLiteral("Tide.kestrixss")); }
    CliResult addDay(const char* isoDate) {
        return run({QStringLiteral("day"), QStringLiteral("add"), film(), QStringLiteral("--date"),
                    QString::fromLatin1(isoDate)});
    }
    QJsonArray days() {
        const CliResult listed = run({QStringLiteral("days"), film()});
        EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
        return QJsonDocument::fromJson(listed.out.toUtf8()).array();
    }

    QTemporaryDir dir;
};

TEST_F(DayCli, AddsDaysAndListsThemWithTheirNumbersAndGroups) {
    // Days are added out of date order to show how titles and report groups follow.
    const CliResult added = addDay("2024-05-07");
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // The add command prints the created day as a JSON object.
    EXPECT_EQ(QJsonDocument::fromJson(added.out.toUtf8()).object()[QStringLiteral("title")].toString(),
              QStringLiteral("Day 1"));
    ASSERT_EQ(addDay("2024-05-06").exitCode, 0);

    const QJsonArray listed = days();
    ASSERT_EQ(listed.size(), 2);
    const QJsonObject first = listed[0].toObject();
    // The list keeps the order in which days were added. The first-added day now has the later
    // date, so it is Day 2 and number 2, yet it keeps report group 1.
    EXPECT_EQ(first[QStringLiteral("title")].toString(), QStringLiteral("Day 2"));
    EXPECT_EQ(first[QStringLiteral("date")].toString(), QStringLiteral("2024-05-07"));
    EXPECT_EQ(first[QStringLiteral("unit")].toString(), QStringLiteral("Main Unit"));
    EXPECT_EQ(first[QStringLiteral("block")].toString(), QStringLiteral("Block 1"));
    EXPECT_EQ(first[QStringLiteral("accountingDayNumber")].toInt(), 2);
    EXPECT_EQ(first[QStringLiteral("reportGroup")].toInt(), 1);
    // Times that were never set are listed as empty strings.
    EXPECT_EQ(first[QStringLiteral("cameraWrapTime")].toString(), QString());
    // The day added second got report group 2 even though its date is earlier.
    EXPECT_EQ(listed[1].toObject()[QStringLiteral("reportGroup")].toInt(), 2);
}

TEST_F(DayCli, RefusalsPrintTheAlertAndExitNonZero) {
    ASSERT_EQ(addDay("2024-05-06").exitCode, 0);
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* words;
    };
    // In these cases, refusals raised by the program exit with 1 and bad command-line arguments
    // exit with 2, and each prints its alert text on stderr.
    const Case cases[] = {
        {{QStringLiteral("day"), QStringLiteral("add"), film(), QStringLiteral("--date"), QStringLiteral("2024-05-06")},
         1,
         "There is already a shoot day with the same unit, block, and date."},
        {{QStringLiteral("day"), QStringLiteral("add"), film(), QStringLiteral("--date"), QStringLiteral("6 May")},
         2,
         "--date must be a date written YYYY-MM-DD."},
        {{QStringLiteral("day"), QStringLiteral("add"), film(), QStringLiteral("--date"), QStringLiteral("2024-05-08"),
          QStringLiteral("--unit"), QStringLiteral("Drone Unit")},
         1,
         "No unit is titled 'Drone Unit'."},
        {{QStringLiteral("day"), QStringLiteral("set"), film(), QStringLiteral("--day"), QStringLiteral("Day 1"),
          QStringLiteral("--field"), QStringLiteral("crewCallTime"), QStringLiteral("--value"),
          QStringLiteral("25:70")},
         1,
         "You have entered an invalid time."},
        {{QStringLiteral("day"), QStringLiteral("set"), film(), QStringLiteral("--day"), QStringLiteral("Day 1"),
          QStringLiteral("--field"), QStringLiteral("shootDate"), QStringLiteral("--value"), QStringLiteral("x")},
         2,
         "--field must be one of"},
        {{QStringLiteral("day"), QStringLiteral("delete"), film(), QStringLiteral("--day"), QStringLiteral("Day 9")},
         1,
         "No shoot day is titled 'Day 9'."},
        // Without --yes the confirmation is answered NO.
        {{QStringLiteral("day"), QStringLiteral("delete"), film(), QStringLiteral("--day"), QStringLiteral("Day 1")},
         1,
         "Are you sure you want to delete the shoot day Day 1 - Main Unit?"},
        {{QStringLiteral("day"), QStringLiteral("move"), film()}, 2, "Unknown day command 'move'."},
    };
    for (const Case& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.words))) << result.err.toStdString();
    }
    // After all the refusals, the only day is still there and its call time is still unset.
    const QJsonArray listed = days();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].toObject()[QStringLiteral("crewCallTime")].toString(), QString());
}

TEST_F(DayCli, SetsTimesAndTextsAndDeletesWithYes) {
    ASSERT_EQ(addDay("2024-05-06").exitCode, 0);
    ASSERT_EQ(addDay("2024-05-07").exitCode, 0);
    const auto set = [&](const char* field, const char* value) {
        // "day 2" in lower case still finds "Day 2", so day lookup ignores case.
        return run({QStringLiteral("day"), QStringLiteral("set"), film(), QStringLiteral("--day"),
                    QStringLiteral("day 2"), QStringLiteral("--field"), QString::fromLatin1(field),
                    QStringLiteral("--value"), QString::fromLatin1(value)});
    };
    const CliResult timed = set("crewCallTime", "6:30am");
    ASSERT_EQ(timed.exitCode, 0) << timed.err.toStdString();
    // "6:30am" is stored and printed as 06:30:00.
    EXPECT_EQ(QJsonDocument::fromJson(timed.out.toUtf8()).object()[QStringLiteral("crewCallTime")].toString(),
              QStringLiteral("06:30:00"));
    ASSERT_EQ(set("weatherNotes", "Fog").exitCode, 0);
    ASSERT_EQ(set("lunchDuration", "45").exitCode, 0);
    ASSERT_EQ(set("title", "Harbour").exitCode, 0);

    // --yes comes before the command and answers the confirmation YES.
    const CliResult deleted = run({QStringLiteral("--yes"), QStringLiteral("day"), QStringLiteral("delete"), film(),
                                   QStringLiteral("--day"), QStringLiteral("Day 1")});
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err.toStdString();
    const QJsonArray listed = days();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject left = listed[0].toObject();
    // Deleting Day 1 renumbers the remaining day to number 1 and group 1. Its custom title and the
    // fields set earlier are kept.
    EXPECT_EQ(left[QStringLiteral("title")].toString(), QStringLiteral("Harbour"));
    EXPECT_EQ(left[QStringLiteral("accountingDayNumber")].toInt(), 1);
    EXPECT_EQ(left[QStringLiteral("reportGroup")].toInt(), 1);
    EXPECT_EQ(left[QStringLiteral("weatherNotes")].toString(), QStringLiteral("Fog"));
    EXPECT_EQ(left[QStringLiteral("lunchDuration")].toInt(), 45);
    EXPECT_EQ(left[QStringLiteral("crewCallTime")].toString(), QStringLiteral("06:30:00"));
}

}  // namespace
