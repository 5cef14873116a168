/*
 * Tests scene windows opened from the scene lists of a DocumentWindow. SetUp builds defaults in a
 * temporary folder, an AppController with a local account, and a feature document. It hands the
 * document to a DocumentWindow and adds a script revision, "WHITE", to the last selected episode.
 * Each test adds a scene with the sceneAdd button and gets its SceneWindow by uuid. It then edits
 * fields by setting text, marking them modified and emitting editingFinished, or it presses
 * buttons and keys. Results are read from the controller's rows, the scripted UI's last prompt, or
 * a signal spy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "app/AppController.h"
#include "app/Document.h"
#include "app/scenes/SceneColumns.h"
#include "app/scenes/SceneListsController.h"
#include "document/DocumentWindow.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "scenes/SceneListsView.h"
#include "scenes/SceneWindow.h"
#include "script/scene/SceneField.h"
#include "script/scene/SceneWindowController.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class SceneWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                           folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        // Passed by std::move into the DocumentWindow, which takes ownership, so the local pointer
        // is empty afterwards.
        auto document = std::make_unique<Document>(*app);
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Scenes.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        // Held by a QPointer, so the pointer turns null if the widget is deleted elsewhere.
        window = new DocumentWindow(std::move(document), *app);
        Production& production = *window->document().currentProduction();
        Record revision = production.newRecord(QStringLiteral("tblScriptRevision"));
        revision.setValue(QStringLiteral("episodeUUID"), window->document().lastSelectedEpisodeUUID());
        revision.setValue(QStringLiteral("title"), QStringLiteral("WHITE"));
        revision.setValue(QStringLiteral("importOrder"), 1);
        production.insert(revision);
        // Clears prompts raised during setup, so last() in a test refers only to that test's own
        // prompts.
        ui.clear();
    }

    // The window is deleted before the AppController it was built with. If the window is already
    // gone, data() is null and the delete does nothing.
    void TearDown() override {
        delete window.data();
        app.reset();
    }

    // value(0) gives a default row, with an empty uuid, when the list has no rows.
    QString onlySceneUUID() { return window->sceneListsController().rows().value(0).sceneUUID; }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    QPointer<DocumentWindow> window;
};

TEST_F(SceneWindowTest, AnAddedSceneOpensInItsWindowAndItsHeadingCanBeEdited) {
    window->sceneLists()->button(QStringLiteral("sceneAdd"))->click();
    const QString uuid = onlySceneUUID();
    SceneWindow* scene = window->sceneWindow(uuid);
    ASSERT_TRUE(scene);
    QLineEdit* location = scene->field(SceneField::Location);
    location->setText(QStringLiteral("Boathouse"));
    // setText leaves the modified flag false, so it is set by hand for the field to count as
    // edited.
    location->setModified(true);
    emit location->editingFinished();  // the new location is added on YES
    // The Set column of the scene's row shows the new location once the edit is taken.
    EXPECT_EQ(window->sceneListsController().rows().value(0).text(SceneColumn::Set), QStringLiteral("Boathouse"));
    scene->close();
}

TEST_F(SceneWindowTest, DoubleClickAndTheScriptButtonOpenOneWindowPerScene) {
    window->sceneLists()->button(QStringLiteral("sceneAdd"))->click();
    const QString uuid = onlySceneUUID();
    // The window is closed first, so sceneEdit must open a new one.
    window->closeSceneWindow(uuid);
    ASSERT_FALSE(window->sceneWindow(uuid));
    window->sceneListsController().sceneEdit(0);
    QPointer<SceneWindow> first = window->sceneWindow(uuid);
    ASSERT_TRUE(first);
    window->sceneListsController().selectRow(0);
    // Selecting the row and pressing the script button must return the window already open for the
    // scene, not a second one.
    window->sceneLists()->button(QStringLiteral("script"))->click();
    EXPECT_EQ(window->sceneWindow(uuid), first.data());
    // Runs pending deleteLater calls, so windows that were closed are gone before the SceneWindow
    // children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChildren<SceneWindow*>().size(), 1);
}

TEST_F(SceneWindowTest, ARefusedLengthShowsTheStoredLengthAgain) {
    window->sceneLists()->button(QStringLiteral("sceneAdd"))->click();
    SceneWindow* scene = window->sceneWindow(onlySceneUUID());
    ASSERT_TRUE(scene);
    QLineEdit* pages = scene->field(SceneField::Pages);
    const QString before = pages->text();
    pages->setText(QStringLiteral("1 9/8"));
    pages->setModified(true);
    emit pages->editingFinished();
    // "1 9/8" is refused, so the field shows the stored length again and the last prompt is titled
    // "Length".
    EXPECT_EQ(pages->text(), before);
    ASSERT_TRUE(ui.last());
    EXPECT_EQ(ui.last()->title, QStringLiteral("Length"));
}

TEST_F(SceneWindowTest, ATakeOfTheShotsOrWildTracksTabOpensTheShotWindowOnIt) {
    window->sceneLists()->button(QStringLiteral("sceneAdd"))->click();
    const QString uuid = onlySceneUUID();
    Production& production = *window->document().currentProduction();
    QStringList takes;
    // Adds one "Regular" shot and one "Wild Track" shot, each linked to the scene through
    // tblShotScene and given one take. The take uuids are collected in the same order.
    for (const QString& type : {QStringLiteral("Regular"), QStringLiteral("Wild Track")}) {
        Record shot = production.newRecord(QStringLiteral("tblShot"));
        shot.setValue(QStringLiteral("slates"), QStringLiteral("14"));
        shot.setValue(QStringLiteral("shotType"), type);
        shot.setValue(QStringLiteral("stripBoardDayUUID"), QStringLiteral("day-2"));
        production.insert(shot);
        Record link = production.newRecord(QStringLiteral("tblShotScene"));
        link.setValue(QStringLiteral("shotUUID"), shot.uuid());
        link.setValue(QStringLiteral("sceneUUID"), uuid);
        production.insert(link);
        Record take = production.newRecord(QStringLiteral("tblTake"));
        take.setValue(QStringLiteral("shotUUID"), shot.uuid());
        take.setValue(QStringLiteral("takeNumber"), 1);
        production.insert(take);
        takes << take.uuid();
    }
    // Reopened after the inserts, so the new window is built with the shots and the wild tracks.
    window->closeSceneWindow(uuid);
    window->sceneListsController().sceneEdit(0);
    SceneWindow* scene = window->sceneWindow(uuid);
    ASSERT_TRUE(scene);
    QSignalSpy opened(scene, &SceneWindow::shotWindowRequested);
    ASSERT_EQ(scene->shots()->count(), 1);
    ASSERT_EQ(scene->wildTracks()->count(), 1);
    // Return on the current row of each list emits shotWindowRequested with the shot's day, a mode
    // and the take's uuid. The regular shot gives the mode "SHOT" and the wild track gives "Wild
    // Track".
    for (QListWidget* list : {scene->shots(), scene->wildTracks()}) {
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], (QVariantList{QStringLiteral("day-2"), QStringLiteral("SHOT"), takes[0]}));
    EXPECT_EQ(opened[1], (QVariantList{QStringLiteral("day-2"), QStringLiteral("Wild Track"), takes[1]}));
}

TEST_F(SceneWindowTest, TheChangesButtonOpensTheScenesScriptComparison) {
    window->sceneLists()->button(QStringLiteral("sceneAdd"))->click();
    SceneWindow* scene = window->sceneWindow(onlySceneUUID());
    ASSERT_TRUE(scene);
    // The button opens a comparison window whose title ends in " - Script Changes".
    scene->button(QStringLiteral("showScriptChanges"))->click();
    ASSERT_TRUE(scene->scriptChangesWindow());
    EXPECT_TRUE(scene->scriptChangesWindow()->windowTitle().endsWith(QStringLiteral(" - Script Changes")));
}

}  // namespace
