/*
 * Imports a script, changes it, and imports it again to check how scenes are versioned. A changed
 * scene keeps its UUID and gets an archived copy. Parts and selections follow their text, lined
 * scenes are skipped, and OMITTED headings and ranges mark scenes out. Every import logs
 * eighths-change records. Each test starts from firstDraft, mutates a copy of its ParsedScript by
 * part index, and reads the results back through the ImportTest queries and the helpers below. The
 * last test installs a failing trigger to show that a half-finished import leaves the file byte
 * for byte as it was.
 */
#include <QFile>

#include "ImportTestSupport.h"
#include "measures/MeasureText.h"

namespace kestrix::test {
namespace {

const QString kEighthsChanged = QStringLiteral("tblEighthsChanged");

// Produces count numbered lines such as "Ben digs 0", "Ben digs 1" and so on, so each line is
// distinct and the eighths depend only on the count.
QString lines(int count, const QString& word) {
    QStringList text;
    for (int i = 0; i < count; ++i) text << QStringLiteral("%1 %2").arg(word).arg(i);
    return text.join(QLatin1Char('\n'));
}

// Scene 1 of 27 lines (4 eighths), scene 2 of 42 (6 eighths), scene 3 of 5 (1 eighth).
ScriptBuilder firstDraft() {
    // Part indexes used by the tests: 0 is scene 1's heading, 1 its first action, 2 ANNA's speech,
    // 3 the 20-line action; scene 3's action is the last part.
    ScriptBuilder script;
    script.scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
        .action(QStringLiteral("Rain against the window."))
        .dialogue(QStringLiteral("ANNA"), QStringLiteral("Where is everybody?"))
        .action(lines(20, QStringLiteral("Anna waits")))
        .scene(QStringLiteral("2"), QStringLiteral("EXT. GARDEN - DAY"))
        .action(lines(40, QStringLiteral("Ben digs")))
        .scene(QStringLiteral("3"), QStringLiteral("INT. SHED - NIGHT"))
        .action(QStringLiteral("Dark."));
    return script;
}

class ImportVersions : public ImportTest {
protected:
    // Each version of a scene is its own tblScene row with the same scene number, so this counts
    // the current version plus the archived ones.
    int versionsOf(const QString& number) {
        return countOf(QStringLiteral("tblScene"), QStringLiteral("sceneNumber = ?"), {number});
    }

    // A shot of the scene with a camera line on its first part.
    void lineScene(const QString& number) {
        const Record scene = currentScene(number);
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        production().insert(shot);
        Record shotScene = production().newRecord(QStringLiteral("tblShotScene"));
        shotScene.setValue(QStringLiteral("shotUUID"), shot.uuid());
        shotScene.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        production().insert(shotScene);
        Record camera = production().newRecord(QStringLiteral("tblCamera"));
        camera.setValue(QStringLiteral("shotUUID"), shot.uuid());
        production().insert(camera);
        Record line = production().newRecord(QStringLiteral("tblCameraLine"));
        line.setValue(QStringLiteral("cameraUUID"), camera.uuid());
        production().insert(line);
    }

    Record addShootDay(const QString& title, const QString& shootDate) {
        const QList<Record> blocks = production().store().select(QStringLiteral("tblStripBoard"));
        Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
        // Assumes the production already has a strip board; the day is attached to the first one
        // found.
        day.setValue(QStringLiteral("stripBoardUUID"), blocks.first().uuid());
        day.setValue(QStringLiteral("title"), title);
        day.setValue(QStringLiteral("accountingDayNumber"), 1);
        day.setValue(QStringLiteral("shootDate"), shootDate);
        production().insert(day);
        return day;
    }

    // "type:eighths" of every change record of the scene, in the order written.
    QStringList changesOf(const QString& number) {
        // Scenes are matched by their number text, so records of every version of that number are
        // collected.
        QStringList changes;
        for (const Record& change : eighthsChanges())
            if (change.text(QStringLiteral("sceneNumber")) == number)
                changes << QStringLiteral("%1:%2")
                               .arg(change.integer(QStringLiteral("changeType")))
                               .arg(change.integer(QStringLiteral("eighths")));
        return changes;
    }
};

// A first import writes one change record per scene: type 1 with the scene's eighths, method "I",
// no shoot day, and today's date.
TEST_F(ImportVersions, TheFirstImportLogsEveryScene) {
    const ImportResult result = importScript(firstDraft().build());
    EXPECT_EQ(result.processedSceneCount, 3);
    EXPECT_EQ(changesOf(QStringLiteral("1")), QStringList{QStringLiteral("1:4")});
    EXPECT_EQ(changesOf(QStringLiteral("2")), QStringList{QStringLiteral("1:6")});
    for (const Record& change : eighthsChanges()) {
        EXPECT_EQ(change.text(QStringLiteral("method")), QStringLiteral("I"));
        EXPECT_EQ(change.text(QStringLiteral("stripBoardDayUUID")), QString());
        EXPECT_EQ(change.text(QStringLiteral("changeDate")),
                  QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    }
    const Record revision = *ScriptRevisions(production(), episodeUUID()).last();
    EXPECT_EQ(revision.text(QStringLiteral("importDate")), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    // The builder gave scene 2 sort order 2, and the import keeps it.
    EXPECT_EQ(currentScene(QStringLiteral("2")).integer(QStringLiteral("sortOrder")), 2);
}

// The second import asks for a new empty revision, yet an unchanged script adds no rows: scenes
// keep the revision they were first imported under.
TEST_F(ImportVersions, AnIdenticalScriptStoresNoNewVersions) {
    importScript(firstDraft().build());
    const int scenes = countOf(QStringLiteral("tblScene"));
    const int parts = countOf(QStringLiteral("tblScriptPart"));
    const int changes = countOf(kEighthsChanged);
    const QString firstRevision = currentScene(QStringLiteral("1")).text(QStringLiteral("scriptRevisionUUID"));

    const ImportResult again = importScript(firstDraft().build());
    EXPECT_FALSE(again.firstImport);
    EXPECT_EQ(countOf(QStringLiteral("tblScene")), scenes);
    EXPECT_EQ(countOf(QStringLiteral("tblScriptPart")), parts);
    EXPECT_EQ(countOf(kEighthsChanged), changes);
    EXPECT_EQ(currentScene(QStringLiteral("1")).text(QStringLiteral("scriptRevisionUUID")), firstRevision);
    EXPECT_TRUE(again.scenesNotInScript.isEmpty());
    EXPECT_TRUE(again.newCharacters().isEmpty());
}

// Scene 1 grows to a 40-line action and a longer speech; scene 2 shrinks to 10 lines; scene 3 is
// unchanged.
TEST_F(ImportVersions, AChangedSceneArchivesItsOldVersion) {
    importScript(firstDraft().build());
    const Record before = currentScene(QStringLiteral("1"));
    const QList<Record> oldParts = parts(QStringLiteral("1"));

    ScriptBuilder revised;
    revised.scene(QStringLiteral("1"), QStringLiteral("INT. HOUSE - DAY"))
        .action(QStringLiteral("Rain against the window."))
        .dialogue(QStringLiteral("ANNA"), QStringLiteral("Where is everybody? Hello?"))
        .action(lines(40, QStringLiteral("Anna waits")))
        .scene(QStringLiteral("2"), QStringLiteral("EXT. GARDEN - DAY"))
        .action(lines(10, QStringLiteral("Ben digs")))
        .scene(QStringLiteral("3"), QStringLiteral("INT. SHED - NIGHT"))
        .action(QStringLiteral("Dark."));
    importScript(revised.build());

    const Record after = currentScene(QStringLiteral("1"));
    // The current version keeps its UUID, and the old content moves to a new archived row with
    // currentVersionFlag 0 and the old revision.
    EXPECT_EQ(after.uuid(), before.uuid());
    EXPECT_NE(after.text(QStringLiteral("scriptRevisionUUID")), before.text(QStringLiteral("scriptRevisionUUID")));
    EXPECT_EQ(versionsOf(QStringLiteral("1")), 2);
    const std::optional<Record> archived = queries().previousVersionOfScene(after);
    ASSERT_TRUE(archived);
    EXPECT_EQ(archived->integer(QStringLiteral("currentVersionFlag")), 0);
    EXPECT_EQ(archived->text(QStringLiteral("scriptRevisionUUID")), before.text(QStringLiteral("scriptRevisionUUID")));
    EXPECT_EQ(queries().scriptParts(archived->uuid()).size(), oldParts.size());
    // The archived copy and the current scene each keep their own character link to ANNA.
    EXPECT_EQ(queries().charactersInScene(archived->uuid()).size(), 1);
    EXPECT_EQ(queries().charactersInScene(after.uuid()).size(), 1);

    // Parts that are still there keep their UUIDs: exactly, or by their words.
    const QList<Record> newParts = parts(QStringLiteral("1"));
    EXPECT_EQ(newParts[0].uuid(), oldParts[0].uuid());
    EXPECT_EQ(newParts[1].uuid(), oldParts[1].uuid());
    EXPECT_EQ(newParts[2].uuid(), oldParts[2].uuid());
    // The speech's text changed, yet it keeps its UUID, and matchFound marks it as matched by its
    // words rather than exactly.
    EXPECT_EQ(newParts[2].integer(QStringLiteral("matchFound")), 1);
    EXPECT_EQ(newParts[2].text(QStringLiteral("scriptText")), QStringLiteral("Where is everybody? Hello?"));

    // Scene 1 went from 4 to 7 eighths, logged as type 3 with 3.
    EXPECT_EQ(changesOf(QStringLiteral("1")), (QStringList{QStringLiteral("1:4"), QStringLiteral("3:3")}));
    // Scene 2 went from 6 to 2, logged as type 4 with 4; scene 3 is unchanged, so it has only its
    // first-import record.
    EXPECT_EQ(changesOf(QStringLiteral("2")), (QStringList{QStringLiteral("1:6"), QStringLiteral("4:4")}));
    EXPECT_EQ(changesOf(QStringLiteral("3")), QStringList{QStringLiteral("1:1")});
    // A changed scene keeps the running time it was given.
    EXPECT_EQ(after.integer(QStringLiteral("estimatedRunningTime")),
              before.integer(QStringLiteral("estimatedRunningTime")));
}

// Two selections sit on ANNA's speech "Where is everybody?": an element selection of "is" at 6 and
// a strip selection of "Where" at 0.
TEST_F(ImportVersions, SelectionsFollowTheirWordsIntoTheNewText) {
    importScript(firstDraft().build());
    const Record speech = parts(QStringLiteral("1"))[2];
    Record element = production().newRecord(QStringLiteral("tblElementScriptPart"));
    element.setValue(QStringLiteral("scriptPartUUID"), speech.uuid());
    element.setValue(QStringLiteral("rangeLocation"), 6);
    element.setValue(QStringLiteral("rangeLength"), 2);
    element.setValue(QStringLiteral("selectedText"), QStringLiteral("is"));
    production().insert(element);
    Record strip = production().newRecord(QStringLiteral("tblStripScriptPart"));
    strip.setValue(QStringLiteral("scriptPartUUID"), speech.uuid());
    production().insert(strip);
    Record gone = production().newRecord(QStringLiteral("tblStripScriptPartSelection"));
    gone.setValue(QStringLiteral("stripScriptPartUUID"), strip.uuid());
    gone.setValue(QStringLiteral("rangeLocation"), 0);
    gone.setValue(QStringLiteral("rangeLength"), 5);
    gone.setValue(QStringLiteral("selectedText"), QStringLiteral("Where"));
    production().insert(gone);

    ScriptBuilder revised = firstDraft();
    ParsedScript script = revised.build();
    // In the new text the capitalized "Where" is gone but "is" remains.
    script.scriptParts[2].scriptText = QStringLiteral("So where is everybody? Tell me.");
    importScript(script);

    const std::optional<Record> moved = production().get(QStringLiteral("tblElementScriptPart"), element.uuid());
    ASSERT_TRUE(moved);
    // The element selection moves to the "is" that starts at offset 9 of "So where is everybody?
    // Tell me.".
    EXPECT_EQ(moved->integer(QStringLiteral("rangeLocation")), 9);  // the first "is" of the new text
    // The strip selection's word is no longer there, so the selection is deleted, and its strip
    // part row goes with it.
    EXPECT_FALSE(production().get(QStringLiteral("tblStripScriptPartSelection"), gone.uuid()));
    EXPECT_FALSE(production().get(QStringLiteral("tblStripScriptPart"), strip.uuid()));
}

// Scene 2 is lined before the revision, so the import must leave it alone even though its text
// changes.
TEST_F(ImportVersions, ALinedSceneIsSkippedAndKeptAsItWas) {
    importScript(firstDraft().build());
    lineScene(QStringLiteral("2"));
    const Record before = currentScene(QStringLiteral("2"));
    ParsedScript revised = firstDraft().build();
    revised.scriptParts.last().scriptText = QStringLiteral("Pitch dark.");                          // scene 3 changes
    // Counted from the end: the last part is scene 3's action, the one before it scene 3's
    // heading, and size - 3 is scene 2's action.
    revised.scriptParts[revised.scriptParts.size() - 3].scriptText = QStringLiteral("Ben stops.");  // scene 2 changes
    const ImportResult result = importScript(revised);
    // Scene 2 is reported as skipped, keeps a single version and its revision, and gets no change
    // record; scene 3, not lined, gets a second version.
    EXPECT_EQ(result.skippedScenes, QStringList{QStringLiteral("2")});
    EXPECT_EQ(versionsOf(QStringLiteral("2")), 1);
    EXPECT_EQ(versionsOf(QStringLiteral("3")), 2);
    EXPECT_EQ(currentScene(QStringLiteral("2")).text(QStringLiteral("scriptRevisionUUID")),
              before.text(QStringLiteral("scriptRevisionUUID")));
    EXPECT_EQ(changesOf(QStringLiteral("2")), QStringList{QStringLiteral("1:6")});
}

// A single OMITTED heading numbered with a range stands for the range's scenes that the revised
// script does not otherwise contain.
TEST_F(ImportVersions, AnOmittedRangeOmitsTheScenesItCovers) {
    struct Case {
        const char* range;
        QStringList omitted;
    };
    // In "12-15", scenes 13 and 14 still appear in the script, so only 12 is omitted; in "12-14"
    // all three are.
    const Case cases[] = {
        {"12-15", {QStringLiteral("12")}},
        {"12-14", {QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        // Each case needs a new production, because the first import of one case would otherwise
        // become the previous version for the next.
        openProduction(AppController::Feature);
        ScriptBuilder draft;
        for (const char* number : {"11", "12", "13", "14"})
            draft.scene(QString::fromLatin1(number), QStringLiteral("INT. HALL - DAY"))
                .action(QString::fromLatin1(number));
        importScript(draft.build());

        ScriptBuilder revised;
        revised.scene(QStringLiteral("11"), QStringLiteral("INT. HALL - DAY")).action(QStringLiteral("11"));
        // Passing 0 as the included flag marks the heading as omitted, and the heading gets no
        // action.
        revised.scene(QString::fromLatin1(c.range), QStringLiteral("OMITTED"), 0);
        for (const char* number : {"13", "14"})
            if (!c.omitted.contains(QString::fromLatin1(number)))
                revised.scene(QString::fromLatin1(number), QStringLiteral("INT. HALL - DAY"))
                    .action(QString::fromLatin1(number));
        const ImportResult result = importScript(revised.build());

        EXPECT_TRUE(result.scenesNotInScript.isEmpty());
        // The range itself never becomes a scene number.
        EXPECT_FALSE(queries().currentVersionOfScene(QString::fromLatin1(c.range)));
        for (const char* number : {"11", "12", "13", "14"}) {
            const QString n = QString::fromLatin1(number);
            const bool omitted = c.omitted.contains(n);
            const Record scene = currentScene(n);
            EXPECT_EQ(scene.integer(QStringLiteral("includedFlag")), omitted ? 0 : 1) << number;
            // Omitted scenes get a second version with the OMITTED slug and one OMITTED part, and
            // are logged as type 1 then type 2 with 1 eighth.
            EXPECT_EQ(versionsOf(n), omitted ? 2 : 1) << number;
            if (!omitted) continue;
            EXPECT_EQ(scene.text(QStringLiteral("slug")), QStringLiteral("OMITTED"));
            EXPECT_EQ(parts(n).size(), 1);
            EXPECT_EQ(parts(n).first().text(QStringLiteral("scriptText")), QStringLiteral("OMITTED"));
            EXPECT_EQ(changesOf(n), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:1")}));
        }
    }
}

// The included flag a reader passes and the heading text decide between an omitted and a restored
// scene.
TEST_F(ImportVersions, OmitAndRestoreMarksFollowTheHeading) {
    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("OMITTED"), 0)
                     .scene(QStringLiteral("2"), QStringLiteral("INT. HALL - NIGHT"), 0)
                     .action(QStringLiteral("Back again."))
                     .scene(QStringLiteral("3"), QStringLiteral("INT. HALL - DAY"))
                     .action(QStringLiteral("Here."))
                     .build());
    EXPECT_EQ(currentScene(QStringLiteral("1")).integer(QStringLiteral("includedFlag")), 0);
    EXPECT_EQ(currentScene(QStringLiteral("1")).text(QStringLiteral("slug")), QStringLiteral("OMITTED"));
    const Record restored = currentScene(QStringLiteral("2"));
    // Scene 2 arrives flagged 0 but with a real heading and action, so it is stored as included
    // with the slug RESTORED.
    EXPECT_EQ(restored.integer(QStringLiteral("includedFlag")), 1);
    EXPECT_EQ(restored.text(QStringLiteral("slug")), QStringLiteral("RESTORED"));
    // An omitted scene on the first import measures 0 eighths, so both its records carry 0.
    EXPECT_EQ(changesOf(QStringLiteral("1")), (QStringList{QStringLiteral("1:0"), QStringLiteral("2:0")}));
    EXPECT_EQ(changesOf(QStringLiteral("2")), QStringList{QStringLiteral("1:1")});

    importScript(ScriptBuilder()
                     .scene(QStringLiteral("1"), QStringLiteral("OMITTED"), 0)
                     .scene(QStringLiteral("2"), QStringLiteral("INT. HALL - NIGHT"))
                     .action(QStringLiteral("Back again."))
                     .scene(QStringLiteral("3"), QStringLiteral("OMIT"), 0)
                     .build());
    // An "OMIT" heading with the flag 0 is stored with the slug OMITTED.
    EXPECT_EQ(currentScene(QStringLiteral("3")).integer(QStringLiteral("includedFlag")), 0);
    EXPECT_EQ(currentScene(QStringLiteral("3")).text(QStringLiteral("slug")), QStringLiteral("OMITTED"));
    EXPECT_EQ(changesOf(QStringLiteral("3")), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:1")}));
    // Scene 1 was omitted both times, so no new version is made.
    EXPECT_EQ(versionsOf(QStringLiteral("1")), 1);
}

// When a shoot day is given, every change record carries that day's UUID and the day's date
// formatted by MeasureText, not today's date.
TEST_F(ImportVersions, ChangesAreDatedByTheChosenShootDay) {
    const Record day = addShootDay(QStringLiteral("Day 1"), QStringLiteral("2024-05-03"));
    importScript(firstDraft().build(), day.uuid());
    ASSERT_EQ(eighthsChanges().size(), 3);
    for (const Record& change : eighthsChanges()) {
        EXPECT_EQ(change.text(QStringLiteral("stripBoardDayUUID")), day.uuid());
        EXPECT_EQ(change.text(QStringLiteral("changeDate")),
                  MeasureText::dateStringForTransportingFromDate(QDate(2024, 5, 3)));
    }
}

// The trigger aborts any insert of a part whose text is BOOM, so the import fails after it has
// already started writing.
TEST_F(ImportVersions, AFailureHalfWayLeavesTheFileAsItWas) {
    importScript(firstDraft().build());
    document->database().execute(
        QStringLiteral("CREATE TRIGGER refuse_boom BEFORE INSERT ON tblScriptPart WHEN NEW.scriptText = 'BOOM' "
                       "BEGIN SELECT RAISE(ABORT, 'no room for BOOM'); END;"));

    ParsedScript revised = firstDraft().build();
    // Scene 1 changes first, so an archived version would be written before the failure unless it
    // is rolled back.
    revised.scriptParts[3].scriptText = QStringLiteral("Anna leaves.");
    // A new scene 4 with id 99 carries the BOOM part, the only part the trigger rejects.
    revised.scenes << ParsedScene{QStringLiteral("4"), 99, 4, {}, QStringLiteral("4"), 1, {}, true};
    revised.scriptParts << ParsedScriptPart{99, QStringLiteral("4"), 1, PartAction, QStringLiteral("BOOM"), {}};
    const ImportRequest request = requestFor(revised);
    const QByteArray before = TestEnvironment::bytes(document->filePath());
    const ImportResult result = ImportParsedScript(production(), request).run();

    // The failure reason carries the trigger's message, and the file's bytes match the snapshot
    // taken just before the run.
    EXPECT_FALSE(result.succeeded);
    EXPECT_TRUE(result.failureReason.contains(QStringLiteral("BOOM")));
    EXPECT_EQ(TestEnvironment::bytes(document->filePath()), before);
    // Scene 1 still has one version, so the work done before the failing insert was not kept.
    EXPECT_EQ(versionsOf(QStringLiteral("1")), 1);
}

}  // namespace
}  // namespace kestrix::test
