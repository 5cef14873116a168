/*
 * Test support for the scene lists controller. SetUp opens a new production, of the type
 * productionType() returns, in the test environment. It adds a first script revision titled
 * "White" and builds a controller on it, wired so that requests to open and close scene windows
 * are collected into lists. The helpers insert scenes, script parts, shots, shoot days and credits
 * straight into the production, so the controller sees them only after a refresh or a
 * notification. Rows and the eighths change log are read back as plain values for comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "TestEnvironment.h"
#include "app/scenes/SceneListsController.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "model/SqliteStatement.h"

namespace kestrix::test {

// One entry of the script changes log as the tests compare it.
struct LoggedEighths {
    // The scene number as the log stores it.
    QString sceneNumber;
    int changeType;
    int eighths;
    QString method;
    QString stripBoardDayUUID;
    QString changeDate;
    QString scriptRevisionUUID;

    // The defaulted comparison compares all seven fields.
    bool operator==(const LoggedEighths&) const = default;
};

// gtest finds this by name to print failing values. It prints the fields listed here.
inline void PrintTo(const LoggedEighths& e, std::ostream* os) {
    *os << "{" << e.sceneNumber.toStdString() << ", type " << e.changeType << ", " << e.eighths << "/8, "
        << e.method.toStdString() << ", day '" << e.stripBoardDayUUID.toStdString() << "', "
        << e.changeDate.toStdString() << "}";
}

// A production on disk with one script revision, a scene lists controller on
// it and helpers that build scenes, shots, shoot days and credits by hand.
class SceneListsFixture : public ::testing::Test {
protected:
    void SetUp() override { open(productionType()); }
    // Subclasses override this to open an episodic production instead. SetUp runs after
    // construction, so the override is honoured.
    virtual int productionType() const { return AppController::Feature; }

    // Can be called again during a test to start over on a new document.
    void open(int type, const QString& fileName = QStringLiteral("Scenes.kestrixss")) {
        // The controller was built on a reference to the document, so it is released first.
        controller.reset();
        document.reset();
        // Restarts the automatic sort orders at 1.
        sceneCount = 0;
        openedScenes.clear();
        closedScenes.clear();
        env.ui.clear();
        document = env.create(fileName, type);
        ASSERT_TRUE(document);
        // Later scenes with no revision given belong to this revision.
        firstRevision = addRevision(QStringLiteral("White"), 1);
        makeController();
    }

    void makeController() {
        // The controller keeps references to the document and to the environment's ui, defaults
        // and notifications.
        controller = std::make_unique<SceneListsController>(*document, env.ui, env.defaults, env.notifications);
        QObject::connect(controller.get(), &SceneListsController::sceneWindowRequested,
                         [this](const QString& uuid, bool wish) {
                             // A wish-list request is recorded with a "wish:" prefix, so tests can
                             // tell the two kinds of request apart.
                             openedScenes << (wish ? QStringLiteral("wish:") : QString()) + uuid;
                         });
        QObject::connect(controller.get(), &SceneListsController::sceneWindowCloseRequested,
                         [this](const QString& uuid) { closedScenes << uuid; });
    }

    Production& production() { return *document->currentProduction(); }
    // Follows the selected episode, so after addEpisode new records go to the new episode.
    QString episodeUUID() { return document->selectedEpisode()->uuid(); }

    // Creates a revision in the selected episode. Its import order ranks it among the episode's
    // revisions.
    QString addRevision(const QString& title, int importOrder) {
        Record revision = production().newRecord(QStringLiteral("tblScriptRevision"));
        revision.setValue(QStringLiteral("episodeUUID"), episodeUUID());
        revision.setValue(QStringLiteral("title"), title);
        revision.setValue(QStringLiteral("importOrder"), importOrder);
        production().insert(revision);
        return revision.uuid();
    }

    // A scene built by hand: sort order 0 places it after the others, an empty
    // revision is the first one.
    Record addScene(const QString& number, int eighths = 8, int ert = 60, bool included = true, int sortOrder = 0,
                    bool current = true, const QString& revisionUUID = {}) {
        // The heading is built from the number, for example "INT. ROOM 12 - DAY". It is also
        // written as the scene's first script part.
        Record scene = production().newRecord(QStringLiteral("tblScene"));
        scene.setValue(QStringLiteral("episodeUUID"), episodeUUID());
        scene.setValue(QStringLiteral("sceneNumber"), number);
        scene.setValue(QStringLiteral("sceneHeading"), QStringLiteral("INT. ROOM %1 - DAY").arg(number));
        scene.setValue(QStringLiteral("scriptedEighths"), eighths);
        scene.setValue(QStringLiteral("estimatedRunningTime"), ert);
        scene.setValue(QStringLiteral("includedFlag"), included ? 1 : 0);
        scene.setValue(QStringLiteral("currentVersionFlag"), current ? 1 : 0);
        // Only an automatic sort order advances sceneCount. An explicit one leaves the count as it
        // was.
        scene.setValue(QStringLiteral("sortOrder"), sortOrder ? sortOrder : ++sceneCount);
        scene.setValue(QStringLiteral("scriptRevisionUUID"), revisionUUID.isEmpty() ? firstRevision : revisionUUID);
        scene.setValue(QStringLiteral("scriptPageNumber"), QStringLiteral("1"));
        production().insert(scene);
        addScriptPart(scene.uuid(), 1, QStringLiteral("INT. ROOM %1 - DAY").arg(number));
        return scene;
    }

    // Part type defaults to 1. The tests also use 2, and 3 with a character cue.
    Record addScriptPart(const QString& sceneUUID, int pageOrder, const QString& text, int partType = 1,
                         const QString& character = {}) {
        Record part = production().newRecord(QStringLiteral("tblScriptPart"));
        part.setValue(QStringLiteral("sceneUUID"), sceneUUID);
        part.setValue(QStringLiteral("pageOrder"), pageOrder);
        part.setValue(QStringLiteral("partType"), partType);
        part.setValue(QStringLiteral("scriptText"), text);
        part.setValue(QStringLiteral("character"), character);
        production().insert(part);
        return part;
    }

    // The shot is tied to the scene through a separate tblShotScene record.
    void addShot(const QString& sceneUUID) {
        Record shot = production().newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("shotType"), QStringLiteral("Regular"));
        production().insert(shot);
        Record shotScene = production().newRecord(QStringLiteral("tblShotScene"));
        shotScene.setValue(QStringLiteral("shotUUID"), shot.uuid());
        shotScene.setValue(QStringLiteral("sceneUUID"), sceneUUID);
        production().insert(shotScene);
    }

    // A counting shoot day of the main unit on `date`.
    QString addMainUnitDay(const QString& title, const QDate& date) {
        // Each call adds its own strip board holding one day.
        Record board = production().newRecord(QStringLiteral("tblStripBoard"));
        board.setValue(QStringLiteral("unitUUID"), production().mainUnitUUID());
        board.setValue(QStringLiteral("title"), QStringLiteral("Block 1"));
        production().insert(board);
        Record day = production().newRecord(QStringLiteral("tblStripBoardDay"));
        day.setValue(QStringLiteral("stripBoardUUID"), board.uuid());
        day.setValue(QStringLiteral("title"), title);
        day.setValue(QStringLiteral("accountingDayNumber"), 1);
        // The date is stored in the form MeasureText produces for transport.
        day.setValue(QStringLiteral("shootDate"), MeasureText::dateStringForTransportingFromDate(date));
        production().insert(day);
        return day.uuid();
    }

    // Credits a scene on a day as the shoot-day window does: a credit record
    // and the scene's totals.
    void credit(Record& scene, const QString& dayUUID, int eighths, double seconds, bool complete) {
        // The credit record keeps whole seconds only: int(20.9) is 20. The scene's total adds the
        // unrounded value.
        Record credit = production().newRecord(QStringLiteral("tblSceneCredited"));
        credit.setValue(QStringLiteral("sceneUUID"), scene.uuid());
        credit.setValue(QStringLiteral("stripBoardDayUUID"), dayUUID);
        credit.setValue(QStringLiteral("eighthsCredited"), eighths);
        credit.setValue(QStringLiteral("secondsCredited"), int(seconds));
        credit.setValue(QStringLiteral("fullyCreditedThisDay"), complete ? 1 : 0);
        production().insert(credit);
        // The scene is passed by reference, so totals build up over calls. For example, 60.5 and
        // then 40.2 seconds give 100.7.
        scene.setValue(QStringLiteral("totalEighthsCredited"),
                       scene.integer(QStringLiteral("totalEighthsCredited")) + eighths);
        scene.setValue(QStringLiteral("totalSecondsCredited"),
                       scene.real(QStringLiteral("totalSecondsCredited")) + seconds);
        // Only a complete credit names the day on the scene, and a later complete credit replaces
        // it.
        if (complete) scene.setValue(QStringLiteral("stripBoardDayCreditedUUID"), dayUUID);
        production().save(scene);
    }

    // Reads tblEighthsChanged in rowid order, that is, the order the entries were inserted.
    std::vector<LoggedEighths> eighthsLog() {
        std::vector<LoggedEighths> entries;
        for (const Record& e :
             production().store().select(QStringLiteral("tblEighthsChanged"), {}, {}, QStringLiteral("rowid")))
            entries.push_back({e.text(QStringLiteral("sceneNumber")), int(e.integer(QStringLiteral("changeType"))),
                               int(e.integer(QStringLiteral("eighths"))), e.text(QStringLiteral("method")),
                               e.text(QStringLiteral("stripBoardDayUUID")), e.text(QStringLiteral("changeDate")),
                               e.text(QStringLiteral("scriptRevisionUUID"))});
        return entries;
    }

    // Returns one column's text for every row, in the order currently displayed.
    QStringList column(SceneColumn which) const {
        QStringList texts;
        for (const SceneListRow& row : controller->rows()) texts << row.text(which);
        return texts;
    }
    QStringList sceneNumbers() const { return column(SceneColumn::SceneNumber); }

    // The default condition "1 = 1" counts every row of the table.
    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"), const QVariantList& values = {}) {
        return production().store().count(table, where, values);
    }

    static QString today() { return QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")); }

    // Members are destroyed in reverse order: controller, then document, then env. Both the
    // controller and the document are released while the environment they refer to still exists.
    TestEnvironment env;
    std::unique_ptr<Document> document;
    std::unique_ptr<SceneListsController> controller;
    QString firstRevision;
    QStringList openedScenes;
    QStringList closedScenes;
    int sceneCount = 0;
};

}  // namespace kestrix::test
