/*
 * Checks that the report request dialog fills its request from the subject combo box or the scene
 * field, depending on the report kind. SetUp writes a settings file in a temporary folder and
 * points the pick-list location there. It then builds an AppController over those defaults,
 * creates a local account, and creates a feature document in the same folder. Each test inserts
 * records through the fixture's production, builds a ReportRequestDialog for a kind looked up by
 * name in ReportFactory, and reads the dialog's child widgets and request() back.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/ReportFactory.h"
#include "reports/ReportRequestDialog.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class ReportRequestDialogView : public ::testing::Test {
protected:
    void SetUp() override {
        // The pick-list setting is written before the AppController is built, so the controller
        // starts with the location already in the defaults.
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        document = std::make_unique<Document>(*app);
        // A fatal failure in SetUp stops the test before its body runs, so no test works on a
        // document that did not open.
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Tide.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
    }
    Production& production() { return *document->currentProduction(); }
    // Returns the record as inserted, so a caller can compare its uuid() with what the dialog puts
    // in the request.
    Record insert(const QString& table, const QString& column, const QString& value) {
        Record record = production().newRecord(table);
        record.setValue(column, value);
        production().insert(record);
        return record;
    }

    // Declared first, so it is destroyed last, after the defaults and the document that keep their
    // files inside it.
    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    // Declared after the defaults, ui and notifications it is given, so it is destroyed before
    // them.
    std::unique_ptr<AppController> app;
    std::unique_ptr<Document> document;
};

TEST_F(ReportRequestDialogView, AListReportOffersItsSubjectsAndAsksForTheChosenOne) {
    const Record mary = insert(QStringLiteral("tblCharacter"), QStringLiteral("characterName"), QStringLiteral("MARY"));
    const Record pad = insert(QStringLiteral("tblScratchPad"), QStringLiteral("title"), QStringLiteral("Ideas"));
    // Each case pairs a report kind with the uuid the dialog should choose and a pointer to the
    // ReportRequest member meant to carry it. The loop reads that member with .* on the request.
    const struct {
        const char* kind;
        QString uuid;
        QString ReportRequest::* field;
    } cases[] = {
        {"owed-scenes", mary.uuid(), &ReportRequest::characterUUID},
        {"scratch-pad", pad.uuid(), &ReportRequest::scratchPadUUID},
    };
    for (const auto& c : cases) {
        // Labels any failure inside the loop with the kind being checked.
        SCOPED_TRACE(c.kind);
        ReportRequestDialog dialog(production(), *ReportFactory::kind(QString::fromLatin1(c.kind)), {}, {});
        auto* subject = dialog.findChild<QComboBox*>(QStringLiteral("subject"));
        ASSERT_NE(subject, nullptr);
        // Only one matching record exists for each kind, so the combo box has one entry and the
        // request must already carry that record's uuid without any user choice.
        ASSERT_EQ(subject->count(), 1);
        EXPECT_EQ(dialog.request().*c.field, c.uuid);
    }
    // No camera roll records exist, so the subject combo box shows "All" and the request leaves
    // cameraRollUUID empty.
    ReportRequestDialog rolls(production(), *ReportFactory::kind(QStringLiteral("camera-rolls")), {}, {});
    EXPECT_EQ(rolls.findChild<QComboBox*>(QStringLiteral("subject"))->currentText(), QStringLiteral("All"));
    EXPECT_TRUE(rolls.request().cameraRollUUID.isEmpty());
}


TEST_F(ReportRequestDialogView, ScriptPagesTakeASceneInsteadOfTheDay) {
    Record scene = production().newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("episodeUUID"), production().episodes().first().uuid());
    scene.setValue(QStringLiteral("sceneNumber"), QStringLiteral("12"));
    scene.setValue(QStringLiteral("currentVersionFlag"), 1);
    scene.setValue(QStringLiteral("includedFlag"), 1);
    production().insert(scene);
    // Each of the four kinds gets "day" as the third constructor argument, yet the request must
    // name the scene and leave the strip board day empty.
    for (const char* kind : {"facing-lined", "facing-pages", "lined-script", "script"}) {
        SCOPED_TRACE(kind);
        ReportRequestDialog dialog(production(), *ReportFactory::kind(QString::fromLatin1(kind)), QStringLiteral("day"), {});
        auto* sceneField = dialog.findChild<QLineEdit*>(QStringLiteral("scene"));
        ASSERT_NE(sceneField, nullptr);
        ASSERT_NE(dialog.findChild<QLineEdit*>(QStringLiteral("page")), nullptr);
        // The padding around "12" checks that the typed scene number still finds the scene whose
        // number is stored as "12".
        sceneField->setText(QStringLiteral(" 12 "));
        const ReportRequest request = dialog.request();
        EXPECT_EQ(request.sceneUUID, scene.uuid());
        EXPECT_TRUE(request.stripBoardDayUUID.isEmpty());
    }
}

}  // namespace
