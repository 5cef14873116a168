/*
 * Checks the text that BreakdownReportUtilities::fillInText gives a breakdown field for each scene
 * row type. The fixture creates a production with two script revisions, White then Blue. Helpers
 * insert scenes, scene notes, and characters linked through tblCharacterInScene.
 * BreakdownSceneQueries loads a scene for a given revision, and the text helper fills one field
 * from it. Expected strings are traced from the fixed values that scene writes.
 */
#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "model/SettingsKeys.h"
#include "reports/layouts/BreakdownReportUtilities.h"
#include "reports/layouts/BreakdownSceneQueries.h"
#include "reports/layouts/ReportBreakdownField.h"

namespace kestrix::test {
namespace {

class BreakdownFieldText : public ::testing::Test {
protected:
    BreakdownFieldText() {
        document = env.create(QStringLiteral("Breakdown.kestrixss"));
        // A constructor cannot use ASSERT macros, so a failed create throws and fails the test
        // instead.
        if (!document) throw std::runtime_error("no production");
        firstImport = revision(QStringLiteral("White"), 1);
        secondImport = revision(QStringLiteral("Blue"), 2);
    }
    Production& production() { return *document->currentProduction(); }

    QString revision(const QString& title, int order) {
        Record record = production().newRecord(QStringLiteral("tblScriptRevision"));
        record.setValue(QStringLiteral("title"), title);
        // Order 1 gives "03/01/2025" and order 2 gives "03/02/2025", which the omitted text later
        // shows.
        record.setValue(QStringLiteral("revisionDate"), QStringLiteral("03/0%1/2025").arg(order));
        record.setValue(QStringLiteral("importOrder"), order);
        production().insert(record);
        return record.uuid();
    }
    Record scene(const QString& number, const QString& revisionUUID, bool included) {
        Record record = production().newRecord(QStringLiteral("tblScene"));
        // Every scene gets the same values: 13 scripted eighths, 95 running, 8 eighths and 60
        // seconds credited, and a slug with leading blanks and a trailing newline.
        const std::pair<const char*, QVariant> values[] = {
            {"sceneNumber", number},
            {"sceneHeading", QStringLiteral("EXT. QUAY - NIGHT")},
            {"scriptRevisionUUID", revisionUUID},
            {"includedFlag", included ? 1 : 0},
            {"scriptDay", QStringLiteral("D3")},
            {"scriptDate", QStringLiteral("11/05/1998")},
            {"scriptDayOfWeek", 5},
            {"scriptTime", QStringLiteral("23:40")},
            {"scriptedEighths", 13},
            {"estimatedRunningTime", 95},
            {"slug", QStringLiteral("  Mara waits.\n")},
            {"totalEighthsCredited", 8},
            {"totalSecondsCredited", 60.0},
        };
        for (const auto& [column, value] : values) record.setValue(QString::fromLatin1(column), value);
        production().insert(record);
        return record;
    }
    void note(const Record& scene, SceneNoteType type, const QString& text, bool isPrivate = false) {
        Record record = production().newRecord(QStringLiteral("tblSceneNote"));
        record.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        record.setValue(QStringLiteral("sceneNoteType"), int(type));
        record.setValue(QStringLiteral("noteText"), text);
        record.setValue(QStringLiteral("privateFlag"), isPrivate ? 1 : 0);
        production().insert(record);
    }
    void character(const Record& scene, const QString& number) {
        Record record = production().newRecord(QStringLiteral("tblCharacter"));
        record.setValue(QStringLiteral("characterName"), QStringLiteral("C") + number);
        record.setValue(QStringLiteral("characterNumber"), number);
        production().insert(record);
        Record link = production().newRecord(QStringLiteral("tblCharacterInScene"));
        link.setValue(QStringLiteral("characterUUID"), record.uuid());
        link.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        production().insert(link);
    }
    QString text(const BreakdownScene& scene, int type) {
        ReportBreakdownField field(type);
        // Options are read from the production on each call, so a setting changed later affects
        // the next call.
        BreakdownReportUtilities::fillInText(field, scene, BreakdownReportUtilities::Options::of(production()));
        return field.displayText();
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
    QString firstImport;
    QString secondImport;
};

TEST_F(BreakdownFieldText, TextOfEverySceneRowType) {
    const Record changed = scene(QStringLiteral("12"), secondImport, true);
    note(changed, SceneNoteType::Extras, QStringLiteral("20 dockers"));
    note(changed, SceneNoteType::Questions, QStringLiteral("Rain or not?"));
    note(changed, SceneNoteType::Set, QStringLiteral("Private"), true);
    character(changed, QStringLiteral("10"));
    character(changed, QStringLiteral("2"));
    BreakdownSceneQueries queries(production());
    // Scene 12 is in Blue and 13 in White. Scene 14 is in Blue but not included, which makes it
    // read as omitted.
    const BreakdownScene row = queries.scene(changed, secondImport);
    const BreakdownScene unchanged = queries.scene(scene(QStringLiteral("13"), firstImport, true), firstImport);
    const BreakdownScene omitted = queries.scene(scene(QStringLiteral("14"), secondImport, false), secondImport);

    struct Case {
        const BreakdownScene* scene;
        int type;
        QString text;
    };
    // Only the Blue scene number gets a leading asterisk. 13 eighths read as 1 5/8 pages, 95 as
    // 1:35, and day of week 5 as Thu, and the slug is trimmed. Character numbers sort as numbers,
    // 2 before 10. "5/8" and "Rem: 0:35" match 13 less 8 eighths and 95 less 60 seconds credited.
    const Case cases[] = {
        {&row, 1, QStringLiteral("*12")},
        {&unchanged, 1, QStringLiteral("13")},
        {&row, 2, QStringLiteral("EXT. QUAY - NIGHT")},
        {&omitted, 2, QStringLiteral("Omitted as of Blue - 03/02/2025")},
        {&row, 4, QStringLiteral("Cont. Day: D3")},
        {&row, 7, QStringLiteral("Thu")},
        {&row, 9, QStringLiteral("23:40")},
        {&row, 12, QStringLiteral("Pages: 1 5/8")},
        {&row, 13, QStringLiteral("1:35")},
        {&row, 16, QStringLiteral("slug: Mara waits.")},
        {&row, 17, QStringLiteral("extras: 20 dockers")},
        {&row, 18, QString()},  // the set note is private
        {&row, 23, QStringLiteral("questions: Rain or not?")},
        {&row, 25, QStringLiteral("characters: 2, 10")},
        {&row, 27, QStringLiteral("5/8")},
        {&row, 30, QStringLiteral("Rem: 0:35")},
        {&row, 31, QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(text(*c.scene, c.type), c.text) << c.type;

    // With the show-times flag off, the running-time field prints nothing.
    production().setSettingValue(QStringLiteral("0"), QString::fromLatin1(keys::LongFormShowTimesFlag));
    EXPECT_EQ(text(row, 13), QString());
}

}  // namespace
}  // namespace kestrix::test
