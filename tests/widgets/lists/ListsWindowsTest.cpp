#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/AppController.h"
#include "app/Document.h"
#include "document/DocumentWindow.h"
#include "lists/CharactersWindow.h"
#include "lists/DepartmentsWindow.h"
#include "lists/ListsMenu.h"
#include "lists/LookupListController.h"
#include "lists/LookupListWindow.h"
#include "lists/ParticipantsWindow.h"
#include "lists/ReorderableTree.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

using namespace kestrix;

namespace {

class ListsWindows : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("settings.ini")));
        defaults->setValue(
            QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
            folder.filePath(QStringLiteral("MasterData.kestrixmd")));
        defaults->setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        app = std::make_unique<AppController>(*defaults, ui, notifications);
        app->createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Supervisor"), QString());
        auto document = std::make_unique<Document>(*app);
        ASSERT_EQ(document->createAt(folder.filePath(QStringLiteral("Film.kestrixss")), AppController::Feature, false),
                  Document::Status::Opened);
        window = new DocumentWindow(std::move(document), *app);
        menu = window->findChild<ListsMenu*>(QStringLiteral("listsMenu"));
        ASSERT_TRUE(menu);
    }
    void TearDown() override {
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
    for (const LookupListDescriptor& list : LookupListDescriptor::all())
        keys << QStringLiteral("lookup:") + list.type << QStringLiteral("master:") + list.type;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        QAction* command = window->findChild<QAction*>(QStringLiteral("lists_") + key);
        ASSERT_TRUE(command);
        command->trigger();
        QWidget* opened = menu->window(key);
        ASSERT_TRUE(opened);
        EXPECT_FALSE(opened->windowTitle().isEmpty());
        command->trigger();
        EXPECT_EQ(menu->window(key), opened);
    }
}

TEST_F(ListsWindows, TheLookupWindowShowsTheListAndHidesDeleteForItemsInUse) {
    menu->open(QStringLiteral("lookup:int-ext"));
    auto* list = qobject_cast<LookupListWindow*>(menu->window(QStringLiteral("lookup:int-ext")));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Film - Int/Exts"));
    ASSERT_EQ(list->table()->topLevelItemCount(), 3);
    Record scene = production().newRecord(QStringLiteral("tblScene"));
    scene.setValue(QStringLiteral("intExtUUID"), list->table()->topLevelItem(0)->data(0, Qt::UserRole));
    production().insert(scene);
    list->refreshView();
    auto* deleteButton = list->findChild<QPushButton*>(QStringLiteral("deleteItem"));
    list->table()->setCurrentItem(list->table()->topLevelItem(0));
    EXPECT_TRUE(deleteButton->isHidden());
    list->table()->setCurrentItem(list->table()->topLevelItem(1));
    EXPECT_FALSE(deleteButton->isHidden());
}

TEST_F(ListsWindows, ParticipantEditsInTheListAreStoredAndSavedOnesAreReadOnly) {
    menu->open(QStringLiteral("participants"));
    auto* crew = qobject_cast<ParticipantsWindow*>(menu->window(QStringLiteral("participants")));
    ASSERT_TRUE(crew);
    ASSERT_EQ(crew->table()->rowCount(), 1);
    crew->table()->item(0, 3)->setText(QStringLiteral("555-0199"));
    EXPECT_EQ(production().currentUser()->text(QStringLiteral("phone")), QStringLiteral("555-0199"));

    menu->open(QStringLiteral("master:participants"));
    auto* saved = qobject_cast<ParticipantsWindow*>(menu->window(QStringLiteral("master:participants")));
    ASSERT_TRUE(saved);
    ASSERT_GE(saved->table()->rowCount(), 1);
    EXPECT_FALSE(saved->table()->item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(saved->table()->isColumnHidden(6));
}

}  // namespace
