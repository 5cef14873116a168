/*
 * Drives the command-line program as a child process against one demo production file that the
 * whole suite shares. SetUpTestSuite creates a temporary directory and logs one demo day into
 * Demo.kestrixss. run() then starts the executable named by KESTRIX_CLI_PATH, with --settings
 * pointing at settings.ini in that directory, and captures the exit code, stdout and stderr.
 * Listing commands print JSON, which the tests parse with QJsonDocument. Edits persist in the
 * shared file, so a test sees the changes earlier tests made; each test therefore reads the clips
 * it needs fresh instead of assuming demo values.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Exit code plus standard output and standard error, each decoded as UTF-8.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

// One demo day, logged once for the whole suite.
class ClipGridCli : public ::testing::Test {
protected:
    // Runs once before the first test. If the demo command fails, its stderr is printed with the
    // assertion.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        const CliResult demo = run({s("demo"), file(), s("--days"), s("1")});
        ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    }
    static void TearDownTestSuite() { delete dir; }

    // The --settings pair is placed before the caller's arguments on every call, and the process
    // runs in the temporary directory. waitForFinished takes milliseconds, so a command gets up to
    // three minutes.
    static CliResult run(const QStringList& arguments) {
        QProcess process;
        process.setWorkingDirectory(dir->path());
        process.start(s(KESTRIX_CLI_PATH), QStringList{s("--settings"), dir->filePath(s("settings.ini"))} + arguments);
        process.waitForFinished(180000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    static QString file() { return dir->filePath(s("Demo.kestrixss")); }
    // SHA-256 of the whole production file. A refusal test compares it before and after a command
    // to show the command wrote nothing.
    static QByteArray digest() {
        QFile production(file());
        production.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(production.readAll(), QCryptographicHash::Sha256);
    }
    // Lists the clips of "day 1", with any extra options appended. EXPECT rather than ASSERT lets
    // the helper still return a value. Output that is not a JSON array parses to an empty
    // QJsonArray.
    QJsonArray clips(const QStringList& more = {}) {
        const CliResult result = run(QStringList{s("clips"), file(), s("--day"), s("day 1")} + more);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).array();
    }

    // Owned by the suite: created in SetUpTestSuite and deleted in TearDownTestSuite, which
    // removes the directory and its files.
    static QTemporaryDir* dir;
};

QTemporaryDir* ClipGridCli::dir = nullptr;

TEST_F(ClipGridCli, ClipsCarryEveryColumnAndASetCellShowsInTheList) {
    const QJsonArray slates = clips({s("--kind"), s("slates"), s("--order"), s("cameraRoll")});
    // One demo day is expected to give more than ten slate rows.
    ASSERT_GT(slates.size(), 10);
    const QJsonObject first = slates.first().toObject();
    for (const char* key : {"clipUUID", "run", "cameraSettingUUID", "slate", "take", "camera", "soundRoll", "lens",
                            "shotLookDescription", "vfx", "selectComments", "recordedTime", "status"})
        EXPECT_TRUE(first.contains(s(key))) << key;

    const QString clip = first[s("clipUUID")].toString();
    const CliResult set = run({s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("lens"), s("--value"),
                               s("32mm Macro")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    // The lowercase search term finds the value stored as "32mm Macro", so the search ignores
    // case.
    const QJsonArray found = clips({s("--search"), s("lens=macro")});
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found.first().toObject()[s("lens")].toString(), s("32mm Macro"));

    // Addresses a clip by day, slate, take, camera and run, taken from the first row, instead of
    // by UUID. Take and run come back as JSON numbers and are turned into text.
    const CliResult bySlate =
        run({s("clip"), s("set"), file(), s("--day"), s("day 1"), s("--slate"), first[s("slate")].toString(), s("--take"),
             QString::number(first[s("take")].toInt()), s("--camera"), first[s("camera")].toString(), s("--run"),
             QString::number(first[s("run")].toInt()), s("--column"), s("mos"), s("--value"), s("1")});
    ASSERT_EQ(bySlate.exitCode, 0) << bySlate.err.toStdString();
    // The command prints the changed clip as a JSON object, and its mos flag reads true after the
    // value "1".
    EXPECT_TRUE(QJsonDocument::fromJson(bySlate.out.toUtf8()).object()[s("mos")].toBool());

    // A slate typed for a setup is asked about first: --yes answers.
    const CliResult slate = run({s("--yes"), s("clip"), s("set"), file(), s("--clip"), clip, s("--column"),
                                 s("setup"), s("--value"), s("77q")});
    ASSERT_EQ(slate.exitCode, 0) << slate.err.toStdString();
    // The typed "77q" comes back uppercased.
    EXPECT_EQ(QJsonDocument::fromJson(slate.out.toUtf8()).object()[s("slate")].toString(), s("77Q"));
}

// Each case is a command the program refuses. Exit code 2 covers an unknown column, subcommand,
// option or field. Exit code 1 covers a value or target that is rejected, such as an existing roll
// number, an empty new name or a clip UUID that does not exist. Each case must print something on
// stderr and leave the file's SHA-256 unchanged.
TEST_F(ClipGridCli, RefusalsLeaveTheFileByteForByte) {
    const QJsonObject first = clips().first().toObject();
    const QString clip = first[s("clipUUID")].toString();
    const QString camera = first[s("camera")].toString();
    const QString roll = first[s("cameraRoll")].toString();
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const QList<Case> cases = {
        {{s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("nonsense"), s("--value"), s("1")}, 2},
        {{s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("recordedTime"), s("--value"), s("-3")}, 1},
        {{s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("timecodeIn"), s("--value"), s("99:00")}, 1},
        {{s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("setup"), s("--value"), s("9Z")}, 1},
        {{s("clip"), s("set"), file(), s("--clip"), clip, s("--column"), s("iso"), s("--value"), s("ISO 99999")}, 1},
        {{s("clip"), s("set"), file(), s("--clip"), s("no-such-clip"), s("--column"), s("lens"), s("--value"), s("x")}, 1},
        {{s("roll"), s("add"), file(), s("--camera"), camera, s("--number"), roll}, 1},
        {{s("roll"), s("delete"), file(), s("--camera"), camera, s("--number"), roll}, 1},
        {{s("roll"), s("rename"), file(), s("--camera"), camera, s("--number"), roll, s("--to"), s("")}, 1},
        {{s("roll"), s("spin"), file(), s("--camera"), camera}, 2},
        {{s("sound-roll"), file(), s("--set"), s("SR1"), s("--reload")}, 2},
        {{s("camera"), s("delete"), file(), s("--day"), s("day 1"), s("--slate"), first[s("slate")].toString(),
          s("--camera"), camera},
         1},
        {{s("camera"), s("set"), file(), s("--day"), s("day 1"), s("--slate"), first[s("slate")].toString(),
          s("--camera"), camera, s("--field"), s("zoom"), s("--value"), s("1")},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        // The digest is taken again for each case, so each case is judged against the file as it
        // stands just before that case runs.
        const QByteArray before = digest();
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        EXPECT_FALSE(result.err.isEmpty());
        EXPECT_EQ(digest(), before);
    }
}

// Reloads camera A's roll and sets sound roll "sr20". The rolls listing then reports it uppercased
// as SR20, together with A's current roll and per-roll clip lists.
TEST_F(ClipGridCli, RollsReloadAndCamerasShowTheirOnDeckSettings) {
    const CliResult reload = run({s("roll"), s("reload"), file(), s("--camera"), s("A")});
    ASSERT_EQ(reload.exitCode, 0) << reload.err.toStdString();
    const CliResult sound = run({s("sound-roll"), file(), s("--set"), s("sr20")});
    ASSERT_EQ(sound.exitCode, 0) << sound.err.toStdString();
    const CliResult list = run({s("rolls"), file()});
    ASSERT_EQ(list.exitCode, 0);
    const QJsonObject rolls = QJsonDocument::fromJson(list.out.toUtf8()).object();
    EXPECT_EQ(rolls[s("lastSoundRoll")].toString(), s("SR20"));
    EXPECT_FALSE(rolls[s("currentRolls")].toObject()[s("A")].toString().isEmpty());
    ASSERT_FALSE(rolls[s("cameraRolls")].toArray().isEmpty());
    EXPECT_TRUE(rolls[s("cameraRolls")].toArray().first().toObject().contains(s("clips")));

    const QString slate = clips().first().toObject()[s("slate")].toString();
    // A filter set on camera A for the first listed slate then shows in that camera's settings
    // from the cameras command.
    const CliResult set = run({s("camera"), s("set"), file(), s("--day"), s("day 1"), s("--slate"), slate, s("--camera"),
                               s("A"), s("--field"), s("filter"), s("--value"), s("ND.6")});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const CliResult cameras = run({s("cameras"), file(), s("--day"), s("day 1"), s("--slate"), slate});
    ASSERT_EQ(cameras.exitCode, 0) << cameras.err.toStdString();
    // The first entry of the cameras array is read as camera A.
    const QJsonObject a = QJsonDocument::fromJson(cameras.out.toUtf8()).array().first().toObject();
    EXPECT_EQ(a[s("settings")].toObject()[s("filter")].toString(), s("ND.6"));
    EXPECT_FALSE(a[s("nextClipNumber")].toString().isEmpty());
}

}  // namespace
