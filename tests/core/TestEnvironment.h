/*
 * Builds a whole application stack for core tests inside one temporary folder: user defaults and a
 * secrets file stored there, a scripted user interface, a notification center and an AppController
 * wired to them. The constructor points master data into the folder, marks the account message as
 * shown and creates a local account, so each test starts signed in. create and open work on files
 * in the same folder and return null when the document does not reach Opened.
 */
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/SettingsKeys.h"
#include "secrets/FileSecretStore.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix::test {

// A signed-in user with settings, master data and productions in a temporary
// folder, answering through a scripted user interface. With a secrets file
// the application may sign in to a sharing service (tests/sharing).
class TestEnvironment {
public:
    enum class Secrets { None, File };

    explicit TestEnvironment(Secrets secrets = Secrets::None)
        : defaults(dir.filePath(QStringLiteral("settings.ini"))),
          secretStore(dir.filePath(QStringLiteral("secrets.json"))),
          app(defaults, ui, notifications, secrets == Secrets::File ? &secretStore : nullptr) {
        defaults.setValue(QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName()),
                          dir.filePath(QStringLiteral("MasterData.kestrixmd")));
        // With this flag set to "Y", launching does not show the account message.
        defaults.setValue(QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y"));
        accountUUID = app.createLocalAccount(QStringLiteral("Ada"), QStringLiteral("Lovelace"),
                                             QStringLiteral("ada@example.org"));
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    std::unique_ptr<Document> create(const QString& name, int type = AppController::Feature) {
        auto document = std::make_unique<Document>(app);
        // A null result lets tests ASSERT that the production was created.
        if (document->createAt(path(name), type, false) != Document::Status::Opened) return nullptr;
        return document;
    }

    std::unique_ptr<Document> open(const QString& name) {
        auto document = std::make_unique<Document>(app);
        if (document->readFromFile(path(name)) != Document::Status::Opened) return nullptr;
        return document;
    }

    static QByteArray bytes(const QString& file) {
        QFile f(file);
        // An unreadable or missing file gives an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The declaration order sets the construction order. dir must come before defaults and
    // secretStore, whose paths it supplies, and app must come after the objects it is given.
    QTemporaryDir dir;
    UserDefaults defaults;
    ScriptedUserInterface ui;
    NotificationCenter notifications;
    FileSecretStore secretStore;
    AppController app;
    QString accountUUID;
};

}  // namespace kestrix::test
