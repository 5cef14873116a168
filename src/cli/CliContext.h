#pragma once

#include <QString>
#include <memory>

#include "ConsoleUserInterface.h"
#include "app/AppController.h"
#include "app/Document.h"
#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"

namespace kestrix::cli {

// What every command works with: the user's settings (or the file given by
// --settings), the console as user interface and the application controller.
class CliContext {
public:
    explicit CliContext(const QString& settingsPath, bool confirmAll);

    AppController& app() { return *app_; }
    ConsoleUserInterface& ui() { return ui_; }
    UserDefaults& defaults() { return *defaults_; }
    // The account file given by --secrets-file, empty when none was.
    QString secretsPath() const { return secretsPath_; }
    void setSecretsPath(const QString& path) { secretsPath_ = path; }

    // Makes sure an account is signed in, creating a local one when needed.
    void ensureSignedIn();
    // Opens a production file (read-only for listings); throws CommandFailed
    // with the refusal.
    std::unique_ptr<Document> openDocument(const QString& path, Document::Access access = Document::Access::Edit);

private:
    std::unique_ptr<UserDefaults> defaults_;
    ConsoleUserInterface ui_;
    NotificationCenter notifications_;
    std::unique_ptr<AppController> app_;
    QString secretsPath_;
};

// A command that could not do its work; its message was already shown.
class CommandFailed : public std::runtime_error {
public:
    explicit CommandFailed(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Shows the message on stderr, control characters escaped, and throws
// CommandFailed with it.
[[noreturn]] void fail(const QString& message);

}  // namespace kestrix::cli
