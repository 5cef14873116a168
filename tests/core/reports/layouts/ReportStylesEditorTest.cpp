/*
 * Drives the report-styles editor controller against a fresh production and the account's master
 * data, and checks its saves against both the layout store and a "report-styles" command-line
 * listing run as a child process. The fixture creates the production document in its constructor.
 * editor() gives a new controller already on the clip-rows family, and reportStylesJson() syncs
 * the settings file before starting the command-line program, so the child reads the same
 * settings.ini. The tests cover seeding, adding and dropping fields, refusals while changes are
 * unsaved, transactional saving, saving to master, and clamping of stored rows.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "TestEnvironment.h"
#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "reports/layouts/ReportStylesViewController.h"

namespace kestrix::test {
namespace {

// Index 0 is the scene-row family, whose master layout list is "Breakdown", as the last test
// shows.
constexpr int kClipRows = 1;  // position in the report-type list

class ReportStylesEditor : public ::testing::Test {
protected:
    // A missing document throws here, so no test body ever runs against a null production.
    ReportStylesEditor() {
        document = env.create(QStringLiteral("Layouts.kestrixss"));
        if (!document) throw std::runtime_error("no production");
    }

    Production& production() { return *document->currentProduction(); }
    MasterData& master() { return *env.app.masterData(); }
    std::unique_ptr<ReportStylesViewController> editor() {
        auto controller =
            std::make_unique<ReportStylesViewController>(production(), &master(), env.accountUUID, env.ui);
        controller->selectReportType(kClipRows);
        return controller;
    }
    // sync() writes the defaults to disk before the child starts. The child gets 60 seconds,
    // stderr is shown if the exit code is not zero, and output that is not a JSON array parses to
    // an empty array.
    QJsonArray reportStylesJson(const QStringList& arguments) {
        env.defaults.sync();
        QProcess process;
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), env.path(QStringLiteral("settings.ini")),
                                  QStringLiteral("report-styles")} +
                          arguments);
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    }
    // Counts field rows in the table directly, so the check does not depend on how the store reads
    // them back.
    int fieldRows(const QString& layoutUUID) {
        return production().store().count(QStringLiteral("tblKestrixReportStyleField"),
                                          QStringLiteral("kestrixReportStyleUUID=?"), {layoutUUID});
    }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

// The new production holds copies of both seeded master layouts. Each copy keeps its master's uuid
// and also records it as masterUUID.
TEST_F(ReportStylesEditor, NewProductionCopiesTheSeededMasterLayouts) {
    const QList<ReportLayout> masters = ReportLayoutStore(master(), env.accountUUID).layouts();
    const QList<ReportLayout> copies = ReportLayoutStore(production()).layouts();
    ASSERT_EQ(masters.size(), 2);
    ASSERT_EQ(copies.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(copies[i].uuid, masters[i].uuid);
        EXPECT_EQ(copies[i].masterUUID, masters[i].uuid);
        EXPECT_EQ(copies[i].fields.size(), masters[i].fields.size());
    }
    const ReportLayout clipRows = ReportLayoutStore(production()).layouts(ReportFamily::ClipRows).first();
    QStringList headers;
    for (const ReportLayoutField& field : clipRows.fields)
        headers << ReportFieldKinds::columnHeader(ReportFamily::ClipRows, field.fieldType);
    EXPECT_EQ(headers.join(QLatin1Char('|')), QStringLiteral("Slate|Take #|Description|CR|SR|Time|Lens|Comments|SU"));
}

TEST_F(ReportStylesEditor, AddDropResizeAndSaveRoundTripsThroughTheListing) {
    auto controller = editor();
    ASSERT_TRUE(controller->addLayout());
    EXPECT_EQ(controller->layoutTitles().last(), QStringLiteral("New Layout"));
    controller->setLayoutWidth(360);
    // 360 points at 72 per inch is 5 inches.
    EXPECT_EQ(controller->widthText(), QStringLiteral("5.000000\""));
    // fieldReleased returns the new field's index, or -1 for a type that has no kind.
    const int slate = controller->fieldReleased(ReportFieldKinds::Slate, {3, 1});
    const int lens = controller->fieldReleased(ReportFieldKinds::Lens + 1, {350, 17});
    ASSERT_EQ(controller->fieldReleased(86, {0, 0}), -1);  // no such type
    controller->resizeField(slate, 10);                    // below the slate's minimum
    controller->resizeField(lens, 500);                    // wider than the layout allows
    controller->setFieldAlignment(lens, ReportFieldAlignment::Right);
    controller->save();
    EXPECT_FALSE(controller->hasUnsavedChanges());

    const ReportLayout saved = controller->layout();
    ASSERT_FALSE(saved.uuid.isEmpty());
    ASSERT_EQ(saved.fields.size(), 2);
    // The drops at tops 1 and 17 are saved at tops 2 and 16. The slate resized to 10 keeps its
    // 40-point minimum, and the lens resized to 500 is limited so that it ends at the layout's
    // 360-point width.
    EXPECT_EQ(saved.fields[0].left, 3);
    EXPECT_EQ(saved.fields[0].top, 2);
    EXPECT_EQ(saved.fields[0].width, 40);
    EXPECT_EQ(saved.fields[1].top, 16);
    EXPECT_EQ(saved.fields[1].left + saved.fields[1].width, 360);
    EXPECT_EQ(fieldRows(saved.uuid), 2);

    const QJsonArray listed = reportStylesJson({document->filePath()});
    QJsonObject json;
    for (const QJsonValue& value : listed)
        if (value[QStringLiteral("uuid")].toString() == saved.uuid) json = value.toObject();
    ASSERT_FALSE(json.isEmpty());
    EXPECT_EQ(json[QStringLiteral("title")].toString(), QStringLiteral("New Layout"));
    EXPECT_EQ(json[QStringLiteral("family")].toString(), QStringLiteral("clip"));
    EXPECT_EQ(json[QStringLiteral("width")].toDouble(), 360);
    const QJsonArray fields = json[QStringLiteral("fields")].toArray();
    ASSERT_EQ(fields.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(fields[i][QStringLiteral("type")].toInt(), saved.fields[i].fieldType);
        EXPECT_EQ(fields[i][QStringLiteral("left")].toDouble(), saved.fields[i].left);
        EXPECT_EQ(fields[i][QStringLiteral("top")].toDouble(), saved.fields[i].top);
        EXPECT_EQ(fields[i][QStringLiteral("width")].toDouble(), saved.fields[i].width);
    }
    EXPECT_EQ(fields[1][QStringLiteral("alignment")].toString(), QStringLiteral("right"));
    // The listing's number maps back to the same layout through layoutNumbered. A number one past
    // the listing finds nothing.
    const int number = json[QStringLiteral("number")].toInt();
    EXPECT_EQ(ReportLayoutStore(production()).layoutNumbered(number)->uuid, saved.uuid);
    EXPECT_FALSE(ReportLayoutStore(production()).layoutNumbered(listed.size() + 1));
    // Master listing: the seeds only, the box was off.
    EXPECT_EQ(reportStylesJson({master().path(), QStringLiteral("--master")}).size(), 2);
}

// The cases show exit code 2 for no file or an extra argument and 1 for a file that does not
// exist. Every refusal leaves stdout empty and writes to stderr.
TEST_F(ReportStylesEditor, ListingRefusesMissingFilesAndBadUsage) {
    env.defaults.sync();
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    const Case cases[] = {
        {{}, 2},
        {{env.path(QStringLiteral("Nowhere.kestrixss"))}, 1},
        {{env.path(QStringLiteral("Nowhere.kestrixmd")), QStringLiteral("--master")}, 1},
        {{document->filePath(), QStringLiteral("extra")}, 2},
    };
    for (const Case& c : cases) {
        QProcess process;
        process.start(QStringLiteral(KESTRIX_CLI_PATH),
                      QStringList{QStringLiteral("--settings"), env.path(QStringLiteral("settings.ini")),
                                  QStringLiteral("report-styles")} +
                          c.arguments);
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(process.readAllStandardError().isEmpty());
    }
}

// A single dropped field is enough to make changes unsaved. ui.clear() before each attempt makes
// last() this attempt's message. After cancelChanges, copying works and names the copy after the
// selected layout with " Copy".
TEST_F(ReportStylesEditor, UnsavedChangesRefuseAddingCopyingAndLeavingTheLayout) {
    auto controller = editor();
    controller->fieldReleased(ReportFieldKinds::Time, {100, 2});
    struct Attempt {
        const char* what;
        std::function<bool()> act;
    };
    const Attempt attempts[] = {
        {"add", [&] { return controller->addLayout(); }},
        {"copy", [&] { return controller->copyLayout(); }},
        {"other type", [&] { return controller->selectReportType(0); }},
    };
    for (const Attempt& attempt : attempts) {
        env.ui.clear();
        EXPECT_FALSE(attempt.act()) << attempt.what;
        ASSERT_NE(env.ui.last(), nullptr) << attempt.what;
        EXPECT_EQ(env.ui.last()->message, ReportStylesViewController::kUnsavedChangesMessage) << attempt.what;
    }
    controller->cancelChanges();
    EXPECT_TRUE(controller->copyLayout());
    EXPECT_EQ(controller->layoutTitles().last(), QStringLiteral("Editor's Log Copy"));
}

// The seeded clip layout has 9 fields. The trigger aborts only the insert of the Unit field
// dropped at left 123. The stored layout must still equal the one from before the save, title
// included, so the rename and the other fields were undone with it.
TEST_F(ReportStylesEditor, SavingRewritesTheFieldsInOneTransaction) {
    auto controller = editor();
    const ReportLayout before = controller->layout();
    ASSERT_EQ(before.fields.size(), 9);
    // The third new field cannot be written: the whole save must roll back.
    production().database().execute(QStringLiteral(
        "CREATE TRIGGER refuse_third AFTER INSERT ON tblKestrixReportStyleField WHEN NEW.positionLeft = 123 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    controller->setTitle(QStringLiteral("Renamed"));
    controller->fieldReleased(ReportFieldKinds::Unit, {123, 30});
    controller->save();
    ASSERT_NE(env.ui.last(), nullptr);
    EXPECT_EQ(env.ui.last()->title, QStringLiteral("Error"));
    // After the failed save the edits stay pending, so the same save succeeds once the trigger is
    // dropped, giving 9 + 1 fields.
    EXPECT_TRUE(controller->hasUnsavedChanges());
    const ReportLayout stored = *ReportLayoutStore(production()).layout(before.uuid);
    EXPECT_EQ(stored, before);

    production().database().execute(QStringLiteral("DROP TRIGGER refuse_third"));
    controller->save();
    EXPECT_EQ(ReportLayoutStore(production()).layout(before.uuid)->fields.size(), 10);
    EXPECT_EQ(fieldRows(before.uuid), 10);
}

// The option is stored as the production setting "1". The second save rewrites the same master
// copy instead of adding one, so the master list stays at 3 (two seeds plus Dailies) and the
// userCount of 7 written in between is kept.
TEST_F(ReportStylesEditor, SaveToMasterWritesTheMatchingMasterCopyAndKeepsItsUserCount) {
    auto controller = editor();
    controller->setSaveToMaster(true);
    EXPECT_EQ(production().settingValueForKey(ReportStylesViewController::kSaveToMasterKey), QStringLiteral("1"));
    ASSERT_TRUE(controller->addLayout());
    controller->setTitle(QStringLiteral("Dailies"));
    controller->fieldReleased(ReportFieldKinds::Slate, {0, 2});
    controller->save();
    ReportLayoutStore masters(master(), env.accountUUID);
    std::optional<ReportLayout> copy = masters.findByTitleAndType(QStringLiteral("Dailies"), 2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->fields.size(), 1);
    EXPECT_EQ(controller->layout().masterUUID, copy->uuid);

    master().store().database().execute(
        QStringLiteral("UPDATE tblMasterKestrixReportStyle SET userCount = 7 WHERE masterKestrixReportStyleUUID = '%1'")
            .arg(copy->uuid));
    controller->fieldReleased(ReportFieldKinds::Take, {45, 2});
    controller->save();
    copy = masters.findByTitleAndType(QStringLiteral("Dailies"), 2);
    EXPECT_EQ(copy->fields.size(), 2);
    EXPECT_EQ(masters.layouts().size(), 3);
    EXPECT_EQ(master()
                  .store()
                  .get(QStringLiteral("tblMasterKestrixReportStyle"), copy->uuid)
                  ->integer(QStringLiteral("userCount")),
              7);
}

// The stored rows are damaged directly in SQL. On reading, the row with type 999 is dropped, the
// width 1e12 is capped at 10000, the left of -40 becomes 0, and the slate's width of 0 becomes its
// 40-point minimum.
TEST_F(ReportStylesEditor, FieldsStoredWithUnknownTypesOrAbsurdSizesAreSkippedOrClamped) {
    const ReportLayout layout = ReportLayoutStore(production()).layouts(ReportFamily::ClipRows).first();
    production().database().execute(
        QStringLiteral("UPDATE tblKestrixReportStyleField SET fieldType = 999 WHERE fieldType = 2;"
                       "UPDATE tblKestrixReportStyleField SET width = 1e12, positionLeft = -40 WHERE fieldType = 7;"
                       "UPDATE tblKestrixReportStyleField SET width = 0 WHERE fieldType = 1;"));
    const ReportLayout read = *ReportLayoutStore(production()).layout(layout.uuid);
    ASSERT_EQ(read.fields.size(), layout.fields.size() - 1);
    for (const ReportLayoutField& field : read.fields) {
        EXPECT_NE(field.fieldType, 999);
        if (field.fieldType == 7) {
            EXPECT_EQ(field.width, 10000);
            EXPECT_EQ(field.left, 0);
        }
        if (field.fieldType == 1) {
            EXPECT_EQ(field.width, 40);
        }
    }
}

// Built without a production, the controller edits the master layouts. It shows 30 palette kinds
// for index 0 and 85 for clip rows, and a layout added there goes to the master list (3) while the
// production keeps its 2.
TEST_F(ReportStylesEditor, MasterEditorWorksOnTheAccountsMasterCopies) {
    ReportStylesViewController controller(master(), env.accountUUID, env.ui);
    EXPECT_EQ(controller.windowTitle(), QStringLiteral("Master Report Layouts"));
    controller.selectReportType(0);
    ASSERT_EQ(controller.layoutTitles(), QStringList{QStringLiteral("Breakdown")});
    EXPECT_EQ(controller.palette().size(), 30);
    controller.selectReportType(kClipRows);
    EXPECT_EQ(controller.palette().size(), 85);
    ASSERT_TRUE(controller.addLayout());
    controller.fieldReleased(5, {0, 2});
    controller.save();
    EXPECT_EQ(ReportLayoutStore(master(), env.accountUUID).layouts().size(), 3);
    EXPECT_EQ(ReportLayoutStore(production()).layouts().size(), 2);
}

}  // namespace
}  // namespace kestrix::test
