/*
 * Runs the command-line program as a separate process and checks the JSON it prints. SetUp creates
 * a production in a temporary directory and imports a Fountain script. It then imports a copy with
 * one of Mara's lines changed, so the scene commands have a second version to compare against.
 * Each test runs further commands through run() and reads their output through CliResult.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "../readers/ReaderTestFiles.h"

namespace kestrix::test {
namespace {

// Holds a finished run's exit code and its decoded output streams.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
    // Output that is not a JSON object gives an empty object, so lookups on a failed run return
    // undefined values.
    QJsonObject object() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

// "Night Ferry" imported, then a second draft in which Mara's first line
// changed; the commands run on the production file ("@").
class SceneWindowCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(run({QStringLiteral("new"), QStringLiteral("@"), QStringLiteral("--title"), QStringLiteral("Night Ferry"),
                       QStringLiteral("--type"), QStringLiteral("feature")})
                      .exitCode,
                  0);
        const QString first = ownFixture(QStringLiteral("night-ferry.fountain"));
        ASSERT_EQ(run({QStringLiteral("import"), QStringLiteral("@"), first}).exitCode, 0);
        QFile original(first);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(original.readAll());
        // Only this line changes, so scene 1 has exactly one changed part and every other scene is
        // unchanged.
        text.replace(QStringLiteral("We should have left an hour ago."), QStringLiteral("We should have left at noon."));
        QFile second(dir.filePath(QStringLiteral("night-ferry-blue.fountain")));
        ASSERT_TRUE(second.open(QIODevice::WriteOnly));
        second.write(text.toUtf8());
        second.close();
        const CliResult imported = run({QStringLiteral("import"), QStringLiteral("@"), second.fileName()});
        // Prints the program's error output if the second import fails.
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    // Replaces "@" with the production file's path. It also points --settings at a file in the
    // temporary directory, so every run reads and writes settings there.
    CliResult run(QStringList arguments) {
        for (QString& argument : arguments)
            if (argument == QLatin1String("@")) argument = dir.filePath(QStringLiteral("Ferry.kestrixss"));
        QProcess process;
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), dir.filePath(QStringLiteral("settings.ini"))} + arguments);
        // Waits up to 120 seconds. If the wait times out, the exit code and output are read
        // anyway.
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Converts the C strings of a test's command into a QStringList.
    static QStringList args(std::initializer_list<const char*> values) {
        QStringList list;
        for (const char* value : values) list << QString::fromUtf8(value);
        return list;
    }

    QTemporaryDir dir;
};

// Only Mara's changed line is listed. The text diff marks removed words with [- -] and added words
// with {+ +}. Scene 2 did not change, so it has nothing to be compared with.
TEST_F(SceneWindowCli, TheSceneListsItsChangesAgainstThePreviousVersion) {
    const CliResult scene = run(args({"scene", "@", "--scene", "1"}));
    ASSERT_EQ(scene.exitCode, 0) << scene.err.toStdString();
    const QJsonObject changes = scene.object()[QStringLiteral("changes")].toObject();
    EXPECT_EQ(changes[QStringLiteral("summary")].toString(), QStringLiteral("1 changed, 0 added, 0 removed"));
    const QJsonArray parts = changes[QStringLiteral("parts")].toArray();
    ASSERT_EQ(parts.size(), 1);
    EXPECT_EQ(parts[0][QStringLiteral("character")].toString(), QStringLiteral("MARA"));
    EXPECT_EQ(parts[0][QStringLiteral("text")].toString(), QStringLiteral("We should have left [-an hour ago.-] {+at noon.+}"));

    const CliResult unchanged = run(args({"scene", "@", "--scene", "2"}));
    EXPECT_TRUE(unchanged.object()[QStringLiteral("changes")].toObject()[QStringLiteral("comparedWith")].isNull());
}

// The element is taken from the word "thermos" in part 2 and tied to MARA. It is then found by the
// title "THERMOS" and renamed, and the breakdown shows the new title with the character.
TEST_F(SceneWindowCli, ElementsComeFromAPartsWordsAndAreEditedAndDialogueIsNumberedByHand) {
    const CliResult added = run(args({"scene", "element", "add", "@", "--scene", "1", "--department", "Art", "--part", "2",
                                      "--select", "thermos", "--character", "MARA"}));
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    const CliResult edited = run(args({"scene", "element", "edit", "@", "--scene", "1", "--department", "Art", "--title",
                                       "THERMOS", "--new-title", "Steel thermos", "--notes", "Dented"}));
    ASSERT_EQ(edited.exitCode, 0) << edited.err.toStdString();
    const QJsonArray breakdown = edited.object()[QStringLiteral("breakdown")].toArray();
    ASSERT_EQ(breakdown.size(), 1);
    EXPECT_EQ(breakdown[0][QStringLiteral("elements")].toArray()[0].toString(), QStringLiteral("Steel thermos (MARA)"));

    // A blank dialogue number makes the command exit with 1. " 4A " is trimmed before it is
    // stored, and part 3 appears at index 2 of the scriptParts array.
    EXPECT_EQ(run(args({"scene", "part", "number", "@", "--scene", "1", "--part", "3", "--value", "  "})).exitCode, 1);
    const CliResult numbered = run(args({"scene", "part", "number", "@", "--scene", "1", "--part", "3", "--value", " 4A "}));
    ASSERT_EQ(numbered.exitCode, 0) << numbered.err.toStdString();
    EXPECT_EQ(numbered.object()[QStringLiteral("scriptParts")].toArray()[2][QStringLiteral("dialogueNumber")].toString(),
              QStringLiteral("4A"));
}

}  // namespace
}  // namespace kestrix::test
