/*
 * Shared fixtures for the import tests. ScriptBuilder assembles a ParsedScript in reader order,
 * and ImportTest owns a freshly created production document. ImportTest picks an empty revision
 * for each request, runs ImportParsedScript against the production, and reads back current scenes,
 * their parts and the tblEighthsChanged rows. A typical test builds a script, calls importScript
 * one or more times, then queries through currentScene, parts and countOf.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "script/ParsedScript.h"
#include "script/import/ImportParsedScript.h"
#include "script/import/ScriptQueries.h"
#include "script/revisions/ScriptRevisions.h"

namespace kestrix::test {

// Builds parsed scripts the way a reader hands them over: scenes in order,
// each followed by its parts.
class ScriptBuilder {
public:
    // Scene ids count up from 1; the same counter gives the sort order and the page number, so
    // scene n sits on page "n" with sort order n.
    ScriptBuilder& scene(const QString& number, const QString& heading, int included = 1) {
        ParsedScene scene;
        scene.sceneNumber = number;
        scene.sceneID = ++lastSceneID_;
        scene.sortOrder = lastSceneID_;
        scene.scriptPageNumber = QString::number(lastSceneID_);
        scene.includedFlag = included;
        scene.slug = heading;
        script_.scenes << scene;
        // Every scene starts with its heading as a part, so parts added next attach to this scene.
        return part(PartSceneHeading, heading);
    }
    ScriptBuilder& action(const QString& text) { return part(PartAction, text); }
    ScriptBuilder& dialogue(const QString& cue, const QString& text) { return part(PartDialogue, text, cue); }
    ScriptBuilder& dual(const QString& cue, const QString& text) { return part(PartDualDialogue, text, cue); }
    // Each part takes the id and page of the most recent scene, so at least one scene must be
    // added before any part.
    ScriptBuilder& part(int type, const QString& text, const QString& cue = {}) {
        ParsedScriptPart part;
        part.sceneID = lastSceneID_;
        part.pageNumber = script_.scenes.last().scriptPageNumber;
        // Page order counts up across the whole script, not per scene, so parts keep the order in
        // which they were added.
        part.pageOrder = ++pageOrder_;
        part.partType = type;
        part.scriptText = text;
        part.character = cue;
        script_.scriptParts << part;
        return *this;
    }
    ParsedScript build() const { return script_; }

private:
    ParsedScript script_;
    int lastSceneID_ = 0;
    int pageOrder_ = 0;
};

// A production with its document, into which scripts are imported on the
// document's own connection.
class ImportTest : public ::testing::Test {
protected:
    // Each test starts from a new feature production; tests that need a series, or a fresh file
    // mid-test, call openProduction again.
    void SetUp() override { openProduction(AppController::Feature); }

    void openProduction(int type) {
        // The previous document is released before the next one is created, so only one is open at
        // a time.
        document.reset();
        document = env.create(
            type == AppController::Feature ? QStringLiteral("Film.kestrixss") : QStringLiteral("Series.kestrixss"),
            type);
        ASSERT_TRUE(document);
    }

    Production& production() { return *document->currentProduction(); }
    QString episodeUUID() const { return document->lastSelectedEpisodeUUID(); }
    ScriptQueries queries() { return ScriptQueries(production(), episodeUUID()); }

    ImportRequest requestFor(const ParsedScript& script, const QString& stripBoardDayUUID = {}) {
        // The request names a revision chosen before the import runs, so running a second import
        // on a copy of the same request targets that same revision.
        const Record revision = ScriptRevisions(production(), episodeUUID()).emptyRevision({});
        ImportRequest request;
        request.script = script;
        request.episodeUUID = episodeUUID();
        request.scriptRevisionUUID = revision.uuid();
        request.stripBoardDayUUID = stripBoardDayUUID;
        return request;
    }

    // The import is expected to succeed; the result is still returned so callers can inspect scene
    // counts, skipped scenes and new characters.
    ImportResult importScript(const ParsedScript& script, const QString& stripBoardDayUUID = {}) {
        ImportResult result = ImportParsedScript(production(), requestFor(script, stripBoardDayUUID)).run();
        EXPECT_TRUE(result.succeeded) << result.failureReason.toStdString();
        return result;
    }

    Record currentScene(const QString& number) {
        const std::optional<Record> scene = queries().currentVersionOfScene(number);
        EXPECT_TRUE(scene) << "no current scene " << number.toStdString();
        // When no current version exists the expectation fails, and a blank tblScene record is
        // returned so the calling test can carry on instead of crashing.
        return scene ? *scene : production().newRecord(QStringLiteral("tblScene"));
    }

    QList<Record> parts(const QString& number) { return queries().scriptParts(currentScene(number).uuid()); }

    QString titleOf(const QString& table, const QString& uuid) {
        const std::optional<Record> record = production().get(table, uuid);
        return record ? record->text(QStringLiteral("title")) : QString();
    }

    int countOf(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& values = {}) {
        return production().store().count(table, where, values);
    }

    QList<Record> eighthsChanges() {
        // Ordered by rowid, so change records come back in the order the imports wrote them.
        return production().store().select(QStringLiteral("tblEighthsChanged"), {}, {}, QStringLiteral("rowid"));
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

}  // namespace kestrix::test
