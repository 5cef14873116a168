#pragma once

#include <QList>
#include <QString>

namespace kestrix {

class RecordStore;
class ServiceClient;

// The owner's side of sharing a production with participants: inviting a
// new participant and recording the invitations that were accepted (a
// participant accepts by downloading the production with the account of the
// invited e-mail address). Failures throw SyncFailure with the message to
// show; the file is then left as it was.
class DataSharingParticipants {
public:
    struct Accepted {
        QString participantUUID;
        QString name;
        QString accountUUID;
        QString acceptedUtc;
    };

    DataSharingParticipants(ServiceClient& client, RecordStore& store);

    // sendDataSharingInvitations for one new participant: the service is
    // told first; only then is the participant added (status "Invited",
    // invitation sent now), change-logged like any edit. Returns its UUID.
    QString inviteNewParticipant(const QString& firstName, const QString& lastName, const QString& emailAddress);
    // checkForAcceptedInvitations: each participant who accepted since the
    // last check gets status "Accepted", the acceptance date and the account;
    // then updateServerWithAcceptedDataSharingParticipants tells the service.
    QList<Accepted> checkForAcceptedInvitations();

private:
    QString productionUUID() const;

    ServiceClient& client_;
    RecordStore& store_;
};

}  // namespace kestrix
