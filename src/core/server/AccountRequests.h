#pragma once

#include <QList>
#include <QString>

namespace kestrix {

class ServiceClient;

// The signed-in account's requests that concern no open file: the shared
// projects it owns or takes part in, removing one, and logging out. Failures
// throw SyncFailure with the message to show.
class AccountRequests {
public:
    struct SharedProject {
        QString productionUUID;
        QString title;
        bool isOwner = false;
        QString publishedDate;
    };

    explicit AccountRequests(ServiceClient& client) : client_(client) {}

    // Sorted by title; empty when the account has none.
    QList<SharedProject> projects();
    // The owner stops sharing the project; a participant leaves it.
    void removeProject(const QString& productionUUID, const QString& participantUUID);
    // The device token stops working at the service.
    void logout();

private:
    ServiceClient& client_;
};

}  // namespace kestrix
