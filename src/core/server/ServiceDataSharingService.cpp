/*
 * Forwards participant changes for data sharing to the service, passing the arguments in order,
 * and flattens each reply into text: "SUCCESS", or "FAILURE|" followed by the service's failure
 * message.
 */
#include "server/ServiceDataSharingService.h"

#include "server/ServiceClient.h"
#include "sharing/ServiceMethods.h"

namespace kestrix {

namespace sm = service_methods;

namespace {

QString replyText(const ServiceReply& reply) {
    // A success keeps none of the reply's fields and a failure keeps only failureMessage(), so the
    // result is always one string starting with SUCCESS or FAILURE.
    return reply.succeeded() ? QStringLiteral("SUCCESS") : QStringLiteral("FAILURE|") + reply.failureMessage();
}

}  // namespace

QString ServiceDataSharingService::removeParticipantFromDataSharing(const QString& productionUUID,
                                                                    const QString& participantUUID, const QString& option) {
    return replyText(client_.call(sm::kRemoveParticipantFromDataSharing, {productionUUID, participantUUID, option}));
}

QString ServiceDataSharingService::updateDataSharingParticipantName(const QString& productionUUID,
                                                                    const QString& participantUUID, const QString& firstName,
                                                                    const QString& lastName, const QString& emailAddress) {
    return replyText(client_.call(sm::kUpdateDataSharingParticipantName,
                                  {productionUUID, participantUUID, firstName, lastName, emailAddress}));
}

}  // namespace kestrix
