/*
 * Wraps three account-level service calls and turns any failed reply into SyncFailure, with a
 * prefix naming the area.
 */
#include "server/AccountRequests.h"

#include <algorithm>

#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace sm = service_methods;

QList<AccountRequests::SharedProject> AccountRequests::projects() {
    const ServiceReply reply = client_.call(sm::kGetProjectsList, {});
    if (!reply.succeeded())
        throw SyncFailure(QStringLiteral("Projects: Unable to retrieve your projects list due to: %1").arg(reply.failureMessage()));
    QList<SharedProject> found;
    // Field 1 may hold the service's no-projects marker instead of a first record; it is checked
    // first so it never becomes a project.
    if (reply.field(1) == QLatin1String(sm::kNoProjects)) return found;
    // From field 1 on, each project takes four fields: UUID, title, owner flag and published date.
    // A trailing group of fewer than four is dropped. With 9 fields, i takes the values 1 and 5,
    // giving two projects.
    for (int i = 1; i + 3 < reply.fields.size(); i += 4)
        found.append({reply.fields[i], reply.fields[i + 1], reply.fields[i + 2] == QLatin1String("1"), reply.fields[i + 3]});
    // The sort is stable, so titles that differ only in case keep the service's order.
    std::stable_sort(found.begin(), found.end(), [](const SharedProject& a, const SharedProject& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return found;
}

void AccountRequests::removeProject(const QString& productionUUID, const QString& participantUUID) {
    const ServiceReply reply = client_.call(sm::kRemoveProjectFromDataSharing, {productionUUID, participantUUID});
    if (!reply.succeeded())
        throw SyncFailure(QStringLiteral("Projects: Unable to remove projects due to: %1").arg(reply.failureMessage()));
}

void AccountRequests::logout() {
    const ServiceReply reply = client_.call(sm::kLogout, {});
    if (!reply.succeeded()) throw SyncFailure(QStringLiteral("System Account: %1").arg(reply.failureMessage()));
}

}  // namespace kestrix
