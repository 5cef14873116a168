/*
 * Checks the Lists menu windows of a document window built over a fresh local account and a new
 * feature document. The fixture points the pick-lists file setting at a temporary master-data file
 * and creates a local account before opening the document. It then finds the ListsMenu by object
 * name. Tests open windows by key through the menu or its actions and fetch them back with
 * menu->window(key). Edits are made in the widgets and checked against the Production records, or
 * records are inserted and the widgets are checked.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/AppController.h"
#include "app/Document.h"
#include "document/DocumentWindow.h"
#include "lists/CharacterWindow.h"
#include "lists/CharactersWindow.h"
#include "lists/DepartmentsWindow.h"
#include "lists/ListsMenu.h"
#include "lists/LookupListController.h"
#include "lists/LookupListWindow.h"
#include "lists/ParticipantsWindow.h"
#include "lists/ReorderableTree.h"
#include "lists/participants/OfflineDataSharingService.h"
#include "lists/participants/ParticipantsAddEditParticipantViewController.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "reports/ReportRequest.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;
using namespace Qt::StringLiterals;

namespace {

class ListsWindows : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        // The pick-lists location key is a format string filled with the application name.
        // Pointing it into the temporary folder keeps master data out of any real settings.
        defaults->setValue(
            QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
            folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults->setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        auto document = std::make_unique<Document>(*app);
        // The document must open as a feature; every test below needs its current production.
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Film.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        // The DocumentWindow takes the document and builds the menus, including the ListsMenu
        // found next.
        window = new DocumentWindow(std::move(document), *app);
        menu = window->findChild<ListsMenu*>(QStringLiteral("listsMenu"));
        ASSERT_TRUE(menu);
    }
    void TearDown() override {
        // The window is deleted before the AppController it was built on. The QPointer gives null
        // if the window is already gone, and deleting null does nothing.
        delete window.data();
        app.reset();
    }
    Production& production() { return *window->document().currentProduction(); }

    QTemporaryDir folder;
    std::unique_ptr<UserDefaults> defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    std::unique_ptr<AppController> app;
    QPointer<DocumentWindow> window;
    ListsMenu* menu = nullptr;
};

TEST_F(ListsWindows, EveryListsCommandOpensItsWindowOnce) {
    QStringList keys{QStringLiteral("participants"),        QStringLiteral("departments"),
                     QStringLiteral("characters"),          QStringLiteral("actors"),
                     QStringLiteral("master:participants"), QStringLiteral("master:departments"),
                     QStringLiteral("master:actors")};
    // Besides the fixed keys, every lookup list descriptor adds a "lookup:" key and a "master:"
    // key, so new list types are covered without editing the test.
    for (const LookupListDescriptor& list : LookupListDescriptor::all())
        keys << QStringLiteral("lookup:") + list.type << QStringLiteral("master:") + list.type;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        // Each command is found by the object name "lists_" plus its key.
        QAction* command = window->findChild<QAction*>(QStringLiteral("lists_") + key);
        ASSERT_TRUE(command);
        command->trigger();
        QWidget* opened = menu->window(key);
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->windowTitle().isEmpty());
        // A second trigger must bring back the same window rather than open another.
        command->trigger();
        EXPECT_EQ(menu->window(key), opened);
    }
}

TEST_F(ListsWindows, TheLookupWindowShowsTheListAndHidesDeleteForItemsInUse) {
    menu->open(QStringLiteral("lookup:int-ext"));
    auto* list = qobject_cast<LookupListWindow*>(menu->window(QStringLiteral("lookup:int-ext")));
    ASSERT_TRUE(list);
    // The title joins the document name and the list's plural name.
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Film - Int/Exts"));
    ASSERT_EQ(list->table()->topLevelItemCount(), 3);
    Record scene = production().newRecord(QStringLiteral("tblScene"));
    // Column 0 of each item keeps the item's UUID under Qt::UserRole; a scene that refers to item
    // 0's UUID makes that item in use.
    scene.setValue(QStringLiteral("intExtUUID"), list->table()->topLevelItem(0)->data(0, Qt::UserRole));
    production().insert(scene);
    // The window is refreshed by hand after the insert so it re-reads which items are in use.
    list->refreshView();
    auto* deleteButton = list->findChild<QPushButton*>(QStringLiteral("deleteItem"));
    list->table()->setCurrentItem(list->table()->topLevelItem(0));
    // Changing the current item re-decides the delete button: hidden for the item in use, shown
    // for the unused one.
    EXPECT_TRUE(deleteButton->isHidden());
    list->table()->setCurrentItem(list->table()->topLevelItem(1));
    EXPECT_FALSE(deleteButton->isHidden());
}

TEST_F(ListsWindows, ParticipantEditsInTheListAreStoredAndSavedOnesAreReadOnly) {
    menu->open(QStringLiteral("participants"));
    auto* crew = qobject_cast<ParticipantsWindow*>(menu->window(QStringLiteral("participants")));
    ASSERT_TRUE(crew);
    // A new document holds one participant, the current user.
    ASSERT_EQ(crew->table()->rowCount(), 1);
    // Writing into a table cell stores it at once; column 3 is the phone field of the
    // participant's record.
    crew->table()->item(0, 3)->setText(QStringLiteral("555-0199"));
    EXPECT_EQ(production().currentUser()->text(QStringLiteral("phone")), QStringLiteral("555-0199"));

    menu->open(QStringLiteral("master:participants"));
    auto* saved = qobject_cast<ParticipantsWindow*>(menu->window(QStringLiteral("master:participants")));
    ASSERT_TRUE(saved);
    ASSERT_GE(saved->table()->rowCount(), 1);
    // In the master list, saved participants' cells are not editable, and column 6 is hidden
    // there.
    EXPECT_FALSE(saved->table()->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(saved->table()->isColumnHidden(6));
}

TEST_F(ListsWindows, TheCrewListNamesTheScriptManagerAndShowsParticipantsAddedElsewhere) {
    menu->open(QStringLiteral("participants"));
    auto* crew = qobject_cast<ParticipantsWindow*>(menu->window(QStringLiteral("participants")));
    ASSERT_TRUE(crew);
    constexpr int kScriptManager = 7;
    // Column 7 holds the script manager check box and must be visible in the production's crew
    // list.
    ASSERT_FALSE(crew->table()->isColumnHidden(kScriptManager));
    crew->table()->item(0, kScriptManager)->setCheckState(Qt::Checked);
    // Events are processed so the check-state change reaches the episode record before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(production().episodes().first().text(u"scriptManagerParticipantUUID"_s), production().currentUser()->uuid());
    // The box stays checked after the store, so the table was not reset to a stale state.
    EXPECT_EQ(crew->table()->item(0, kScriptManager)->checkState(), Qt::Checked);

    ParticipantFields fields;
    fields.firstName = u"Ines"_s;
    fields.lastName = u"Varga"_s;
    fields.emailAddress = u"ines@example.org"_s;
    OfflineDataSharingService sharing;
    // The participant is saved through the add/edit controller, not through this window; after
    // events are processed the open window must show the second row without being reopened.
    ASSERT_TRUE(ParticipantsAddEditParticipantViewController(production(), nullptr, {}, ui, notifications, sharing)
                    .save(fields));
    QCoreApplication::processEvents();
    EXPECT_EQ(crew->table()->rowCount(), 2);
}


TEST_F(ListsWindows, TheCharacterWindowCastsAnActorListsElementsAndPrintsItsReports) {
    // Creates a record in the named table, sets each column, inserts it and returns its UUID, so
    // the records below can refer to one another.
    const auto insert = [this](const char* table, QList<std::pair<const char*, QVariant>> values) {
        Record record = production().newRecord(QString::fromLatin1(table));
        for (const auto& [column, value] : values) record.setValue(QString::fromLatin1(column), value);
        production().insert(record);
        return record.uuid();
    };
    const QString character = insert("tblCharacter", {{"characterName", u"MARA"_s}, {"characterNumber", u"1"_s}});
    const QString actor = insert("tblActor", {{"firstName", u"Ines"_s}, {"lastName", u"Varga"_s}, {"actorType", 1}});
    const QString element = insert("tblElement", {{"title", u"Oilskin"_s}});
    // The link record ties the element to the character, and the window's element list is built
    // from it.
    insert("tblCharacterElementDepartment", {{"characterUUID", character}, {"elementUUID", element}});

    QList<ReportRequest> printed;
    // The callback stands in for printing: each report button's request is collected so its kind
    // and fields can be checked.
    CharacterWindow window(production(), *app, character, [&](const ReportRequest& request) { printed << request; });
    EXPECT_EQ(window.tabs()->count(), 4);
    EXPECT_EQ(window.findChild<QListWidget*>(u"elements"_s)->count(), 1);
    auto* actors = window.findChild<QComboBox*>(u"actor"_s);
    const int varga = actors->findData(actor);
    // The actor must be found in the combo box at an index past the first entry.
    ASSERT_GT(varga, 0);
    // activated is emitted as if the user chose the entry, which stores the actor on the character
    // record.
    emit actors->activated(varga);
    EXPECT_EQ(production().get(u"tblCharacter"_s, character)->text(u"actorUUID"_s), actor);

    window.findChild<QPushButton*>(u"breakdownReport"_s)->click();
    window.findChild<QPushButton*>(u"owedScenesReport"_s)->click();
    ASSERT_EQ(printed.size(), 2);
    EXPECT_EQ(printed[0].kind, u"character-breakdown"_s);
    // Requests arrive in click order, and the owed-scenes request names the character it is for.
    EXPECT_EQ(printed[1].kind, u"owed-scenes"_s);
    EXPECT_EQ(printed[1].characterUUID, character);
}

}  // namespace
