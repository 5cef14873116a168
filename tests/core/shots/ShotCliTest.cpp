/*
 * Runs the built command-line tool as a separate process and checks its JSON output and exit
 * codes. run starts the tool with its settings file pointed into a fresh temporary directory,
 * waits for it, and returns the exit code, standard output and standard error. clipsOfDay calls
 * the clips command for one day and parses the printed array. The tests first create a demo
 * production with the demo command, then list its clips and compare fields, order and
 * repeatability for a given seed.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace {

// What a finished run produced; both streams are decoded as UTF-8.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

class ShotCli : public ::testing::Test {
protected:
    CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // KESTRIX_CLI_PATH is a string-literal macro naming the tool. Every call passes --settings
        // with a file inside the temporary directory, ahead of the test's own arguments.
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        // Waits at most 180000 ms, three minutes, before reading the results.
        process.waitForFinished(180000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name) const { return dir.filePath(name); }

    QJsonArray clipsOfDay(const QString& name, const QString& day) {
        const CliResult result = run({QStringLiteral("clips"), file(name), QStringLiteral("--day"), day});
        // A failing exit is reported together with the tool's error text, but parsing still
        // proceeds. Output that is not a JSON array gives an empty array.
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).array();
    }

    // Each test gets its own temporary directory, which is removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(ShotCli, DemoLogsItsDaysAndClipsPrintsThem) {
    const CliResult demo = run({QStringLiteral("demo"), file(QStringLiteral("Demo.kestrixss")), QStringLiteral("--days"),
                                QStringLiteral("2")});
    ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    const QJsonObject summary = QJsonDocument::fromJson(demo.out.toUtf8()).object();
    // The demo summary must count two days and 124 scenes, with a setup total between 2×15 and
    // 2×40.
    EXPECT_EQ(summary[QStringLiteral("days")].toInt(), 2);
    EXPECT_EQ(summary[QStringLiteral("scenes")].toInt(), 124);  // the bundled feature script, three of them omitted
    EXPECT_GE(summary[QStringLiteral("setups")].toInt(), 2 * 15);
    EXPECT_LE(summary[QStringLiteral("setups")].toInt(), 2 * 40);

    // The day is named in lower case here and as "Day 1" in the seed test; clipsOfDay expects a
    // zero exit for both.
    const QJsonArray clips = clipsOfDay(QStringLiteral("Demo.kestrixss"), QStringLiteral("day 1"));
    ASSERT_GT(clips.size(), 100);
    const QStringList fields{QStringLiteral("slate"), QStringLiteral("take"), QStringLiteral("displayTakeNumber"),
                             QStringLiteral("camera"), QStringLiteral("clipNumber"), QStringLiteral("cameraRoll"),
                             QStringLiteral("soundRoll"), QStringLiteral("start"), QStringLiteral("end"),
                             QStringLiteral("timecodeIn"), QStringLiteral("timecodeOut"), QStringLiteral("recordedTime"),
                             QStringLiteral("status")};
    QSet<QString> cameras;
    QSet<QString> statuses;
    int runs = 0;
    int pickUps = 0;
    QString previousStart;
    // Each clip must carry every listed field, start on 3 March 2025 and have a positive recorded
    // time.
    for (const QJsonValue& value : clips) {
        const QJsonObject clip = value.toObject();
        for (const QString& field : fields) EXPECT_TRUE(clip.contains(field)) << field.toStdString();
        EXPECT_TRUE(clip[QStringLiteral("start")].toString().startsWith(QStringLiteral("03/03/2025 ")));
        EXPECT_GT(clip[QStringLiteral("recordedTime")].toDouble(), 0.0);
        // timecodeIn is the time of day at frame 00: a start of "03/03/2025 09:41:07" gives
        // mid(11) "09:41:07", so the expected timecode is "09:41:07:00".
        EXPECT_EQ(clip[QStringLiteral("timecodeIn")].toString(), clip[QStringLiteral("start")].toString().mid(11) + QStringLiteral(":00"));
        const QString start = clip[QStringLiteral("start")].toString();
        // Start times must not go back. The first comparison is against an empty string, which
        // sorts before any time.
        EXPECT_LE(previousStart.mid(11), start.mid(11));
        previousStart = start;
        cameras << clip[QStringLiteral("camera")].toString();
        statuses << clip[QStringLiteral("status")].toString();
        // A dot in the display take number marks a run and a trailing " PU" marks a pick-up; the
        // test needs at least one of either.
        runs += clip[QStringLiteral("displayTakeNumber")].toString().contains(QLatin1Char('.'));
        pickUps += clip[QStringLiteral("displayTakeNumber")].toString().endsWith(QStringLiteral(" PU"));
    }
    EXPECT_TRUE(cameras.contains(QStringLiteral("A")));
    EXPECT_TRUE(cameras.contains(QStringLiteral("B")));
    EXPECT_TRUE(statuses.contains(QStringLiteral("Circle")));
    EXPECT_GT(runs + pickUps, 0);

    const CliResult unknown = run({QStringLiteral("clips"), file(QStringLiteral("Demo.kestrixss")), QStringLiteral("--day"),
                                   QStringLiteral("Day 9")});
    // An unknown day title exits with 1 and quotes the title in the error.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("No shoot day is titled 'Day 9'.")));
}

TEST_F(ShotCli, TheSameSeedGivesTheSameShoot) {
    QList<QJsonArray> shoots;
    // Two files made from the same seed, 7, must list the same clips once their UUID fields are
    // removed.
    for (const QString& name : {QStringLiteral("One.kestrixss"), QStringLiteral("Two.kestrixss")}) {
        const CliResult demo = run({QStringLiteral("demo"), file(name), QStringLiteral("--days"), QStringLiteral("1"),
                                    QStringLiteral("--seed"), QStringLiteral("7")});
        ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
        // Record UUIDs are new in every file; the shoot itself is the same.
        QJsonArray clips;
        for (const QJsonValue& value : clipsOfDay(name, QStringLiteral("Day 1"))) {
            QJsonObject clip = value.toObject();
            // keys() is taken before the loop, so the removals do not disturb it. Every key ending
            // in UUID is dropped.
            for (const QString& key : clip.keys())
                if (key.endsWith(QStringLiteral("UUID"))) clip.remove(key);
            clips.append(clip);
        }
        shoots << clips;
    }
    EXPECT_EQ(shoots[0], shoots[1]);
    // A request for zero days is refused with exit code 2.
    const CliResult refused = run({QStringLiteral("demo"), file(QStringLiteral("Three.kestrixss")), QStringLiteral("--days"),
                                   QStringLiteral("0")});
    EXPECT_EQ(refused.exitCode, 2);
}

}  // namespace
