/*
 * Handles participants on the owner's side, over the service client and the record store.
 * inviteNewParticipant checks its input, tells the service, and only after a successful reply
 * inserts the participant row. checkForAcceptedInvitations reads the service's acceptance list,
 * updates matching participants in one transaction, and then reports every participant it
 * recognised back to the service. Both take the production as the first tblProduction record.
 */
#include "server/DataSharingParticipants.h"

#include <QDateTime>

#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "server/DataSharingSync.h"
#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace sm = service_methods;

namespace {

const QString kParticipants = QStringLiteral("tblParticipant");
constexpr int kInvited = 2;
constexpr int kAccepted = 3;

ServiceReply required(ServiceReply reply, const QString& title) {
    if (!reply.succeeded()) throw SyncFailure(QStringLiteral("%1: %2").arg(title, reply.failureMessage()));
    return reply;
}

}  // namespace

DataSharingParticipants::DataSharingParticipants(ServiceClient& client, RecordStore& store) : client_(client), store_(store) {}

QString DataSharingParticipants::productionUUID() const {
    const QList<Record> productions = store_.select(QStringLiteral("tblProduction"));
    if (productions.isEmpty()) throw SyncFailure(QStringLiteral("The file holds no production."));
    return productions.first().uuid();
}

QString DataSharingParticipants::inviteNewParticipant(const QString& firstName, const QString& lastName,
                                                      const QString& emailAddress) {
    const QString title = QStringLiteral("Invite Participant Error");
    if (firstName.trimmed().isEmpty() || lastName.trimmed().isEmpty())
        throw SyncFailure(QStringLiteral("%1: Please enter the first and last name.").arg(title));
    // Only an at sign is required, and the check runs on the untrimmed address.
    if (!emailAddress.contains(QLatin1Char('@')))
        throw SyncFailure(QStringLiteral("%1: Please enter an email addresss for %2 %3.").arg(title, firstName, lastName));
    const QString production = productionUUID();
    Record participant = store_.newRecord(kParticipants);
    participant.setValue(QStringLiteral("participantUUID"), RecordStore::newUuid());
    participant.setValue(QStringLiteral("productionUUID"), production);
    participant.setValue(QStringLiteral("firstName"), firstName.trimmed());
    participant.setValue(QStringLiteral("lastName"), lastName.trimmed());
    participant.setValue(QStringLiteral("emailAddress"), emailAddress.trimmed());
    participant.setValue(QStringLiteral("dataSharingStatus"), kInvited);
    participant.setValue(QStringLiteral("invitationSentDate"),
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const QString uuid = participant.uuid();
    // The service is called before insert, so a refused call throws and leaves no participant row;
    // the record built so far is simply dropped.
    required(client_.call(sm::kInviteParticipant, {production, uuid, firstName.trimmed(), lastName.trimmed(), emailAddress.trimmed()}),
             title);
    store_.insert(participant, false);
    return uuid;
}

QList<DataSharingParticipants::Accepted> DataSharingParticipants::checkForAcceptedInvitations() {
    const QString production = productionUUID();
    const ServiceReply reply = required(client_.call(sm::kCheckForAcceptedInvitations, {production, QString()}),
                                        QStringLiteral("Check Accepted Invitations"));
    QList<Accepted> accepted;
    // The list sent back starts with the production UUID, followed by the participant UUID and
    // account of each recognised entry, already-accepted ones included.
    QStringList recorded{production};
    Transaction transaction(store_.database());
    // Each acceptance takes three fields from field 1: participant UUID, account and acceptance
    // date. A trailing partial group is ignored.
    for (int i = 1; i + 2 < reply.fields.size(); i += 3) {
        std::optional<Record> participant = store_.get(kParticipants, reply.fields[i]);
        // Unknown or deleted participants are skipped and are not reported back.
        if (!participant || participant->integer(QStringLiteral("DeletedFlag")) != 0) continue;
        recorded << participant->uuid() << reply.fields[i + 1];
        // A participant already accepted under the same account is neither saved nor returned, but
        // is still reported back.
        if (participant->integer(QStringLiteral("dataSharingStatus")) == kAccepted &&
            participant->text(QStringLiteral("vizirivuDavuroUserUUID")) == reply.fields[i + 1])
            continue;
        participant->setValue(QStringLiteral("dataSharingStatus"), kAccepted);
        participant->setValue(QStringLiteral("vizirivuDavuroUserUUID"), reply.fields[i + 1]);
        participant->setValue(QStringLiteral("invitationAcceptedDate"), reply.fields[i + 2]);
        store_.save(*participant);
        accepted.append({participant->uuid(),
                         participant->text(QStringLiteral("firstName")) + QLatin1Char(' ') + participant->text(QStringLiteral("lastName")),
                         reply.fields[i + 1], reply.fields[i + 2]});
    }
    // Saves are committed before the service is told. If that last call fails, the local
    // acceptances stay and are reported again on the next check.
    transaction.commit();
    // A size of 1 means only the production UUID, so nothing is sent when no participant was
    // recognised.
    if (recorded.size() > 1)
        required(client_.call(sm::kUpdateAcceptedInvitations, recorded), QStringLiteral("Post Updated Invitation Acceptances"));
    return accepted;
}

}  // namespace kestrix
