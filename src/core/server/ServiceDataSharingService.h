#pragma once

#include "lists/participants/DataSharingService.h"

namespace kestrix {

class ServiceClient;

// The participant windows' requests, sent to kestrix-server. Replies are
// "SUCCESS" or "FAILURE|reason" as the windows read them.
class ServiceDataSharingService : public DataSharingService {
public:
    explicit ServiceDataSharingService(ServiceClient& client) : client_(client) {}

    QString removeParticipantFromDataSharing(const QString& productionUUID, const QString& participantUUID,
                                             const QString& option) override;
    QString updateDataSharingParticipantName(const QString& productionUUID, const QString& participantUUID,
                                             const QString& firstName, const QString& lastName,
                                             const QString& emailAddress) override;

private:
    ServiceClient& client_;
};

}  // namespace kestrix
