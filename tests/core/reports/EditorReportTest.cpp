/*
 * Builds an EditorReport for the fixture's episode after adding a script revision, two scenes,
 * eighths-change rows and two notes on one scene. It then checks how many tables the report has,
 * the row counts of some of them, and the text drawn on its canvas. revisionUUID() inserts a
 * revision titled BLUE, logChange() inserts an eighths change of 8 tied to a day and a revision,
 * and addNote() inserts a note of the given type on a scene.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "model/SceneNoteType.h"
#include "reports/editorlog/EditorReport.h"

namespace kestrix::test {

namespace {

class EditorReportContents : public ReportFixture {
protected:
    QString revisionUUID() {
        Record revision = production().newRecord(QStringLiteral("tblScriptRevision"));
        revision.setValue(QStringLiteral("episodeUUID"), episodeUUID());
        revision.setValue(QStringLiteral("title"), QStringLiteral("BLUE"));
        production().insert(revision);
        return revision.uuid();
    }
    void logChange(const QString& sceneNumber, int changeType, const QString& day, const QString& revision) {
        Record change = production().newRecord(QStringLiteral("tblEighthsChanged"));
        change.setValue(QStringLiteral("sceneNumber"), sceneNumber);
        change.setValue(QStringLiteral("changeType"), changeType);
        change.setValue(QStringLiteral("eighths"), 8);
        change.setValue(QStringLiteral("stripBoardDayUUID"), day);
        change.setValue(QStringLiteral("scriptRevisionUUID"), revision);
        production().insert(change);
    }
    void addNote(const Record& noted, SceneNoteType type, const QString& text) {
        Record note = production().newRecord(QStringLiteral("tblSceneNote"));
        note.setValue(QStringLiteral("sceneUUID"), noted.uuid());
        note.setValue(QStringLiteral("sceneNoteType"), int(type));
        note.setValue(QStringLiteral("noteText"), text);
        production().insert(note);
    }
};

TEST_F(EditorReportContents, ScenesAddedOnShootDaysAreListedOnceWithTheirDay) {
    const QString revision = revisionUUID();
    const Record added = addScene(QStringLiteral("12A"));
    addScene(QStringLiteral("40"));
    logChange(QStringLiteral("12A"), 1, dayUUID, revision);
    // Scene 12A is logged twice on the same day, yet the added-scenes table expects a single row.
    logChange(QStringLiteral("12A"), 1, dayUUID, revision);  // logged twice the same day
    // Scene 40's change has no day, and the test expects "40" nowhere on the canvas.
    logChange(QStringLiteral("40"), 1, QString(), revision);  // the first import: no day
    addNote(added, SceneNoteType::OwedShots, QStringLiteral("Insert of the letter"));
    addNote(added, SceneNoteType::Editor, QStringLiteral("Use the wide for the exit"));

    // The report is built with a null QDateTime.
    EditorReport report(production(), episodeUUID(), ReportPageSetup::forProduction(production()), QDateTime());
    report.build();
    // Six tables: index 0 holds scene notes, index 1 holds added scenes and index 4 holds scenes
    // owed.
    ASSERT_EQ(report.tables().size(), 6);
    const ReportTable& addedScenes = report.tables()[1];
    EXPECT_EQ(addedScenes.rowCount(), 1);
    EXPECT_EQ(report.tables()[0].rowCount(), 1);  // scene notes
    // The OwedShots note gives scene 12A its one row among the scenes owed.
    EXPECT_EQ(report.tables()[4].rowCount(), 1);  // scenes owed
    QStringList texts;
    for (const ReportItem& item : report.canvas().items()) texts << item.text;
    // The added scene's row shows the fixture's day as Day 1, and the owed-shot note text is
    // drawn.
    EXPECT_TRUE(texts.contains(QStringLiteral("Day 1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Insert of the letter")));
    EXPECT_FALSE(texts.contains(QStringLiteral("40")));
}

}  // namespace

}  // namespace kestrix::test
