/*
 * Opens, creates and closes one production file for one window, and keeps that production's state
 * while it is open. Opening runs readFromFile's checks, then openValidated, then openAndLoad, then
 * loadProductionFromOpenDatabase. Only a full success records filePath_, prepares the episode list
 * and registers the document with AppController. Creating builds the file beside the target, moves
 * it into place and then opens it through the same path. database_ and production_ hold the open
 * file for every later command: episodes, title, options, sharing checks. windowWillClose releases
 * both and unregisters the document.
 */
#include "app/Document.h"

#include "secrets/SecretStore.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

#include <QDateTime>
#include <functional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/AppController.h"
#include "model/FileReplacement.h"
#include "app/ProductionOptions.h"
#include "model/DatabaseError.h"
#include "model/MasterData.h"
#include "model/NewProductionDefaults.h"
#include "reports/catalogue/KestrixReportCatalogue.h"
#include "reports/layouts/ReportLayoutSeeds.h"
#include "model/Production.h"
#include "model/SchedulingDatabaseTables.h"
#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"
#include "ui/UserInterface.h"
#include "secrets/SecretStore.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace {

// Button labels for the alerts. The code reads alert's result as the 1-based position of the
// chosen button, so with {kYes, kNo} a result of 1 means Yes.
const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kOk = QStringLiteral("OK");

// Turns a char* constant from keys:: or notifications:: into a QString by Latin-1 conversion.
QString key(const char* symbol) { return QString::fromLatin1(symbol); }

// True only when the first 16 bytes equal the SQLite file header, including its closing NUL byte,
// which the explicit length of 16 keeps. A file that cannot be opened, or that is shorter than 16
// bytes, gives false.
bool hasSqliteHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// What loading a file opened read-only answers when its tables need an upgrade.
const QString kNeedsUpgrade = QStringLiteral("needs upgrade");

// Reading a file we may write uses a connection that refuses changes but can
// still tidy the write-ahead log away when it closes.
SqliteDatabase::OpenMode readingMode(Document::Access access, const QString& path) {
    // Edit access always opens read-write. Otherwise the mode is QueryOnly only when both the file
    // and its folder are writable, since SQLite keeps its write-ahead-log files beside the
    // database. Any other case gets a strict ReadOnly connection.
    if (access == Document::Access::Edit) return SqliteDatabase::OpenMode::ReadWrite;
    const QFileInfo info(path);
    return info.isWritable() && QFileInfo(info.absolutePath()).isWritable() ? SqliteDatabase::OpenMode::QueryOnly
                                                                             : SqliteDatabase::OpenMode::ReadOnly;
}

// Lock contention is recognised only by the error text. Any message containing "locked" or "busy"
// counts, and the match is case-sensitive.
bool isLockedError(const DatabaseError& error) {
    const QString message = QString::fromUtf8(error.what());
    return message.contains(QStringLiteral("locked")) || message.contains(QStringLiteral("busy"));
}

}  // namespace

// The constructor only stores the controller. The document is registered with it only after
// readFromFile succeeds.
Document::Document(AppController& app, QObject* parent) : QObject(parent), app_(app) {}

// Unregisters first, then closes. Database errors during closing are swallowed so the destructor
// never throws.
Document::~Document() {
    app_.unregisterDocument(this);
    try {
        closeCurrentProductionDatabase();
    } catch (const DatabaseError&) {
    }
}

UserInterface& Document::ui() const { return app_.ui(); }

// Returns false whenever no account is signed in, even when the log-in started here succeeds. The
// caller stops, and the user repeats the action, as the alert text asks.
bool Document::requireSignedInAccount(bool forNewFile) {
    if (app_.isSignedIn()) return true;
    ui().alert(kOpenTitle,
               forNewFile ? QStringLiteral("In order to identify you as the file owner of the new file, please log in "
                                           "to your account first. After logging in, restart the new file.")
                          : QStringLiteral("In order to determine your permissions in this file, please log in to the "
                                           "your account first. After logging in, reopen the file."),
               {QStringLiteral("Ok")});
    app_.loginToVizirivuDavuro();
    return false;
}

// ---------------------------------------------------------------- opening

Document::Status Document::refuseOpen(const QString& message) {
    // Shows the refusal and returns Failed, so each check can end with `return refuseOpen(...)`.
    ui().alert(kOpenTitle, message, {QStringLiteral("Ok")});
    return Status::Failed;
}

// The checks run in a fixed order: extension, folder, existence, header, then writability for
// Edit. The first failing check shows its alert, and no later check runs. A folder whose name
// carries the extension is refused as "not a production file" before existence is tested.
Document::Status Document::readFromFile(const QString& path, Access access) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.suffix().compare(kExtension, Qt::CaseInsensitive) != 0 || info.isDir())
        return refuseOpen(QStringLiteral("“%1” is not a Kestrix S production file.").arg(name));
    if (!info.exists()) return refuseOpen(QStringLiteral("The file “%1” could not be found.").arg(name));
    if (!hasSqliteHeader(path))
        return refuseOpen(QStringLiteral("“%1” is not a Kestrix S production file, or it is damaged.").arg(name));
    // The owner's write bit counts too: a file marked read-only stays so, even
    // for an administrator.
    const bool writable = info.isWritable() && info.permission(QFileDevice::WriteOwner) &&
                          QFileInfo(info.absolutePath()).isWritable();
    // Only Edit access needs a writable file. Any other access still opens a read-only file,
    // through the connection chosen by readingMode.
    if (access == Access::Edit && !writable)
        return refuseOpen(QStringLiteral("“%1” is read-only. Copy it to a folder where you can write, or change its "
                                         "permissions, and open it again.")
                              .arg(name));
    // filePath_ is set only on success, so a failed open leaves the path from earlier untouched.
    // Registering lets app-wide commands, such as the timecode refresh, reach this document.
    const Status status = openValidated(info.absoluteFilePath(), access);
    if (status == Status::Opened) {
        filePath_ = info.absoluteFilePath();
        setupWindowForProduction();
        app_.registerDocument(this);
    }
    return status;
}

// First tries the reading mode chosen for the access. When that answers kNeedsUpgrade, it retries
// once in read-write mode. Any other refusal drops the production, closes the connection while
// ignoring close errors, and shows the message.
Document::Status Document::openValidated(const QString& path, Access access) {
    const QString name = QFileInfo(path).fileName();
    QString refusal = openAndLoad(path, readingMode(access, path));
    // An older file is brought up to date once, even when only read.
    if (refusal == kNeedsUpgrade) refusal = openAndLoad(path, SqliteDatabase::OpenMode::ReadWrite);
    // An empty refusal string from openAndLoad means the production loaded and a current user was
    // found.
    if (refusal.isEmpty()) return Status::Opened;
    production_.reset();
    try {
        database_.close();
    } catch (const DatabaseError&) {
    }
    return refuseOpen(refusal);
}

// Only DatabaseError is turned into a refusal message here; any other exception reaches the
// caller. Lock errors get the "in use by another program" text, and all other errors show their
// own message.
QString Document::openAndLoad(const QString& path, SqliteDatabase::OpenMode mode) {
    const QString name = QFileInfo(path).fileName();
    try {
        database_.open(path, mode);
        return loadProductionFromOpenDatabase(name);
    } catch (const DatabaseError& error) {
        return isLockedError(error)
                   ? QStringLiteral("“%1” is in use by another program. Close it there and try again.").arg(name)
                   : QStringLiteral("“%1” could not be opened: %2").arg(name, QString::fromUtf8(error.what()));
    }
}

QString Document::loadProductionFromOpenDatabase(const QString& name) {
    // A schema version newer than this build knows about is refused before any table is read or
    // changed.
    if (database_.userVersion() > SchedulingDatabaseTables::kSchemaVersion)
        return QStringLiteral("“%1” was saved by a newer version of Kestrix S. Update the application to open it.")
            .arg(name);
    if (!database_.tableExists(QStringLiteral("tblProduction")))
        return QStringLiteral("“%1” is not a Kestrix S production file.").arg(name);
    // Upgrading, loading and finding the user form one transaction, so that a
    // file the user may not open is left exactly as it was. A file already up
    // to date is only read: opening never waits for, nor blocks, a writer.
    std::optional<Transaction> upgrade;
    // Stale tables on a read-only connection return kNeedsUpgrade, which openValidated answers by
    // reopening read-write. On a writable connection the upgrade runs inside the transaction held
    // in `upgrade`.
    if (!SchedulingDatabaseTables::productionTablesAreCurrent(database_)) {
        if (database_.isReadOnly()) return kNeedsUpgrade;
        upgrade.emplace(database_);
        SchedulingDatabaseTables::updateProductionTablesInDatabase(database_);
    }
    production_ = std::make_unique<Production>(database_, false);
    if (!production_->loadFromDatabase()) return QStringLiteral("“%1” holds no production.").arg(name);
    setCurrentUserForCurrentProduction();
    // Reached when neither the signed-in account nor an adopted local account matches a
    // participant. Returning here skips the commit below.
    if (!production_->currentUser()) return QStringLiteral("You are not a user in this project.");
    // The upgrade is committed only after the production loaded and the user was found.
    if (upgrade) upgrade->commit();
    return {};
}

// ---------------------------------------------------------------- new file

Document::Status Document::newFile() {
    // The flag is set even if the save panel is cancelled. A chosen name without the extension
    // gets it appended. For example, "Plan" becomes "Plan." plus kExtension, and "Plan.txt" keeps
    // ".txt" before the added extension.
    startingNewFile_ = true;
    FilePanelOptions options;
    options.title = Messages::text("STARTNEWFILETITLE");
    options.suggestedName = QStringLiteral("New Production.") + kExtension;
    options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.allowedExtensions = {kExtension};
    const std::optional<QString> chosen = ui().savePanel(options);
    if (!chosen) return Status::Cancelled;
    QString path = *chosen;
    if (QFileInfo(path).suffix().compare(kExtension, Qt::CaseInsensitive) != 0) path += QLatin1Char('.') + kExtension;
    return createAt(path, app_.startingNewProjectOfType(), true);
}

// A null title uses the file's complete base name. For example, "/x/My Film.v2" plus the extension
// gives "My Film.v2". An empty or blank title that is not null trims to empty and is refused with
// MESSAGE9.
Document::Status Document::createAt(const QString& path, int productionType, bool askFileOwner,
                                    const QString& title) {
    startingNewFile_ = true;
    const QFileInfo target(path);
    const QString productionTitle = title.isNull() ? target.completeBaseName() : title.trimmed();
    if (productionTitle.isEmpty()) {
        ui().alert(Messages::text("MESSAGE9TITLE"), Messages::text("MESSAGE9"), {kOk});
        return Status::Failed;
    }
    // The production is built beside the target and renamed over it only once
    // it is complete, so a failure leaves whatever was there untouched.
    const QString building = FileReplacement::buildingPathFor(target.absoluteFilePath());
    // Removes any building file left by an earlier failed attempt, so the open below starts from
    // an empty file.
    QFile::remove(building);
    // std::exception covers database errors and any thrown while adding default records. Each
    // failure closes the connection, deletes the partial file and shows a refusal.
    try {
        database_.open(building, SqliteDatabase::OpenMode::ReadWriteCreate);
        SchedulingDatabaseTables::verifyTablesInDatabase(database_);
        SchedulingDatabaseTables::updateProductionTablesInDatabase(database_);
        buildNewProduction(productionTitle, productionType);
        // The connection is released before the move, so the file is not held open while it is
        // renamed. The finished file is then loaded like any other file.
        production_.reset();
        database_.close();
    } catch (const std::exception& error) {
        production_.reset();
        try {
            database_.close();
        } catch (const DatabaseError&) {
        }
        QFile::remove(building);
        return refuseOpen(QStringLiteral("The new production could not be created: %1").arg(QString::fromUtf8(error.what())));
    }
    // moveOver returns an empty string on success and a description of the failure otherwise.
    const QString moveFailure = FileReplacement::moveOver(building, target.absoluteFilePath());
    if (!moveFailure.isEmpty()) {
        QFile::remove(building);
        return refuseOpen(QStringLiteral("The new production could not be saved as “%1”: %2").arg(target.fileName(), moveFailure));
    }
    // Opening runs every check of readFromFile, including the writability and current-user checks.
    // The title unlock and the owner form follow only a successful open.
    const Status status = readFromFile(target.absoluteFilePath());
    if (status != Status::Opened) return status;
    titleEditable_ = true;
    if (askFileOwner) askForFileOwnerDetails();
    emit titleChanged();
    return status;
}

// Closes the file, moves it, and updates filePath_ only when the move succeeded. It then reopens
// whichever path now holds the file and re-attaches the existing production to it. A failed
// reopen's message replaces the move result; otherwise the result is empty on success.
QString Document::moveFileTo(const QString& target) {
    if (!production_) return QStringLiteral("No production is open.");
    const QString absoluteTarget = QFileInfo(target).absoluteFilePath();
    closeCurrentProductionDatabase();
    const QString moveFailure = FileReplacement::moveOver(filePath_, absoluteTarget);
    if (moveFailure.isEmpty()) filePath_ = absoluteTarget;
    if (!reopenCurrentProductionDatabase())
        return QStringLiteral("“%1” could not be reopened.").arg(QFileInfo(filePath_).fileName());
    return moveFailure;
}

// Every record of the new production is written in one transaction. The production row comes
// first, then the default records, reports and report layouts, each given the signed-in account's
// UUID. The current user is resolved only after these records exist, and the role assignment needs
// that user.
void Document::buildNewProduction(const QString& title, int productionType) {
    Transaction transaction(database_);
    production_ = std::make_unique<Production>(database_, false);
    production_->insertIntoDatabase(title, productionType);
    NewProductionDefaults(*production_, app_.masterData()).addDefaultRecordsForNewProduction(app_.signedInAccountUUID());
    KestrixReportCatalogue(*production_).addReportsForNewProduction(app_.masterData(), app_.signedInAccountUUID());
    ReportLayoutSeeds::copyIntoNewProduction(*production_, app_.masterData(), app_.signedInAccountUUID());
    setCurrentUserForCurrentProduction();
    assignScriptSupervisorRole();
    transaction.commit();
}

// Gives the current user the continuity department and script supervisor title named in the
// production settings. It updates the main-unit membership when one exists, then the user record.
// setCurrentUser runs again so the in-memory user matches what was saved. Without a current user
// it does nothing.
void Document::assignScriptSupervisorRole() {
    if (!production_->currentUser()) return;
    Record user = *production_->currentUser();
    const QString department = production_->settingValueForKey(key(keys::ContinuityDepartmentUUID));
    const QString title = production_->settingValueForKey(key(keys::ScriptSupervisorTitleUUID));
    if (auto membership = production_->getUnitParticipantForParticipantUUID(user.uuid(), production_->mainUnitUUID())) {
        membership->setValue(QStringLiteral("departmentUUID"), department);
        membership->setValue(QStringLiteral("departmentParticipantTitleUUID"), title);
        production_->save(*membership);
    }
    user.setValue(QStringLiteral("departmentUUID"), department);
    user.setValue(QStringLiteral("departmentParticipantTitleUUID"), title);
    production_->save(user);
    production_->setCurrentUser(user);
}

// Requires a current user. createAt calls this only after readFromFile succeeded, and that success
// already required a user.
void Document::askForFileOwnerDetails() {
    Production& production = *production_;
    Record user = *production.currentUser();
    const QString saveTitle = QStringLiteral("Save Department and Title");
    QList<Record> departments = production.store().select(QStringLiteral("tblDepartment"),
                                                          QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("title"));
    QStringList departmentTitles;
    // Departments are sorted by title. The continuity department is preselected when found;
    // otherwise index 0 is used. With no departments at all, the choice is an empty string.
    int continuityIndex = 0;
    for (const Record& department : departments) {
        if (department.uuid() == production.settingValueForKey(key(keys::ContinuityDepartmentUUID)))
            continuityIndex = int(departmentTitles.size());
        departmentTitles << department.text(QStringLiteral("title"));
    }
    QString firstName = user.text(QStringLiteral("firstName"));
    QString lastName = user.text(QStringLiteral("lastName"));
    QString departmentChoice = departmentTitles.value(continuityIndex);
    // The loop repeats until the details are saved or the first form is cancelled. The typed
    // answers carry over between rounds. Cancelling the title form returns to the department form.
    for (;;) {
        FormRequest request;
        request.title = QStringLiteral("File Owner");
        request.message = QStringLiteral("You are the owner of this production. Confirm your name and department.");
        request.fields = {{QStringLiteral("firstName"), QStringLiteral("First name"), firstName, {}, true},
                          {QStringLiteral("lastName"), QStringLiteral("Last name"), lastName, {}, true},
                          {QStringLiteral("department"), QStringLiteral("Department"), departmentChoice,
                           departmentTitles, true}};
        const auto answer = ui().form(request);
        if (!answer) return;  // the script supervisor defaults stay
        firstName = answer->at(0).trimmed();
        lastName = answer->at(1).trimmed();
        departmentChoice = answer->at(2);
        if (firstName.isEmpty() || lastName.isEmpty()) {
            ui().alert(saveTitle, QStringLiteral("Please enter your first and last name."), {QStringLiteral("Ok")});
            continue;
        }
        // The department is matched by its title text. If two departments share a title, indexOf
        // picks the first one.
        const int departmentIndex = int(departmentTitles.indexOf(departmentChoice));
        if (departmentIndex < 0) {
            ui().alert(saveTitle, QStringLiteral("Please select your department."), {QStringLiteral("Ok")});
            continue;
        }
        const Record& department = departments[departmentIndex];
        const QList<Record> titles = production.store().select(QStringLiteral("tblDepartmentParticipantTitle"),
                                                              QStringLiteral("departmentUUID=? AND DeletedFlag = 0"),
                                                              {department.uuid()}, QStringLiteral("title"));
        QStringList titleNames;
        for (const Record& title : titles) titleNames << title.text(QStringLiteral("title"));
        FormRequest titleRequest;
        titleRequest.title = QStringLiteral("File Owner");
        titleRequest.message = QStringLiteral("Your title in the %1 department.").arg(departmentChoice);
        titleRequest.fields = {{QStringLiteral("title"), QStringLiteral("Title"), titleNames.value(0), titleNames, true}};
        const auto titleAnswer = ui().form(titleRequest);
        if (!titleAnswer) continue;
        // An empty answer, or a title not in the list, gives -1. This happens, for example, when
        // the department has no titles.
        const int titleIndex = titleAnswer->empty() ? -1 : int(titleNames.indexOf(titleAnswer->front()));
        if (titleIndex < 0) {
            ui().alert(saveTitle, QStringLiteral("Please select your department title."), {QStringLiteral("Ok")});
            continue;
        }
        // The user record and every unit membership of that user are saved in one transaction. The
        // master participant is updated afterwards, outside that transaction, and only its names
        // change.
        Transaction transaction(database_);
        user.setValue(QStringLiteral("firstName"), firstName);
        user.setValue(QStringLiteral("lastName"), lastName);
        user.setValue(QStringLiteral("departmentUUID"), department.uuid());
        user.setValue(QStringLiteral("departmentParticipantTitleUUID"), titles[titleIndex].uuid());
        production.save(user);
        for (Record membership : production.retainUnitParticipantsForParticipantUUID(user.uuid())) {
            membership.setValue(QStringLiteral("departmentUUID"), department.uuid());
            membership.setValue(QStringLiteral("departmentParticipantTitleUUID"), titles[titleIndex].uuid());
            production.save(membership);
        }
        transaction.commit();
        production.setCurrentUser(user);
        if (MasterData* master = app_.masterData()) {
            const QString account = user.text(QStringLiteral("vizirivuDavuroUserUUID"));
            if (auto masterUser = master->getMasterParticipantForVizirivuDavuroUserUUID(account)) {
                masterUser->setValue(QStringLiteral("firstName"), firstName);
                masterUser->setValue(QStringLiteral("lastName"), lastName);
                master->save(*masterUser);
            }
        }
        return;
    }
}

// ---------------------------------------------------------------- user and window

void Document::setCurrentUserForCurrentProduction() {
    // Looks up the participant of the signed-in account, falling back to adopting the earlier
    // local account's participant. The permissions department is cleared first, then set from the
    // user's first unit membership. A user with no memberships keeps an empty department.
    if (!production_) return;
    std::optional<Record> user = production_->retainParticipantForVizirivuDavuroUserUUID(app_.signedInAccountUUID());
    if (!user) user = adoptLocalAccountParticipant();
    production_->setCurrentUser(std::move(user));
    production_->setPermissionsDepartmentUUID(QString());
    if (!production_->currentUser()) return;
    const QList<Record> memberships = production_->retainUnitParticipantsForParticipantUUID(production_->currentUser()->uuid());
    if (!memberships.isEmpty())
        production_->setPermissionsDepartmentUUID(memberships.first().text(QStringLiteral("departmentUUID")));
}

// Adoption happens only when both UUIDs are known and differ. The matching participant is re-keyed
// to the signed-in account. On a read-only connection the change stays in memory only, so the file
// keeps the old UUID and the adoption repeats on each open.
std::optional<Record> Document::adoptLocalAccountParticipant() {
    // Files made with this computer's local account, before the user signed
    // in to the service, belong to the service account from now on.
    const QString local = app_.previousLocalAccountUUID();
    const QString signedIn = app_.signedInAccountUUID();
    if (local.isEmpty() || signedIn.isEmpty() || local == signedIn) return std::nullopt;
    std::optional<Record> participant = production_->retainParticipantForVizirivuDavuroUserUUID(local);
    if (!participant) return std::nullopt;
    participant->setValue(QStringLiteral("vizirivuDavuroUserUUID"), signedIn);
    if (!database_.isReadOnly()) production_->save(*participant);
    return participant;
}

// The service is asked only for a published production, a current user who is not the file
// creator, a writable connection and an online state. Only SecretStoreError is caught here; it
// happens while building the client and leaves the status unchanged.
Document::SharingStatus Document::checkParticipantDataSharingStatus() {
    if (!production_ || production_->publishedDate().isEmpty() || production_->currentUserIsFileCreator() ||
        database_.isReadOnly() || !app_.hasInternetConnection())
        return SharingStatus::Unchanged;
    ServiceReply reply;
    try {
        auto client = app_.serviceAccount().client();
        client->setRequestTimeout(120);
        reply = client->call(service_methods::kCheckParticipantDataSharingStatus,
                             {production_->productionUUID(), production_->currentUser()->uuid()});
    } catch (const SecretStoreError&) {
        return SharingStatus::Unchanged;
    }
    return applyDataSharingStatus(reply.fields);
}

// Field 0 is compared without regard to case. For example, {"success","6"} stops sharing,
// {"SUCCESS","7"} removes the file, and {"SUCCESS","5"} or {"FAILED","6"} changes nothing.
Document::SharingStatus Document::applyDataSharingStatus(const QStringList& replyFields) {
    // Field 0 alone decides; a refusal or no answer changes nothing.
    if (!production_ || replyFields.value(0).toUpper() != QLatin1String("SUCCESS")) return SharingStatus::Unchanged;
    const QString status = replyFields.value(1);
    if (status != QLatin1String("6") && status != QLatin1String("7")) return SharingStatus::Unchanged;
    ui().alert(QStringLiteral("Data Sharing"), QStringLiteral("Data sharing has been cancelled for this project."),
               {QStringLiteral("Ok")});
    if (status == QLatin1String("6")) {
        stopSharingHere();
        return SharingStatus::SharingCancelled;
    }
    removeFileOfRemovedUser();
    return SharingStatus::UserRemoved;
}

// Sets every data-sharing participant's status to 0, empties tblDataChangeLog and blanks
// publishedDate, all in one transaction. The production is then reloaded and the user resolved
// again, because the loaded records are now stale. The blank publishedDate makes later sharing
// checks return Unchanged at once.
void Document::stopSharingHere() {
    Transaction transaction(database_);
    for (Record participant : production_->retainDataSharingParticipants()) {
        participant.setValue(QStringLiteral("dataSharingStatus"), 0);
        production_->save(participant);
    }
    database_.execute(QStringLiteral("DELETE FROM tblDataChangeLog"));
    auto& unshare = database_.statement(QStringLiteral("UPDATE tblProduction SET publishedDate = ''"));
    unshare.execute();
    transaction.commit();
    production_->loadFromDatabase();
    setCurrentUserForCurrentProduction();
    emit productionChanged();
}

// The path is copied and the window closed first, so the file is moved only after its connection
// is closed and production_ is gone.
void Document::removeFileOfRemovedUser() {
    const QString path = filePath_;
    windowWillClose();
    // The desktop trash, not a deletion: the user may still want the file.
    if (!QFile::moveToTrash(path))
        ui().alert(kOpenTitle,
                   QStringLiteral("“%1” could not be moved to the trash. It is no longer shared with you; delete it "
                                  "when you no longer need it.")
                       .arg(QFileInfo(path).fileName()),
                   {QStringLiteral("Ok")});
}

// Returns an empty title while no production is open.
QString Document::windowTitle() const { return production_ ? production_->title() : QString(); }

// Requires an open production, because production_ is dereferenced here. lastSelectedEpisodeUUID
// is the guarded caller for that case.
QString Document::lastSelectedEpisodeKey() const {
    return QString::fromLatin1(keys::LastSelectedEpisodeFormat).arg(production_->productionUUID());
}

QString Document::lastSelectedEpisodeUUID() const {
    return production_ ? app_.defaults().string(lastSelectedEpisodeKey()) : QString();
}

void Document::storeLastSelectedEpisode(const QString& uuid) { app_.defaults().setValue(lastSelectedEpisodeKey(), uuid); }

void Document::reloadEpisodes() { episodes_ = production_->episodes(); }

// Selection defaults to the first episode, or -1 with none. A stored UUID is looked up only when
// there are two or more episodes. For example, a stored UUID matching the third of three episodes
// selects index 2, and an unknown one leaves index 0 without rewriting the stored value. With no
// stored UUID, the first episode's UUID is stored. With fewer than two episodes, the scene-totals
// tab is reset to 0. The title always starts locked.
void Document::setupWindowForProduction() {
    reloadEpisodes();
    const QString stored = lastSelectedEpisodeUUID();
    selectedEpisodeIndex_ = episodes_.isEmpty() ? -1 : 0;
    if (!stored.isEmpty() && episodes_.size() > 1) {
        for (int i = 0; i < episodes_.size(); ++i)
            if (episodes_[i].uuid() == stored) selectedEpisodeIndex_ = i;
    } else if (stored.isEmpty() && !episodes_.isEmpty()) {
        storeLastSelectedEpisode(episodes_.first().uuid());
    }
    if (episodes_.size() < 2) app_.defaults().setValue(key(keys::SceneTotalsSelectedTab), 0);
    titleEditable_ = false;
    emit productionChanged();
}

// Returns all-false permissions without a production. The script-manager test also requires a
// non-empty user UUID, so an empty value in the episode never matches an empty user UUID.
DocumentPermissions Document::configureForCurrentUser() const {
    DocumentPermissions permissions;
    if (!production_) return permissions;
    const auto& user = production_->currentUser();
    const std::optional<Record> episode = selectedEpisode();
    const bool isCreator = production_->currentUserIsFileCreator();
    const bool isScriptManager =
        user && episode &&
        episode->text(QStringLiteral("scriptManagerParticipantUUID")) == user->uuid() && !user->uuid().isEmpty();
    permissions.showEpisodeControls = production_->productionType() == AppController::Episodic;
    permissions.showTotalsControl = episodes_.size() >= 2;
    permissions.showScriptButtons = isCreator || isScriptManager;
    permissions.showTitleLock = production_->currentUserIsFileOwner();
    permissions.showDeleteEpisode =
        episode && production_->currentUserIsFileOwner() && production_->episodeCanBeDeleted(episode->uuid());
    return permissions;
}

// ---------------------------------------------------------------- episodes

std::optional<Record> Document::selectedEpisode() const {
    // Any index outside the loaded list, including -1, means no episode is selected.
    if (selectedEpisodeIndex_ < 0 || selectedEpisodeIndex_ >= episodes_.size()) return std::nullopt;
    return episodes_[selectedEpisodeIndex_];
}

// An out-of-range index is ignored. A valid choice is stored in the user defaults for this
// production.
void Document::selectEpisode(int index) {
    if (index < 0 || index >= episodes_.size()) return;
    selectedEpisodeIndex_ = index;
    storeLastSelectedEpisode(episodes_[index].uuid());
    emit episodesChanged();
}

// The sort order is one more than the last loaded episode's: a last sortOrder of 4 gives 5, and an
// empty list gives 1. After reloading, the new episode is found by UUID and selected, which stores
// it and emits episodesChanged.
void Document::addEpisode() {
    if (ui().alert(QStringLiteral("Add Episode"), QStringLiteral("Are you sure you want to add a new episode?"),
                   {kYes, kNo}) != 1)
        return;
    Record episode = production_->newRecord(QStringLiteral("tblEpisode"));
    episode.setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    episode.setValue(QStringLiteral("episodeNumber"), production_->newEpisodeNumber());
    episode.setValue(QStringLiteral("unitUUID"), production_->mainUnitUUID());
    episode.setValue(QStringLiteral("sortOrder"),
                     episodes_.isEmpty() ? 1 : episodes_.last().integer(QStringLiteral("sortOrder")) + 1);
    episode.setValue(QStringLiteral("showUnscheduledStripsFlag"), 1);
    production_->insert(episode);
    reloadEpisodes();
    if (episodes_.size() < 2) app_.defaults().setValue(key(keys::SceneTotalsSelectedTab), 0);
    for (int i = 0; i < episodes_.size(); ++i)
        if (episodes_[i].uuid() == episode.uuid()) selectEpisode(i);
}

// Permission is checked again here, not only in the window. After deletion the same index stays
// selected when it is still in range, otherwise 0. For example, deleting index 2 of 3 leaves two
// episodes and selects 0.
void Document::deleteEpisode() {
    const std::optional<Record> episode = selectedEpisode();
    if (!episode || !configureForCurrentUser().showDeleteEpisode) return;
    if (ui().alert(QStringLiteral("Delete Episode"), QStringLiteral("Are you sure you want to delete this episode?"),
                   {kYes, kNo}) != 1)
        return;
    const int index = selectedEpisodeIndex_;
    production_->deleteEpisode(episode->uuid(), RecordStore::newUuid());
    reloadEpisodes();
    if (episodes_.size() < 2) app_.defaults().setValue(key(keys::SceneTotalsSelectedTab), 0);
    selectEpisode(index < episodes_.size() ? index : 0);
}

// An unchanged number returns false without asking. The confirmation popover comes before the
// emptiness and duplicate checks, and "Yes" is its first button.
bool Document::changeEpisodeNumber(const QString& number) {
    std::optional<Record> episode = selectedEpisode();
    const QString title = QStringLiteral("Change Episode Number");
    if (!episode || number.trimmed() == episode->text(QStringLiteral("episodeNumber"))) return false;
    if (ui().popover(title, QStringLiteral("Are you sure you want to change the episode number?"),
                     {QStringLiteral("Yes"), QStringLiteral("No")}) != 1)
        return false;
    if (number.trimmed().isEmpty()) {
        ui().alert(title, QStringLiteral("Please enter an episode number."), {kOk});
        return false;
    }
    if (production_->episodeNumberExistsExceptForEpisodeUUID(number, episode->uuid())) {
        ui().alert(title, QStringLiteral("That episode number already exists."), {kOk});
        return false;
    }
    episode->setValue(QStringLiteral("episodeNumber"), number.trimmed());
    episode->setValue(QStringLiteral("productionUUID"), production_->productionUUID());
    production_->save(*episode);
    reloadEpisodes();
    emit episodesChanged();
    return true;
}

// ---------------------------------------------------------------- title

bool Document::endTitleEdit(const QString& text) {
    // A blank title is refused with MESSAGE9. Otherwise the trimmed text is saved and titleChanged
    // is emitted.
    if (text.trimmed().isEmpty()) {
        ui().alert(Messages::text("MESSAGE9TITLE"), Messages::text("MESSAGE9"), {kOk});
        return false;
    }
    production_->setTitle(text.trimmed());
    production_->save();
    emit titleChanged();
    return true;
}

// Unlocks when locked. Locking is refused while the field differs from the saved title, after
// trimming; for example, "Night Shoot " against a saved "Night Shoot" locks.
void Document::changeTitleLock(const QString& fieldText) {
    if (!titleEditable_) {
        titleEditable_ = true;
    } else if (fieldText.trimmed() != production_->title()) {
        ui().alert(Messages::text("MESSAGE9TITLE"), Messages::text("MESSAGE1001"), {kOk});
        return;
    } else {
        titleEditable_ = false;
    }
    emit titleChanged();
}

// ---------------------------------------------------------------- options

bool Document::isOptionChecked(const QString& settingKey) const {
    // A stored value counts as checked only when it is "1". An unset value falls back to the
    // option's kind: ToggleOnByDefault counts as checked, and every other kind counts as
    // unchecked.
    if (!production_) return false;
    const QString value = production_->settingValueForKey(settingKey);
    if (value.isEmpty()) {
        const ProductionOption* option = findProductionOption(settingKey.toLatin1().constData());
        return option && option->kind == OptionKind::ToggleOnByDefault;
    }
    return value == QStringLiteral("1");
}

void Document::setSetting(const QString& settingKey, const QString& value) {
    production_->setSettingValue(value, settingKey);
}

// Unknown options, or no open production, are ignored. The toggle kinds flip through
// isOptionChecked, so an unset on-by-default option becomes "0". ShowTimesToggle turns only "0"
// into "1", and turns an empty or any other value into "0". NumberDialogue and Choice return
// before the notification is posted.
void Document::menuToggleOption(const QString& settingKey) {
    const ProductionOption* option = findProductionOption(settingKey.toLatin1().constData());
    if (!option || !production_) return;
    switch (option->kind) {
    case OptionKind::Toggle:
    case OptionKind::ToggleOnByDefault:
    case OptionKind::Reflected:
        setSetting(settingKey, QString::number(isOptionChecked(settingKey) ? 0 : 1));
        break;
    case OptionKind::ShowTimesToggle:
        setSetting(settingKey, production_->settingValueForKey(settingKey) == QStringLiteral("0") ? QStringLiteral("1")
                                                                                                 : QStringLiteral("0"));
        break;
    case OptionKind::NumberDialogue:
        numberDialogueChangedForProduction();
        return;
    case OptionKind::Choice:
        return;
    }
    // Open windows that show the option follow it at once.
    app_.notifications().post(key(notifications::ProductionOptionsChanged), settingKey);
    emit optionsChanged();
}

// Only styles 1 to 3 are accepted; any other value is ignored.
void Document::chooseProgressReportStyle(int style) {
    if (style < 1 || style > 3) return;
    setSetting(key(keys::ProgressReportStyle), QString::number(style));
    emit optionsChanged();
}

// Method 1 sets LETTER paper, while methods 2 and 3 set A4. Both settings are written in one
// transaction.
void Document::chooseSlateNumberingMethod(int method) {
    if (method < 1 || method > 3) return;
    Transaction transaction(database_);
    setSetting(key(keys::SlateNumberingMethod), QString::number(method));
    setSetting(key(keys::PaperSize), method == 1 ? QStringLiteral("LETTER") : QStringLiteral("A4"));
    production_->save();
    transaction.commit();
    emit optionsChanged();
}

// Turning numbering on needs no confirmation. Turning it off asks first, because it erases every
// dialogue number. The flag and the data change in the same transaction.
void Document::numberDialogueChangedForProduction() {
    const QString flagKey = key(keys::NumberDialogueFlag);
    if (production_->settingValueForKey(flagKey) != QStringLiteral("1")) {
        Transaction transaction(database_);
        setSetting(flagKey, QStringLiteral("1"));
        production_->numberAllDialogue();
        transaction.commit();
    } else {
        if (ui().alert(Messages::text("MESSAGE1028TITLE"), Messages::text("MESSAGE1028"), {kYes, kNo}) != 1) return;
        Transaction transaction(database_);
        production_->eraseAllNumberedDialogue();
        setSetting(flagKey, QStringLiteral("0"));
        transaction.commit();
    }
    emit optionsChanged();
}

// ---------------------------------------------------------------- file commands

void Document::menuFCompactFile() {
    // SQLite refuses VACUUM while prepared statements are still active, so all of them are
    // finalized first.
    database_.finalizeAllStatements();
    database_.execute(QStringLiteral("VACUUM"));
    ui().alert(Messages::text("MESSAGE1030TITLE"), Messages::text("MESSAGE1030"), {kOk});
}

void Document::resetEighthsChangesLog() {
    // Works on the stored last-selected episode and does nothing when there is none or it has no
    // script revisions. Here "Yes" is the second button, so only a result of 2 resets the log.
    const QString episodeUUID = lastSelectedEpisodeUUID();
    if (episodeUUID.isEmpty() || production_->retainScriptRevisionsForEpisodeUUID(episodeUUID).isEmpty()) return;
    const QString title = QStringLiteral("Reset Script Changes Log");
    if (ui().alert(title,
                   QStringLiteral("Are you sure you want to reset the log? This will remove log entries for scenes "
                                  "that were added or deleted during production."),
                   {kNo, kYes}) != 2)
        return;
    production_->resetEighthsChangesForEpisodeUUID(episodeUUID);
    ui().alert(title, QStringLiteral("The script changes log has been reset."), {kOk});
}

// The label is computed from the controller's timecode reference at the current time, on every
// call.
TimecodeLabel Document::timecodeLabel() const { return app_.timecode().timecodeLabel(QDateTime::currentDateTime()); }

// Only emits timecodeLabelChanged; the window reads timecodeLabel again to show the new value.
void Document::refreshTimecode() { emit timecodeLabelChanged(); }

// ---------------------------------------------------------------- closing

bool Document::windowShouldClose() {
    // With several productions open, the question names the one that closes.
    const QString title = production_ && !production_->title().isEmpty() ? production_->title()
                                                                         : QFileInfo(filePath_).completeBaseName();
    // Returns false only when the first button, No, is chosen.
    return ui().alert(Messages::text("MESSAGE1026TITLE"), Messages::text("MESSAGE1026").arg(title), {kNo, kYes}) != 1;
}

void Document::windowWillClose() {
    // Each step reports its exception with its step number and lets the later steps run. Resetting
    // the production and unregistering run outside the guards, so they always happen.
    const auto guarded = [this](int step, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            ui().showFailure(QStringLiteral("Document"), QStringLiteral("windowWillClose - step %1").arg(step), error);
        }
    };
    guarded(1, [this] {
        episodes_.clear();
        selectedEpisodeIndex_ = -1;
    });
    // The view closes the production's other windows when it sees closed().
    guarded(3, [this] { emit closed(); });
    guarded(2, [this] { closeCurrentProductionDatabase(); });
    production_.reset();
    app_.unregisterDocument(this);
}

// Statements of the production are finalized first, so that closing the SQLite connection is not
// held up by statements still open.
void Document::closeCurrentProductionDatabase() {
    if (production_) production_->finalizeAllProductionStatements();
    database_.close();
}

// Fails when no production is loaded or no path is known. The file is always reopened read-write,
// and the existing production object is re-attached to the new connection.
bool Document::reopenCurrentProductionDatabase() {
    if (!production_ || filePath_.isEmpty()) return false;
    try {
        database_.open(filePath_, SqliteDatabase::OpenMode::ReadWrite);
    } catch (const DatabaseError&) {
        return false;
    }
    production_->setDatabase(database_);
    return true;
}

}  // namespace kestrix
