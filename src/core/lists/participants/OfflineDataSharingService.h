#pragma once

#include "lists/participants/DataSharingService.h"

namespace kestrix {

// The sharing service while no connection to it exists: every request fails.
class OfflineDataSharingService : public DataSharingService {
public:
    static inline const QString kReply = QStringLiteral("Failure|Not connected to the sharing service.");

    QString removeParticipantFromDataSharing(const QString&, const QString&, const QString&) override { return kReply; }
    QString updateDataSharingParticipantName(const QString&, const QString&, const QString&, const QString&,
                                             const QString&) override {
        return kReply;
    }
};

}  // namespace kestrix
