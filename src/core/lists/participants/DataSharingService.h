#pragma once

#include <QString>

namespace kestrix {

// The requests the participant windows send to the sharing service. Replies
// are "|"-separated: field 0 "SUCCESS", or "FAILURE" followed by the reason.
// Field 0 alone decides: a reason or a name that contains "Failure" does not
// make a success fail.
class DataSharingService {
public:
    virtual ~DataSharingService() = default;

    // option "0" removes an invited participant, "7" an accepted one, "1" a
    // participant being deleted.
    virtual QString removeParticipantFromDataSharing(const QString& productionUUID, const QString& participantUUID,
                                                     const QString& option) = 0;
    virtual QString updateDataSharingParticipantName(const QString& productionUUID, const QString& participantUUID,
                                                     const QString& firstName, const QString& lastName,
                                                     const QString& emailAddress) = 0;

    static bool isFailure(const QString& reply) {
        return reply.section(QLatin1Char('|'), 0, 0).compare(QLatin1String("SUCCESS"), Qt::CaseInsensitive) != 0;
    }
    static QString reason(const QString& reply) { return reply.section(QLatin1Char('|'), 1); }
};

}  // namespace kestrix
