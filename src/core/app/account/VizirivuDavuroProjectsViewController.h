#pragma once

#include <QList>
#include <QString>

#include "server/AccountRequests.h"

namespace kestrix {

class AppController;

// The projects window: the account's shared projects sorted by title,
// downloading one to a chosen file and removing one from sharing.
class VizirivuDavuroProjectsViewController {
public:
    using SharedProject = AccountRequests::SharedProject;
    static inline const QString kTitle = QStringLiteral("Projects");

    explicit VizirivuDavuroProjectsViewController(AppController& app);

    // False when the list could not be read (told).
    bool refreshProjectsList();
    const QList<SharedProject>& projects() const { return projects_; }
    bool downloadEnabled(int row) const { return row >= 0 && row < projects_.size(); }
    // The owner stops sharing a project; a participant leaves it.
    bool removeEnabled(int row) const { return downloadEnabled(row); }

    // Asks where, then fetches the project there; the path written, or empty.
    QString downloadProject(int row);
    // Asks first; true when the project was removed and the list refreshed.
    bool removeProject(int row);

    // A location in storage that a cloud service keeps in step, where a
    // production file would be overwritten behind the application's back.
    static bool isCloudSynchronised(const QString& path);

private:
    AppController& app_;
    QList<SharedProject> projects_;
};

}  // namespace kestrix
