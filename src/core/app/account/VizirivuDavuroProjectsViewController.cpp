/*
 * Drives the projects window against the sharing service. refreshProjectsList fills projects_ from
 * the account's client, and downloadProject and removeProject act on a row of that list, so rows
 * hold only against the latest refresh. Every service call goes through requestService, which
 * turns a SyncFailure or SecretStoreError into a shown message and a false result. Downloading
 * asks for a local file and writes the project there under a progress panel. Removing asks first,
 * removes, then reads the list again.
 */
#include "app/account/VizirivuDavuroProjectsViewController.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

#include "app/AppController.h"
#include "app/Document.h"
#include "model/SettingsKeys.h"
#include "secrets/SecretStore.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "server/AccountRequests.h"
#include "settings/UserDefaults.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kDownloadTitle = QStringLiteral("Download File");

// The failure's message without the "Projects: " its request put first.
QString withoutTitle(const QString& message) {
    // Example: "Projects: No session" becomes "No session"; a message without that prefix comes
    // back unchanged.
    const QString prefix = VizirivuDavuroProjectsViewController::kTitle + QStringLiteral(": ");
    return message.startsWith(prefix) ? message.mid(prefix.size()) : message;
}

// Makes a project title usable as a file name by removing each listed character wherever it occurs
// and trimming, so "Day 1: Set/A " becomes "Day 1 SetA". A title left empty becomes "Production".
QString withoutIllegalCharacters(QString title) {
    static const QString illegal = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : illegal) title.remove(c);
    title = title.trimmed();
    return title.isEmpty() ? QStringLiteral("Production") : title;
}

// Runs one service request. A refusal (worded by describe) or a missing
// secret is told under title, and false returned.
bool requestService(UserInterface& ui, const QString& title, const std::function<void()>& request,
                    const std::function<QString(const QString&)>& describe) {
    // Only these two exception types are caught; any other propagates to the caller with no
    // message shown.
    try {
        request();
        return true;
    } catch (const SyncFailure& failure) {
        ui.inform(title, describe(failure.message()));
    } catch (const SecretStoreError& error) {
        ui.inform(title, error.message());
    }
    return false;
}

}  // namespace

VizirivuDavuroProjectsViewController::VizirivuDavuroProjectsViewController(AppController& app) : app_(app) {}

bool VizirivuDavuroProjectsViewController::isCloudSynchronised(const QString& path) {
    static const QStringList synchronised{QStringLiteral("Dropbox"), QStringLiteral("OneDrive"),
                                          QStringLiteral("Google Drive"), QStringLiteral("iCloud Drive"),
                                          QStringLiteral("Nextcloud"), QStringLiteral("ownCloud")};
    // absolutePath is the folder holding the file, so only folder names are tested, each as a
    // whole and ignoring case: "/home/u/dropbox/Shows/a" matches, "/home/u/MyDropbox/a" does not.
    const QStringList parts = QDir::cleanPath(QFileInfo(path).absolutePath()).split(QLatin1Char('/'));
    return std::any_of(parts.begin(), parts.end(), [](const QString& part) {
        return std::any_of(synchronised.begin(), synchronised.end(),
                           [&](const QString& name) { return part.compare(name, Qt::CaseInsensitive) == 0; });
    });
}

bool VizirivuDavuroProjectsViewController::refreshProjectsList() {
    // Cleared before the request so that a failure leaves an empty list rather than a stale one,
    // and old rows no longer pass downloadEnabled.
    projects_.clear();
    const bool listed = requestService(
        app_.ui(), kTitle, [this] { projects_ = AccountRequests(*app_.serviceAccount().client()).projects(); },
        withoutTitle);
    if (!listed) return false;
    if (projects_.isEmpty()) app_.ui().inform(kTitle, QStringLiteral("You have no projects."));
    return true;
}

QString VizirivuDavuroProjectsViewController::downloadProject(int row) {
    if (!downloadEnabled(row)) return {};
    const SharedProject project = projects_[row];
    UserDefaults& defaults = app_.defaults();
    FilePanelOptions options;
    options.title = Messages::text("STARTNEWFILETITLE");
    options.suggestedName = withoutIllegalCharacters(project.title) + QLatin1Char('.') + Document::kExtension;
    options.allowedExtensions = {Document::kExtension};
    options.directory = defaults.string(QString::fromLatin1(keys::LastSavePath));
    if (options.directory.isEmpty())
        options.directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    std::optional<QString> path;
    // Asks again until the user picks a location outside cloud-synchronised storage or cancels;
    // cancelling returns an empty path before anything is remembered or written.
    for (;;) {
        path = app_.ui().savePanel(options);
        if (!path) return {};
        if (!isCloudSynchronised(*path)) break;
        app_.ui().inform(kDownloadTitle, QStringLiteral("Select a location on your local hard drive."));
    }
    // The folder is remembered before downloading, so it is kept even when the download then
    // fails.
    defaults.setValue(QString::fromLatin1(keys::LastSavePath), QFileInfo(*path).absolutePath());
    auto progress = app_.ui().beginProgress(QStringLiteral("Download Project"),
                                            QStringLiteral("Requesting file from the server...\nThis process could "
                                                           "take several minutes."));
    // The file already there is replaced only by a complete copy.
    const bool downloaded = requestService(
        app_.ui(), kDownloadTitle,
        [&] { DataSharingSync::downloadProject(*app_.serviceAccount().client(), project.productionUUID, *path); },
        [&progress](const QString& message) {
            // The panel is closed before the failure is worded and shown; the reset below closes
            // it on success and on a SecretStoreError, which skips describe.
            progress.reset();
            return QStringLiteral("Unable to complete the downloading process due to: %1").arg(message);
        });
    progress.reset();
    if (!downloaded) return {};
    app_.ui().inform(kDownloadTitle, QStringLiteral("Your file has been successfully downloaded."));
    return *path;
}

bool VizirivuDavuroProjectsViewController::removeProject(int row) {
    if (!removeEnabled(row)) return false;
    // Only an answer of 1 from the two-button alert goes on; any other answer leaves the project
    // untouched.
    if (app_.ui().alert(Messages::text("MESSAGE153TITLE"), Messages::text("MESSAGE153"),
                        {QStringLiteral("YES"), QStringLiteral("NO")}) != 1)
        return false;
    const bool removed = requestService(
        app_.ui(), kTitle,
        [this, row] {
            // The progress panel lives inside the request, so it closes when the removal returns
            // or throws, before any refusal is shown.
            auto progress = app_.ui().beginProgress(
                QStringLiteral("Remove Project"),
                QStringLiteral("File deletion is a big process...\nDepending on the size of your project and the number "
                               "of photos attached,\ndeletion could take as much as 10 minutes."));
            AccountRequests(*app_.serviceAccount().client()).removeProject(projects_[row].productionUUID, QString());
        },
        withoutTitle);
    if (!removed) return false;
    // The list is read again to drop the removed row; a failure there is told by
    // refreshProjectsList but does not change the true returned.
    refreshProjectsList();
    return true;
}

}  // namespace kestrix
