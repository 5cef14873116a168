/*
 * Builds the shared state that every command works with and turns a refused file opening into a
 * CommandFailed exception. The constructor picks the user's own settings or the given settings
 * file, then creates the AppController over those settings, the console interface and a
 * notification center. Both ensureSignedIn and openDocument prepare the master database before any
 * work starts.
 */
#include "CliContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include "app/Document.h"
#include "model/SettingsKeys.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

CliContext::CliContext(const QString& settingsPath, bool confirmAll) : ui_(confirmAll) {
    if (settingsPath.isEmpty()) {
        defaults_ = std::make_unique<UserDefaults>();
    } else {
        defaults_ = std::make_unique<UserDefaults>(settingsPath);
        // Settings of their own keep their master data beside them.
        const QString masterKey =
            QString::fromLatin1(keys::PickListsFileLocationFormat).arg(QCoreApplication::applicationName());
        // The pick-list location is filled in only when the settings file has none, so an existing
        // value is kept. The new value points to MasterData.kestrixmd in the settings file's own
        // directory.
        if (defaults_->string(masterKey).isEmpty())
            defaults_->setValue(masterKey, QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("MasterData.kestrixmd")));
    }
    // Built after defaults_, ui_ and notifications_ exist, because the controller takes references
    // to all three.
    app_ = std::make_unique<AppController>(*defaults_, ui_, notifications_);
    // The account message is for the desktop application.
    defaults_->registerDefaults({{QString::fromLatin1(keys::AccountMessageDisplayed), QStringLiteral("Y")}});
}

void CliContext::ensureSignedIn() {
    if (!app_->isSignedIn()) {
        QString name = qEnvironmentVariable("USER");
        // An unset or empty USER falls back to the name Script.
        if (name.isEmpty()) name = QStringLiteral("Script");
        app_->createLocalAccount(name, QStringLiteral("Supervisor"), QString());
    }
    app_->initializeMasterDatabase();
}

std::unique_ptr<Document> CliContext::openDocument(const QString& path, Document::Access access) {
    app_->initializeMasterDatabase();
    auto document = std::make_unique<Document>(*app_);
    // Any status other than Opened throws with the console's last message, so no partly read
    // document reaches the caller.
    if (document->readFromFile(path, access) != Document::Status::Opened) throw CommandFailed(ui_.lastMessage());
    return document;
}

void fail(const QString& message) {
    QTextStream(stderr) << PrintableText::escaped(message) << Qt::endl;
    throw CommandFailed(message);
}

}  // namespace kestrix::cli
