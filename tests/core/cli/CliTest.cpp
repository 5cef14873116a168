/*
 * Runs the built command-line tool as a child process and checks its exit codes, standard output
 * and standard error. The fixture gives each test its own temporary folder and points --settings
 * at a file inside it. Tests build argument lists, call run(), and read any JSON that commands
 * such as info print on standard output. Exit code 0 means success, 1 means a failure while
 * working, and 2 means a refused request. In every error case standard output must stay empty.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Outcome of one tool run: the exit status plus both output streams, decoded from UTF-8.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

class Cli : public ::testing::Test {
protected:
    // Starts the tool in the test folder with "--settings <folder>/<settings>" placed before the
    // caller's arguments, so no run reads or writes settings outside this test's folder.
    CliResult run(const QStringList& arguments, const QString& settings = QStringLiteral("settings.ini")) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QStringList all{QStringLiteral("--settings"), dir.filePath(settings)};
        process.start(QStringLiteral(KESTRIX_CLI_PATH), all + arguments);
        // Blocks for up to 60 seconds; the streams are read only after this, so each holds the
        // whole output of the run.
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // Reads a file in the test folder, or gives an empty array if it cannot be opened, so a
    // missing file compares unequal to any real content.
    QByteArray bytes(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Creates or truncates a file in the test folder; the assertion stops the calling test if the
    // file cannot be opened.
    void write(const QString& name, const QByteArray& content) const {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Fresh per test because gtest builds a new fixture for each TEST_F, and removed with the
    // fixture.
    QTemporaryDir dir;
};

// A file made by new must read back through info as JSON describing that production.
TEST_F(Cli, NewAndInfoDescribeTheProduction) {
    const CliResult created = run({QStringLiteral("new"), file(QStringLiteral("Show.kestrixss")), QStringLiteral("--title"),
                                   QStringLiteral("Harbour Lights"), QStringLiteral("--type"), QStringLiteral("episodic")});
    ASSERT_EQ(created.exitCode, 0) << created.err.toStdString();
    const CliResult info = run({QStringLiteral("info"), file(QStringLiteral("Show.kestrixss"))});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(info.out.toUtf8()).object();
    EXPECT_EQ(json[QStringLiteral("title")].toString(), QStringLiteral("Harbour Lights"));
    // An episodic production is expected to be reported as type 2.
    EXPECT_EQ(json[QStringLiteral("productionType")].toInt(), 2);
    // 36 characters is the length of a textual UUID with hyphens.
    EXPECT_EQ(json[QStringLiteral("productionUUID")].toString().size(), 36);
    // A new episodic production starts with exactly one episode, named "1", and one participant.
    EXPECT_EQ(json[QStringLiteral("episodes")].toArray(), QJsonArray{QStringLiteral("1")});
    EXPECT_EQ(json[QStringLiteral("participants")].toArray().size(), 1);
    EXPECT_GT(json[QStringLiteral("tables")].toInt(), 90);
}

TEST_F(Cli, TimecodeOfEveryType) {
    struct Case {
        QStringList arguments;
        const char* expected;
    };
    // 3661.5 s is 1 h 1 min 1.5 s, so the first three fields read 01:01:01 and the frames field
    // holds the half second at each type's own rate (12 or 15). The last case starts one frame
    // before midnight and adds 0.01 s, and the result wraps around to 00:00:00:00.
    const Case cases[] = {
        {{QStringLiteral("--type"), QStringLiteral("1"), QStringLiteral("--seconds"), QStringLiteral("3661.5")}, "01:01:01:12"},
        {{QStringLiteral("--type"), QStringLiteral("3"), QStringLiteral("--seconds"), QStringLiteral("3661.5")}, "01:01:01:15"},
        {{QStringLiteral("--type"), QStringLiteral("4"), QStringLiteral("--seconds"), QStringLiteral("60.5")}, "00:01:00:16"},
        {{QStringLiteral("--type"), QStringLiteral("5"), QStringLiteral("--reference"), QStringLiteral("23:59:59:23"),
          QStringLiteral("--elapsed"), QStringLiteral("0.01")},
         "00:00:00:00"},
    };
    for (const auto& c : cases) {
        const CliResult result = run(QStringList{QStringLiteral("timecode")} + c.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // Output is trimmed because the tool ends its line with a newline.
        EXPECT_EQ(result.out.trimmed(), QString::fromLatin1(c.expected));
    }
}

// Unreadable files, unknown commands and bad option values must be reported on standard error with
// exit 1 or 2, and must never print partial results.
TEST_F(Cli, ErrorsGoToStandardErrorWithANonZeroExit) {
    // A file with the right extension but content that is not a database, used by the first case.
    QFile garbage(file(QStringLiteral("bad.kestrixss")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a database");
    garbage.close();
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* words;
    };
    // Exit 2 marks problems in the arguments themselves (range, missing option, unknown word,
    // unknown command). Exit 1 marks problems found while working: a bad file, a missing file, or
    // frames out of range inside an otherwise valid --reference.
    const Case cases[] = {
        {{QStringLiteral("info"), file(QStringLiteral("bad.kestrixss"))}, 1, "not a Kestrix S production"},
        {{QStringLiteral("info"), file(QStringLiteral("missing.kestrixss"))}, 1, "could not be found"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("9"), QStringLiteral("--seconds"),
          QStringLiteral("1")},
         2, "--type must be 1 to 5"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("1")}, 2, "--seconds is required"},
        {{QStringLiteral("timecode"), QStringLiteral("--type"), QStringLiteral("5"), QStringLiteral("--reference"),
          QStringLiteral("00:01:00:30"), QStringLiteral("--elapsed"), QStringLiteral("1")},
         1, "Frames must be from 0 to 24."},
        {{QStringLiteral("new"), file(QStringLiteral("x.kestrixss")), QStringLiteral("--type"), QStringLiteral("short")},
         2, "--type must be feature or episodic"},
        {{QStringLiteral("frobnicate")}, 2, "Usage"},
    };
    for (const auto& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // A substring check, so the error message may carry more text around the expected words.
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.words))) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// Whatever sits at the target of a command that makes a new file survives
// every refused or failed attempt byte for byte, and is replaced only with
// --yes and only by the complete new file.
TEST_F(Cli, NewFilesNeverDestroyWhatIsAtTheTarget) {
    // An unrelated file that the refused commands must not touch, even when --yes is given.
    write(QStringLiteral("notes.txt"), "call sheet notes");
    ASSERT_EQ(run({QStringLiteral("new"), file(QStringLiteral("film.kestrixss")), QStringLiteral("--title"),
                   QStringLiteral("Before")})
                  .exitCode,
              0);
    // The reference copy of the production that every refused attempt must leave unchanged, byte
    // for byte.
    const QByteArray film = bytes(QStringLiteral("film.kestrixss"));
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* words;
    };
    const QString target = file(QStringLiteral("film.kestrixss"));
    // The extension, the blank-title checks and the missing parent folder are refused even with
    // --yes. Without --yes an existing target is refused with exit 1. The demo case with a missing
    // --script file has empty expected words, which every message contains, so only its exit code
    // and the untouched files are checked.
    const Case cases[] = {
        {{QStringLiteral("new"), file(QStringLiteral("notes.txt")), QStringLiteral("--title"), QStringLiteral("T")},
         2, "must end in .kestrixss"},
        {{QStringLiteral("--yes"), QStringLiteral("new"), file(QStringLiteral("notes.txt"))}, 2, "must end in .kestrixss"},
        {{QStringLiteral("--yes"), QStringLiteral("new"), target, QStringLiteral("--title"), QStringLiteral(" ")},
         2, "--title must not be empty"},
        {{QStringLiteral("new"), target, QStringLiteral("--title"), QStringLiteral("After")}, 1, "already exists"},
        {{QStringLiteral("demo"), target, QStringLiteral("--days"), QStringLiteral("1")}, 1, "already exists"},
        {{QStringLiteral("--yes"), QStringLiteral("demo"), target, QStringLiteral("--title"), QStringLiteral("")},
         2, "--title must not be empty"},
        {{QStringLiteral("--yes"), QStringLiteral("demo"), target, QStringLiteral("--days"), QStringLiteral("1"),
          QStringLiteral("--script"), file(QStringLiteral("missing.fountain"))},
         1, ""},
        {{QStringLiteral("new"), file(QStringLiteral("no-folder/film.kestrixss"))}, 1, "does not exist"},
    };
    for (const auto& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(c.words))) << result.err.toStdString();
        // Both files are checked after every case, so any single case that writes to them fails
        // here.
        EXPECT_EQ(bytes(QStringLiteral("notes.txt")), QByteArray("call sheet notes"));
        EXPECT_EQ(bytes(QStringLiteral("film.kestrixss")), film) << c.arguments.join(QLatin1Char(' ')).toStdString();
    }

    // With --yes and valid arguments the existing production is replaced, and info then shows the
    // new title.
    const CliResult replaced =
        run({QStringLiteral("--yes"), QStringLiteral("new"), target, QStringLiteral("--title"), QStringLiteral("After")});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    const CliResult info = run({QStringLiteral("info"), target});
    EXPECT_EQ(QJsonDocument::fromJson(info.out.toUtf8()).object()[QStringLiteral("title")].toString(),
              QStringLiteral("After"));
    // Nothing half-built is left behind, and the closed file needs no log.
    const QStringList left = QDir(dir.path()).entryList({QStringLiteral("*film*")}, QDir::Files | QDir::Hidden);
    // QDir::Hidden also catches dot-prefixed temporary or journal files, so exactly one name may
    // match "*film*".
    EXPECT_EQ(left, QStringList{QStringLiteral("film.kestrixss")});
}

// Non-finite or out-of-range numbers and malformed dates must be refused as usage errors (exit 2)
// with nothing on standard output.
TEST_F(Cli, HostileValuesAreUsageErrors) {
    const QStringList timecode{QStringLiteral("timecode"), QStringLiteral("--type")};
    // The list only names film.kestrixss. The file is created below, before any run, so the day
    // add cases reach date checking instead of failing on a missing file. "2027-3-1" is refused
    // for lacking zero-padding, and the "xyz" suffix for trailing text.
    const QStringList refused[] = {
        timecode + QStringList{QStringLiteral("1"), QStringLiteral("--seconds"), QStringLiteral("nan")},
        timecode + QStringList{QStringLiteral("2"), QStringLiteral("--seconds"), QStringLiteral("inf")},
        timecode + QStringList{QStringLiteral("3"), QStringLiteral("--seconds"), QStringLiteral("1e19")},
        timecode + QStringList{QStringLiteral("5"), QStringLiteral("--reference"), QStringLiteral("01:00:00:00"),
                               QStringLiteral("--elapsed"), QStringLiteral("1e19")},
        timecode + QStringList{QStringLiteral("5"), QStringLiteral("--reference"), QStringLiteral("01:00:00:00"),
                               QStringLiteral("--elapsed"), QStringLiteral("-inf")},
        {QStringLiteral("day"), QStringLiteral("add"), file(QStringLiteral("film.kestrixss")), QStringLiteral("--date"),
         QStringLiteral("2027-03-01xyz")},
        {QStringLiteral("day"), QStringLiteral("add"), file(QStringLiteral("film.kestrixss")), QStringLiteral("--date"),
         QStringLiteral("2027-3-1")},
    };
    // new without --title must succeed here, so a title is not required.
    ASSERT_EQ(run({QStringLiteral("new"), file(QStringLiteral("film.kestrixss"))}).exitCode, 0);
    for (const QStringList& arguments : refused) {
        const CliResult result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    }
}

// Every command that takes --day finds the day the same way: blanks around
// the title and letter case beyond ASCII do not matter.
TEST_F(Cli, EveryCommandFindsADayTheSameWay) {
    const QString film = file(QStringLiteral("film.kestrixss"));
    // A fresh production gets a shoot day titled "Day 1" once a date is added, as the following
    // set by that title shows.
    ASSERT_EQ(run({QStringLiteral("new"), film}).exitCode, 0);
    ASSERT_EQ(run({QStringLiteral("day"), QStringLiteral("add"), film, QStringLiteral("--date"),
                   QStringLiteral("2027-03-01")})
                  .exitCode,
              0);
    // Renames the day to a title with non-ASCII letters, so the lookups below must fold case
    // beyond ASCII.
    ASSERT_EQ(run({QStringLiteral("day"), QStringLiteral("set"), film, QStringLiteral("--day"), QStringLiteral("Day 1"),
                   QStringLiteral("--field"), QStringLiteral("title"), QStringLiteral("--value"),
                   QStringLiteral("Día Único")})
                  .exitCode,
              0);
    // Upper-case accented letters with blanks on both sides; clips and day set must both resolve
    // this to "Día Único".
    const QString typed = QStringLiteral("  DÍA ÚNICO ");
    const CliResult clips = run({QStringLiteral("clips"), film, QStringLiteral("--day"), typed});
    EXPECT_EQ(clips.exitCode, 0) << clips.err.toStdString();
    const CliResult set = run({QStringLiteral("day"), QStringLiteral("set"), film, QStringLiteral("--day"), typed,
                               QStringLiteral("--field"), QStringLiteral("crewCallTime"), QStringLiteral("--value"),
                               QStringLiteral("6:30am")});
    EXPECT_EQ(set.exitCode, 0) << set.err.toStdString();
    // An unknown title is a failure while working (exit 1), not a usage error, and the message
    // quotes the title as typed.
    const CliResult missing = run({QStringLiteral("clips"), film, QStringLiteral("--day"), QStringLiteral("Day 9")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("No shoot day is titled 'Day 9'.")));
}

}  // namespace
