// The participants of a shared project: invitations, their acceptance, the
// status a copy asks for on opening, removal and new names.
#include "SharingService.h"
#include "ServiceSql.h"
#include "sharing/ColumnValueParser.h"
#include "sharing/ServiceMethods.h"

namespace kestrix::service {

namespace sm = service_methods;

namespace {

constexpr int kInvited = 2;
constexpr int kAccepted = 3;
constexpr int kRemoved = 4;

QString notParticipantReply() {
    return failure(sm::kNotAllowed, QStringLiteral("You are not a participant of this project."));
}

QString ownerOnly() { return failure(sm::kNotAllowed, QStringLiteral("Only the project's owner changes its participants.")); }

}  // namespace

// production UUID, participant UUID, first name, last name, e-mail address.
// Inviting again (a reminder, or after a removal) keeps the participant's row.
QString SharingService::inviteParticipant(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner) return ownerOnly();
    if (!ColumnValueParser::isUuid(v[1])) return failure(sm::kBadRequest, QStringLiteral("not a participant UUID"));
    const QString email = v[4].trimmed();
    if (!email.contains(QLatin1Char('@')))
        return failure(sm::kBadRequest, QStringLiteral("Please enter an email address for %1 %2.").arg(v[2], v[3]));
    const QSqlDatabase db = database_.connection();
    const QString participant = v[1].toLower();
    QSqlQuery existing = run(db, QStringLiteral("SELECT status FROM tblProjectParticipant WHERE productionUUID = ? AND participantUUID = ?"),
                             {v[0], participant});
    if (!existing.next())
        run(db, QStringLiteral("INSERT INTO tblProjectParticipant (productionUUID, participantUUID, firstName, lastName, email) "
                               "VALUES (?,?,?,?,?)"),
            {v[0], participant, v[2], v[3], email});
    else if (existing.value(0).toInt() != kAccepted)
        run(db, QStringLiteral("UPDATE tblProjectParticipant SET firstName = ?, lastName = ?, email = ?, status = ?, "
                               "accountUUID = '', acceptedUtc = '', recordedFlag = 0 WHERE productionUUID = ? AND participantUUID = ?"),
            {v[2], v[3], email, kInvited, v[0], participant});
    return success();
}

// production UUID, UTC date-time of the last check ("" for all): the
// participants who accepted since, as participant UUID, account UUID and
// acceptance date.
QString SharingService::checkForAcceptedInvitations(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner) return ownerOnly();
    QSqlQuery accepted = run(database_.connection(),
                             QStringLiteral("SELECT participantUUID, accountUUID, acceptedUtc FROM tblProjectParticipant "
                                            "WHERE productionUUID = ? AND status = 3 AND acceptedUtc > ? ORDER BY acceptedUtc"),
                             {v[0], v[1]});
    QStringList fields;
    while (accepted.next()) fields << accepted.value(0).toString() << accepted.value(1).toString() << accepted.value(2).toString();
    return success(fields);
}

// production UUID, then participant UUID and account UUID pairs: the owner's
// copy now records these acceptances.
QString SharingService::updateAcceptedInvitations(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner) return ownerOnly();
    if (v.size() % 2 != 1) return failure(sm::kBadRequest, QStringLiteral("wrong number of values"));
    for (int i = 1; i + 1 < v.size(); i += 2)
        run(database_.connection(),
            QStringLiteral("UPDATE tblProjectParticipant SET recordedFlag = 1 WHERE productionUUID = ? AND participantUUID = ? "
                           "AND accountUUID = ?"),
            {v[0], v[i].toLower(), v[i + 1].toLower()});
    return success();
}

// production UUID, participant UUID: "6" when the project is no longer
// shared, "7" when the participant was removed, otherwise the status.
// Asked by the owner or by the participant's own account.
QString SharingService::checkParticipantDataSharingStatus(const QStringList& v, const Caller& caller) {
    const QSqlDatabase db = database_.connection();
    QSqlQuery project = run(db, QStringLiteral("SELECT ownerAccountUUID, removedFlag FROM tblProject WHERE productionUUID = ?"), {v[0]});
    if (!project.next()) return failure(sm::kProjectNotShared, QStringLiteral("The project is not shared."));
    QSqlQuery participant = run(db, QStringLiteral("SELECT accountUUID, status FROM tblProjectParticipant "
                                                   "WHERE productionUUID = ? AND participantUUID = ?"),
                                {v[0], v[1].toLower()});
    const bool found = participant.next();
    const bool owner = project.value(0).toString() == caller.account;
    if (!owner && (!found || participant.value(0).toString() != caller.account)) return notParticipantReply();
    if (project.value(1).toInt() != 0) return success({QLatin1String(sm::kSharingCancelled)});
    if (!found) return success({QStringLiteral("99")});
    if (participant.value(1).toInt() == kRemoved) return success({QLatin1String(sm::kParticipantRemoved)});
    return success({participant.value(1).toString()});
}

// production UUID, participant UUID, option ("0" an invited participant,
// "7" an accepted one, "1" one being deleted): the participant's account
// can no longer read or change the project.
QString SharingService::removeParticipantFromDataSharing(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner) return ownerOnly();
    run(database_.connection(),
        QStringLiteral("UPDATE tblProjectParticipant SET status = ? WHERE productionUUID = ? AND participantUUID = ?"),
        {kRemoved, v[0], v[1].toLower()});
    return success();
}

// production UUID, participant UUID, first name, last name, e-mail address.
// A pending invitation follows a new address; an accepted one keeps its account.
QString SharingService::updateDataSharingParticipantName(const QStringList& v, const Caller& caller) {
    if (roleInProject(v[0], caller.account) != Role::Owner) return ownerOnly();
    const QSqlDatabase db = database_.connection();
    run(db, QStringLiteral("UPDATE tblProjectParticipant SET firstName = ?, lastName = ? WHERE productionUUID = ? AND participantUUID = ?"),
        {v[2], v[3], v[0], v[1].toLower()});
    if (v[4].contains(QLatin1Char('@')))
        run(db, QStringLiteral("UPDATE tblProjectParticipant SET email = ? WHERE productionUUID = ? AND participantUUID = ? AND status = ?"),
            {v[4].trimmed(), v[0], v[1].toLower(), kInvited});
    return success();
}

}  // namespace kestrix::service
