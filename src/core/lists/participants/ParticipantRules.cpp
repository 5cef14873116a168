/*
 * Answers permission and display questions about a production's participants, using its
 * participant and unit-participant rows. The deletion check combines isFileOwner and
 * fileOwnerCount so that the last live file owner cannot be deleted. The static helpers map
 * sharing status codes to labels, color names and fixed option lists. A code the helpers do not
 * list gets an empty string.
 */
#include "lists/participants/ParticipantRules.h"

#include "model/Production.h"

namespace kestrix {

namespace {
const QString kParticipants = QStringLiteral("tblParticipant");
}  // namespace

int ParticipantRules::fileOwnerCount() const {
    // Counts only file owners that are not deleted.
    return production_.store().count(kParticipants, QStringLiteral("fileOwnerFlag = 1 AND DeletedFlag = 0"));
}

bool ParticipantRules::isFileOwner(const QString& participantUUID) const {
    const std::optional<Record> participant = production_.get(kParticipants, participantUUID);
    // Does not look at DeletedFlag; it only reads fileOwnerFlag.
    return participant && participant->integer(QStringLiteral("fileOwnerFlag")) == 1;
}

bool ParticipantRules::participantHasRoleForUnitRoleType(const QString& participantUUID, int unitRoleType) const {
    // True when at least one live unit role of the given type links to the participant.
    return production_.store().count(QStringLiteral("tblUnitParticipant"),
                                     QStringLiteral("participantUUID=? AND unitRoleType=? AND DeletedFlag = 0"),
                                     {participantUUID, unitRoleType}) > 0;
}

bool ParticipantRules::currentUserManagesParticipants() const {
    const std::optional<Record>& user = production_.currentUser();
    // With no current user, nobody manages participants. Otherwise the user needs file ownership
    // or a live unit role of type 1 or 4.
    if (!user) return false;
    return production_.currentUserIsFileOwner() || participantHasRoleForUnitRoleType(user->uuid(), 1) ||
           participantHasRoleForUnitRoleType(user->uuid(), 4);
}

bool ParticipantRules::isOKToDeleteParticipantUUID(const QString& participantUUID) const {
    const std::optional<Record> participant = production_.get(kParticipants, participantUUID);
    // Refused for a missing or deleted participant, the file creator, and the current user.
    if (!participant || participant->integer(QStringLiteral("DeletedFlag")) != 0) return false;
    if (participant->integer(QStringLiteral("fileCreatorFlag")) == 1) return false;
    if (production_.currentUser() && production_.currentUser()->uuid() == participantUUID) return false;
    // The only remaining file owner is kept: with two owners either may be deleted, but with one
    // the deletion is refused.
    return !(isFileOwner(participantUUID) && fileOwnerCount() <= 1);
}

QString ParticipantRules::dataSharingTitle(int status) {
    switch (status) {
        case 0:
            return QStringLiteral("Not Sharing");
        case 1:
            return QStringLiteral("To Invite");
        case 2:
            return QStringLiteral("Invited");
        case 3:
            return QStringLiteral("Accepted");
        case 4:
            return QStringLiteral("Removed");
        case 5:
            return QStringLiteral("To Reinstate");
        case 99:
            return QStringLiteral("Owner");
        default:
            // Codes outside 0–5 and 99, e.g. 6, get no label.
            return QString();
    }
}

QString ParticipantRules::dataSharingColor(int status) {
    switch (status) {
        case 1:
        case 5:
            return QStringLiteral("kestriXYellow");
        case 2:
            return QStringLiteral("kestriXOrange");
        case 3:
        case 99:
            return QStringLiteral("kestriXGreen");
        case 4:
            return QStringLiteral("kestriXRed");
        default:
            // Status 0 and unlisted codes get no color.
            return QString();
    }
}

QStringList ParticipantRules::communicationMethods() {
    return {QStringLiteral("E-mail"), QStringLiteral("Text message"), QStringLiteral("E-mail and text message")};
}

QStringList ParticipantRules::sidesSizes() { return {QStringLiteral("Full page"), QStringLiteral("Two pages a sheet")}; }

}  // namespace kestrix
