#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestEnvironment.h"
#include "lists/LookupListController.h"
#include "model/MasterData.h"
#include "model/Production.h"

namespace kestrix::test {

// A production file made by the signed-in owner, its master data and the
// scripted user interface the list controllers answer through.
class ListsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        document = env.create(QStringLiteral("Film.kestrixss"));
        ASSERT_TRUE(document);
    }

    Production& production() { return *document->currentProduction(); }

    // A fresh production in its own file, for each case of a table.
    void startNewProduction(const QString& name, int type = AppController::Feature) {
        document.reset();
        document = env.create(name + QStringLiteral(".kestrixss"), type);
        ASSERT_TRUE(document);
    }
    MasterData& master() { return *env.app.masterData(); }

    std::unique_ptr<LookupListController> lookupList(const char* type, bool managingMaster = false) {
        auto controller = std::make_unique<LookupListController>(
            *LookupListDescriptor::forType(QString::fromLatin1(type)), &production(), &master(), env.accountUUID,
            env.ui, env.notifications, managingMaster);
        controller->refreshView();
        return controller;
    }

    static QStringList titles(const LookupListController& list) {
        QStringList result;
        for (const Record& item : list.items()) result << item.text(QStringLiteral("title"));
        return result;
    }

    // A record of `table` pointing at `uuid` through `column`.
    QString addReference(const char* table, const char* column, const QString& uuid) {
        Record record = production().newRecord(QString::fromLatin1(table));
        record.setValue(QString::fromLatin1(column), uuid);
        production().insert(record);
        return record.uuid();
    }

    void makeCurrentUserOwner(bool owner) {
        Record user = *production().currentUser();
        user.setValue(QStringLiteral("fileOwnerFlag"), owner ? 1 : 0);
        production().save(user);
        production().setCurrentUser(user);
    }

    QString lastMessage() const { return env.ui.last() ? env.ui.last()->message : QString(); }

    TestEnvironment env;
    std::unique_ptr<Document> document;
};

}  // namespace kestrix::test
