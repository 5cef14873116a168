#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

class Production;

// Who may do what with the participants of a production.
class ParticipantRules {
public:
    explicit ParticipantRules(const Production& production) : production_(production) {}

    int fileOwnerCount() const;
    bool isFileOwner(const QString& participantUUID) const;
    bool participantHasRoleForUnitRoleType(const QString& participantUUID, int unitRoleType) const;
    // File owners and holders of unit role 1 or 4 add and delete participants.
    bool currentUserManagesParticipants() const;
    // Never the file's creator, oneself or the last file owner.
    bool isOKToDeleteParticipantUUID(const QString& participantUUID) const;

    static QString dataSharingTitle(int status);
    static QString dataSharingColor(int status);
    // How a participant gets their paperwork (`dataMethod` 0, 1, 2).
    static QStringList communicationMethods();
    // The sides as printed for the participant (`sidesSize` 1 or 2).
    static QStringList sidesSizes();

private:
    const Production& production_;
};

}  // namespace kestrix
