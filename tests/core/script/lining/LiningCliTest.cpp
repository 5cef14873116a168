/*
 * Runs the command-line tool as a separate process against a production file in a temporary
 * directory, and checks the exit codes and printed JSON of its lining commands. SetUp makes the
 * production with the new, import, day add and shot add commands and keeps the new setup's slate.
 * run replaces the "@" and "$" placeholders with the file path and that slate before starting the
 * tool. lineOf builds a line command from a camera, scene, part and code, so any use of "$"
 * depends on SetUp having finished.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "../readers/ReaderTestFiles.h"

namespace kestrix::test {
namespace {

struct CliResult {
    int exitCode;
    QString out;
    QString err;
    // Output that is not a JSON array or object gives an empty value rather than an error.
    QJsonArray array() const { return QJsonDocument::fromJson(out.toUtf8()).array(); }
    QJsonObject object() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

QStringList strings(std::initializer_list<const char*> values) {
    QStringList list;
    for (const char* value : values) list << QString::fromUtf8(value);
    return list;
}

// "Night Ferry" imported into a new production with one shoot day, and a
// setup over scenes 1 and 3 with two cameras, all made through the commands.
class LiningCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(run(strings({"new", "@", "--title", "Night Ferry", "--type", "feature"})).exitCode, 0);
        const CliResult imported =
            run({QStringLiteral("import"), path(), ownFixture(QStringLiteral("night-ferry.fountain"))});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        ASSERT_EQ(run(strings({"day", "add", "@", "--date", "2025-03-03"})).exitCode, 0);
        const CliResult shot = run(strings({"shot", "add", "@", "--day", "Day 1", "--scene", "1,3", "--cameras", "2"}));
        ASSERT_EQ(shot.exitCode, 0) << shot.err.toStdString();
        // Kept for the "$" placeholder in later commands.
        slate = shot.object()[QStringLiteral("slate")].toString();
        ASSERT_EQ(shot.object()[QStringLiteral("cameras")].toArray().size(), 2);
    }

    QString path() const { return dir.filePath(QStringLiteral("Ferry.kestrixss")); }

    // "@" stands for the production file, "$" for the setup's slate.
    CliResult run(QStringList arguments) {
        // Only whole arguments equal to "@" or "$" are replaced, so a value that merely contains
        // them is passed on unchanged.
        for (QString& argument : arguments) {
            if (argument == QLatin1String("@")) argument = path();
            if (argument == QLatin1String("$")) argument = slate;
        }
        QProcess process;
        // Each run gets a settings file inside the temporary directory, which keeps the tool's
        // settings apart between tests.
        process.start(
            QStringLiteral(KESTRIX_CLI_PATH),
            QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        // Waits up to two minutes, then takes the exit code and output without waiting any longer.
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QStringList lineOf(const char* camera, const char* scene, const char* part, const char* code) {
        return strings({"line", "@", "--day", "Day 1", "--slate", "$", "--camera", camera, "--scene", scene, "--part",
                        part, "--code", code});
    }

    // Returns the parts of the first line whose camera matches, or an empty array when none does.
    QJsonArray partsOfCamera(const QJsonArray& lines, const QString& camera) {
        for (const QJsonValue& line : lines)
            if (line[QStringLiteral("camera")].toString() == camera) return line[QStringLiteral("parts")].toArray();
        return {};
    }

    QTemporaryDir dir;
    QString slate;
};

TEST_F(LiningCli, BadInputFailsAndLeavesTheFileAsItWas) {
    // Camera A is lined first so the file already holds parts before the failing commands run, and
    // each of them must leave those bytes untouched.
    ASSERT_EQ(run(lineOf("A", "1", "1", "1")).exitCode, 0);
    // Exit code 1 covers names that cannot be found and refusals, and 2 covers values that cannot
    // be read or are out of range, such as code 42, "on" or --at 1.5.
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
    } cases[] = {
        {"unknown day",
         strings({"line", "@", "--day", "Day 9", "--slate", "$", "--camera", "A", "--scene", "1", "--part", "1",
                  "--code", "2"}),
         1},
        {"unknown slate",
         strings({"line", "@", "--day", "Day 1", "--slate", "99Z", "--camera", "A", "--scene", "1", "--part", "1",
                  "--code", "2"}),
         1},
        {"unknown camera", lineOf("Q", "1", "1", "2"), 1},
        {"unknown scene", lineOf("A", "77", "1", "2"), 1},
        {"a part of another scene", lineOf("A", "1", "9", "2"), 1},
        {"a scene outside the setup", lineOf("A", "2", "1", "2"), 1},
        {"unknown take", lineOf("A", "1", "1", "2") + strings({"--take", "7"}), 1},
        {"a bad code", lineOf("A", "1", "1", "42"), 2},
        {"not a code", lineOf("A", "1", "1", "on"), 2},
        {"--at outside 0 to 1", lineOf("A", "1", "1", "2") + strings({"--at", "1.5"}), 2},
        {"a question without --yes", lineOf("A", "1", "1", "0"), 1},
        {"nothing to paste", lineOf("A", "1", "1", "102"), 1},
    };
    // Every failing run must print only to standard error and leave the file bytes as they are
    // read here.
    const QByteArray before = fileBytes(path());
    for (const auto& c : cases) {
        const CliResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << ": " << result.err.toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << c.name;
        EXPECT_TRUE(result.out.isEmpty()) << c.name;
        EXPECT_EQ(fileBytes(path()), before) << c.name;
    }
    // "--yes" goes before the line command and answers the question that code 0 asks, so camera
    // A's parts are cleared in the printed lines.
    const CliResult cleared = run(QStringList{QStringLiteral("--yes")} + lineOf("A", "1", "1", "0"));
    EXPECT_EQ(cleared.exitCode, 0) << cleared.err.toStdString();
    EXPECT_TRUE(partsOfCamera(cleared.array(), QStringLiteral("A")).isEmpty());
}

TEST_F(LiningCli, LineLinesAndCoverageTellTheSameLines) {
    // Lines camera B at the middle of part 2 of scene 1 with a link, then part 3 of scene 3 with
    // code 4. Only the first run's output is read back.
    const CliResult first = run(lineOf("B", "1", "2", "2") +
                                strings({"--at", "0.5", "--link-part", "2", "--link-x", "40", "--link-y", "5"}));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(run(lineOf("B", "3", "3", "4")).exitCode, 0);
    // At this point camera B has one part, reported with its scene, part, fraction, type, the spot
    // "a" and the link offset.
    const QJsonArray parts = partsOfCamera(first.array(), QStringLiteral("B"));
    ASSERT_EQ(parts.size(), 1);
    const QJsonObject part = parts[0].toObject();
    EXPECT_EQ(part[QStringLiteral("scene")].toString(), QStringLiteral("1"));
    EXPECT_EQ(part[QStringLiteral("part")].toInt(), 2);
    EXPECT_EQ(part[QStringLiteral("percentage")].toDouble(), 0.5);
    EXPECT_EQ(part[QStringLiteral("lineType")].toInt(), 2);
    EXPECT_EQ(part[QStringLiteral("spot")].toString(), QStringLiteral("a"));
    EXPECT_EQ(part[QStringLiteral("link")][QStringLiteral("x")].toDouble(), 40);

    // With --geometry, each camera line also carries layout values. Camera B now has two parts and
    // reaches into scene 3.
    const CliResult setup = run(strings({"lines", "@", "--day", "Day 1", "--slate", "$", "--geometry"}));
    ASSERT_EQ(setup.exitCode, 0) << setup.err.toStdString();
    const QJsonArray lines = setup.array();
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject b = lines[1].toObject();
    EXPECT_EQ(b[QStringLiteral("camera")].toString(), QStringLiteral("B"));
    EXPECT_EQ(b[QStringLiteral("parts")].toArray().size(), 2);
    EXPECT_EQ(b[QStringLiteral("extendsIntoScene")].toArray(), QJsonArray{QStringLiteral("3")});
    EXPECT_EQ(b[QStringLiteral("labelWidth")].toDouble(), 20);
    EXPECT_GT(b[QStringLiteral("height")].toDouble(), 100);
    EXPECT_FALSE(b[QStringLiteral("primitives")].toArray().isEmpty());

    // When asked for scene 3 alone, only camera B's part in that scene is listed.
    const CliResult byScene = run(strings({"lines", "@", "--scene", "3"}));
    ASSERT_EQ(byScene.exitCode, 0) << byScene.err.toStdString();
    EXPECT_EQ(partsOfCamera(byScene.array(), QStringLiteral("B")).size(), 1);

    // A later setup over scene 3 makes the first setup's camera B show as coverage. Camera A was
    // not lined in this test, so there is one item.
    const CliResult next = run(strings({"shot", "add", "@", "--day", "Day 1", "--scene", "3"}));
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    const QString laterSlate = next.object()[QStringLiteral("slate")].toString();
    const CliResult coverage = run({QStringLiteral("coverage"), path(), QStringLiteral("--day"),
                                    QStringLiteral("Day 1"), QStringLiteral("--slate"), laterSlate});
    ASSERT_EQ(coverage.exitCode, 0) << coverage.err.toStdString();
    const QJsonArray items = coverage.array();
    ASSERT_EQ(items.size(), 1);
    const QJsonObject item = items[0].toObject();
    EXPECT_EQ(item[QStringLiteral("slate")].toString(), slate);
    EXPECT_EQ(item[QStringLiteral("camera")].toString(), QStringLiteral("B"));
    EXPECT_EQ(item[QStringLiteral("zone")].toInt(), 1);
    // Zone 1 and lineAt 10 match the start of the first zone in the layout tests.
    EXPECT_EQ(item[QStringLiteral("lineAt")].toDouble(), 10);
    EXPECT_TRUE(item[QStringLiteral("prevScene")].isNull());
    EXPECT_LT(item[QStringLiteral("top")].toDouble(), item[QStringLiteral("bottom")].toDouble());
    const CliResult byCoverageScene = run(strings({"coverage", "@", "--scene", "3"}));
    EXPECT_EQ(byCoverageScene.array().size(), 1);

    const CliResult take = run(strings({"take", "add", "@", "--day", "Day 1", "--slate", "$"}));
    ASSERT_EQ(take.exitCode, 0) << take.err.toStdString();
    EXPECT_EQ(take.object()[QStringLiteral("take")].toInt(), 2);
}

}  // namespace
}  // namespace kestrix::test
