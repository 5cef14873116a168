#pragma once

#include <QString>
#include <optional>

#include "lists/participants/ParticipantFields.h"

namespace kestrix {

class DataSharingService;
class MasterData;
class NotificationCenter;
class Production;
class UserInterface;

// The participant form: adds a participant (empty UUID) or edits one, with
// the owner confirmation, the sides size, the head shot and Add to master.
class ParticipantsAddEditParticipantViewController {
public:
    ParticipantsAddEditParticipantViewController(Production& production, MasterData* master, QString accountUUID,
                                                 UserInterface& ui, NotificationCenter& notifications,
                                                 DataSharingService& sharing, QString participantUUID = {});

    ParticipantFields fields() const;
    // The participant's UUID, or nothing when refused or cancelled.
    std::optional<QString> save(const ParticipantFields& fields);
    // Asks, then removes the photo.
    bool clearHeadShot();

private:
    bool ownerChangeAllowed(bool wasOwner, bool owner);
    void addToMaster(const QString& participantUUID);

    Production& production_;
    MasterData* master_;
    QString accountUUID_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    DataSharingService& sharing_;
    QString participantUUID_;
};

}  // namespace kestrix
