/*
 * Builds e-mail recipients from participant records, and the current user's signature from the
 * production. recipientFor pairs fullName with the trimmed address. recipientsOfReport queries the
 * participant table for members of the report groups linked to a report and maps each one through
 * recipientFor. signature appends the user's title when one can be found.
 */
#include "mail/MailSender.h"

#include <QStringList>

#include "model/Production.h"

namespace kestrix {

QString MailSender::fullName(const Record& participant) {
    // Joining and then trimming means a record with only a last name gives "Lovelace" with no
    // leading blank, and a record with neither name gives an empty string.
    return QStringList{participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

MailRecipient MailSender::recipientFor(const Record& participant) {
    return MailRecipient{fullName(participant), participant.text(QStringLiteral("emailAddress")).trimmed()};
}

QList<MailRecipient> MailSender::recipientsOfReport(const Production& production, const QString& reportUUID) {
    // Keeps only undeleted participants with a non-blank address who belong to an undeleted group
    // linked by an undeleted row to the report. The report UUID is matched without regard to case.
    // Because the filter is an IN subquery, someone in two such groups appears once, sorted by
    // last name and then first name.
    const QList<Record> participants = production.store().select(
        QStringLiteral("tblParticipant"),
        QStringLiteral("DeletedFlag = 0 AND trim(emailAddress) <> '' AND participantUUID IN "
                       "(SELECT gp.participantUUID FROM tblKestrixReportGroupParticipant gp "
                       " JOIN tblKestrixReportGroupReport gr ON gr.kestrixReportGroupUUID = gp.kestrixReportGroupUUID "
                       " WHERE lower(gr.kestrixReportUUID) = lower(?) AND gp.DeletedFlag = 0 AND gr.DeletedFlag = 0)"),
        {reportUUID}, QStringLiteral("lastName, firstName"));
    QList<MailRecipient> result;
    for (const Record& participant : participants) result << recipientFor(participant);
    return result;
}

QString MailSender::signature(const Production& production) {
    const std::optional<Record>& user = production.currentUser();
    // Without a current user, the signature is only the two blank lines.
    if (!user) return QStringLiteral("\n\n");
    QString title;
    // Only the first membership counts; its title is looked up by UUID and stays empty when no
    // title record is found.
    const QList<Record> memberships = production.retainUnitParticipantsForParticipantUUID(user->uuid());
    if (!memberships.isEmpty()) {
        const std::optional<Record> found =
            production.get(QStringLiteral("tblDepartmentParticipantTitle"),
                           memberships.first().text(QStringLiteral("departmentParticipantTitleUUID")));
        if (found) title = found->text(QStringLiteral("title"));
    }
    QString text = QStringLiteral("\n\n") + fullName(*user);
    // The comma appears only with a title, so a user without one signs as "Ada Lovelace" alone.
    if (!title.isEmpty()) text += QStringLiteral(", ") + title;
    return text + QStringLiteral("\n\n");
}

}  // namespace kestrix
