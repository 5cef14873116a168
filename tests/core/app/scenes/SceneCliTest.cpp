/*
 * Runs the kestrix-cli program against a production built through the scene lists controller, and
 * checks its table, JSON and statistics output and its usage errors. SetUp fills the production,
 * then releases the controller and document and syncs the user settings, so the separate process
 * reads a closed file with the same settings. run starts the program with --settings pointing at
 * the test's settings.ini and captures the exit code and both output streams. scenesOf wraps run
 * to fetch one scene list as JSON.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "SceneListsFixture.h"

namespace kestrix {
namespace {

// Result of one run of the program, with both streams decoded as UTF-8.
struct CliResult {
    int exitCode;
    QString out;
    QString err;
};

// A production filled through the scene lists controller, then read back by
// kestrix-cli with the same user settings.
class SceneCli : public test::SceneListsFixture {
protected:
    // Each YES answers the confirmation of the sceneAdd that follows it. After the revision, scene
    // 102 has a current version in the Blue revision and its earlier version in the previous list,
    // and the wish list gets one unnumbered scene.
    void SetUp() override {
        SceneListsFixture::SetUp();
        env.ui.answerButton(QStringLiteral("YES"));
        controller->sceneAdd();  // 101
        env.ui.answerButton(QStringLiteral("YES"));
        controller->sceneAdd();  // 102
        describeKitchenScene(controller->scenes().first());
        addRevision(QStringLiteral("Blue"), 2);
        controller->selectRow(1);
        controller->sceneRevise();  // 102 again, the white version goes to the previous list
        controller->wishSceneAdd();
        path = document->filePath();
        // The controller is released before the document, and the defaults are then synced, so the
        // child process sees a closed file and written settings.
        controller.reset();
        document.reset();
        env.defaults.sync();
    }

    // Fills in the first scene; its 12 eighths and 90 seconds appear in the table as 1 4/8 and
    // 1:30.
    void describeKitchenScene(Record scene) {
        scene.setValue(QStringLiteral("sceneHeading"), QStringLiteral("INT. KITCHEN - NIGHT"));
        // Heading parts refer to lookup rows by UUID, each found by its title.
        scene.setValue(QStringLiteral("intExtUUID"), uuidOf("tblIntExt", QStringLiteral("INT.")));
        scene.setValue(QStringLiteral("dayNightUUID"), uuidOf("tblDayNight", QStringLiteral("NIGHT")));
        scene.setValue(QStringLiteral("extension"), QStringLiteral("NIGHT"));
        scene.setValue(QStringLiteral("estimatedRunningTime"), 90);
        scene.setValue(QStringLiteral("scriptedEighths"), 12);
        Record location = production().newRecord(QStringLiteral("tblSceneLocation"));
        location.setValue(QStringLiteral("title"), QStringLiteral("KITCHEN"));
        production().insert(location);
        scene.setValue(QStringLiteral("sceneLocationUUID"), location.uuid());
        production().save(scene);
        // BOB, type 2, is added before ANNA, type 1; the table marks type 2 as off screen.
        addCharacter(scene.uuid(), QStringLiteral("BOB"), 2);
        addCharacter(scene.uuid(), QStringLiteral("ANNA"), 1);
    }

    // Takes the first row with a matching title, so the lookup table must already hold that title.
    QString uuidOf(const char* table, const QString& title) {
        return production()
            .store()
            .select(QString::fromLatin1(table), QStringLiteral("title = ?"), {title})
            .first()
            .uuid();
    }

    void addCharacter(const QString& sceneUUID, const QString& name, int type) {
        Record character = production().newRecord(QStringLiteral("tblCharacter"));
        character.setValue(QStringLiteral("characterName"), name);
        production().insert(character);
        Record inScene = production().newRecord(QStringLiteral("tblCharacterInScene"));
        inScene.setValue(QStringLiteral("characterUUID"), character.uuid());
        inScene.setValue(QStringLiteral("sceneUUID"), sceneUUID);
        inScene.setValue(QStringLiteral("characterInSceneType"), type);
        production().insert(inScene);
    }

    // The process gets up to 60000 ms, one minute, to finish; the exit code and streams are read
    // whatever the outcome.
    CliResult run(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), env.path(QStringLiteral("settings.ini"))} + arguments);
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // A nonzero exit fails the test without stopping it; standard output is then parsed as a JSON
    // array.
    QJsonArray scenesOf(const char* list) {
        const CliResult result = run({QStringLiteral("scenes"), path, QStringLiteral("--list"),
                                      QString::fromLatin1(list), QStringLiteral("--json")});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        return QJsonDocument::fromJson(result.out.toUtf8()).array();
    }

    QString path;
};

TEST_F(SceneCli, ScenesAsJsonForEachList) {
    const QJsonArray current = scenesOf("current");
    ASSERT_EQ(current.size(), 2);
    const QJsonObject kitchen = current[0].toObject();
    const std::pair<const char*, QJsonValue> expected[] = {
        {"sceneNumber", QStringLiteral("101")},
        {"sceneHeading", QStringLiteral("INT. KITCHEN - NIGHT")},
        {"scriptPageNumber", QStringLiteral("1")},
        {"scriptedEighths", 12},
        {"estimatedRunningTime", 90},
        {"includedFlag", 1},
        {"intExt", QStringLiteral("INT.")},
        {"location", QStringLiteral("KITCHEN")},
        {"extension", QStringLiteral("NIGHT")},
        {"dayNight", QStringLiteral("NIGHT")},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(kitchen[QString::fromLatin1(key)], value) << key;
    const QJsonArray characters = kitchen[QStringLiteral("characters")].toArray();
    ASSERT_EQ(characters.size(), 2);
    // ANNA is listed before BOB, even though BOB was added first.
    EXPECT_EQ(characters[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("ANNA"));
    EXPECT_EQ(characters[0].toObject()[QStringLiteral("type")].toInt(), 1);
    EXPECT_EQ(characters[1].toObject()[QStringLiteral("name")].toString(), QStringLiteral("BOB"));
    EXPECT_EQ(characters[1].toObject()[QStringLiteral("type")].toInt(), 2);
    EXPECT_EQ(current[1].toObject()[QStringLiteral("sceneNumber")].toString(), QStringLiteral("102"));

    // The earlier version of 102 is the only previous scene, and the wish scene has an empty
    // number.
    const QJsonArray previous = scenesOf("previous");
    ASSERT_EQ(previous.size(), 1);
    EXPECT_EQ(previous[0].toObject()[QStringLiteral("sceneNumber")].toString(), QStringLiteral("102"));
    const QJsonArray wish = scenesOf("wish");
    ASSERT_EQ(wish.size(), 1);
    EXPECT_EQ(wish[0].toObject()[QStringLiteral("sceneNumber")].toString(), QString());
}

TEST_F(SceneCli, ScenesAsAReadableTable) {
    const CliResult result = run({QStringLiteral("scenes"), path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line plus one line for each of the two current scenes.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Scene")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("101")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1 4/8")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("1:30")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("ANNA, BOB (off screen)")));
}

TEST_F(SceneCli, StatisticsAsJson) {
    const CliResult result = run({QStringLiteral("stats"), path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(result.out.toUtf8()).object();
    // Totals cover the two current scenes: 12 eighths for 101 plus 1 for 102 give 13, which is 1
    // 5/8 pages, and the estimated time is 1:30.
    EXPECT_EQ(json[QStringLiteral("totalScenes")].toInt(), 2);
    EXPECT_EQ(json[QStringLiteral("totalEighths")].toInt(), 13);
    EXPECT_EQ(json[QStringLiteral("totalPages")].toString(), QStringLiteral("1 5/8"));
    EXPECT_EQ(json[QStringLiteral("estimatedMinSec")].toString(), QStringLiteral("1:30"));
    EXPECT_EQ(json[QStringLiteral("remainingScenes")].toInt(), 2);
    EXPECT_EQ(json[QStringLiteral("episode")].toString(), QStringLiteral("1"));
}

TEST_F(SceneCli, UsageMistakes) {
    const std::pair<QStringList, const char*> cases[] = {
        {{QStringLiteral("scenes"), path, QStringLiteral("--list"), QStringLiteral("deleted")}, "--list must be"},
        {{QStringLiteral("stats"), path, QStringLiteral("--episode"), QStringLiteral("9")}, "There is no episode 9."},
        {{QStringLiteral("scenes")}, "Missing FILE."},
    };
    for (const auto& [arguments, words] : cases) {
        const CliResult result = run(arguments);
        // Each usage mistake exits with code 2 and names the problem on standard error.
        EXPECT_EQ(result.exitCode, 2) << words;
        EXPECT_TRUE(result.err.contains(QString::fromLatin1(words))) << result.err.toStdString();
    }
}

}  // namespace
}  // namespace kestrix
