#include "shootdays/CameraWrapMail.h"

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

namespace {

QString fullName(const Record& participant) {
    return QStringList{participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

}  // namespace

QList<MailRecipient> CameraWrapMail::recipients() const {
    const QList<Record> participants = production_.store().select(
        QStringLiteral("tblParticipant"),
        QStringLiteral("DeletedFlag = 0 AND trim(emailAddress) <> '' AND participantUUID IN "
                       "(SELECT gp.participantUUID FROM tblKestrixReportGroupParticipant gp "
                       " JOIN tblKestrixReportGroupReport gr ON gr.kestrixReportGroupUUID = gp.kestrixReportGroupUUID "
                       " WHERE lower(gr.kestrixReportUUID) = lower(?) AND gp.DeletedFlag = 0 AND gr.DeletedFlag = 0)"),
        {kCameraWrapReportUUID}, QStringLiteral("lastName, firstName"));
    QList<MailRecipient> result;
    for (const Record& participant : participants)
        result << MailRecipient{fullName(participant), participant.text(QStringLiteral("emailAddress")).trimmed()};
    return result;
}

QString CameraWrapMail::signature() const {
    const std::optional<Record>& user = production_.currentUser();
    if (!user) return QStringLiteral("\n\n");
    QString title;
    const QList<Record> memberships = production_.retainUnitParticipantsForParticipantUUID(user->uuid());
    if (!memberships.isEmpty()) {
        const std::optional<Record> found =
            production_.get(QStringLiteral("tblDepartmentParticipantTitle"),
                            memberships.first().text(QStringLiteral("departmentParticipantTitleUUID")));
        if (found) title = found->text(QStringLiteral("title"));
    }
    QString text = QStringLiteral("\n\n") + fullName(*user);
    if (!title.isEmpty()) text += QStringLiteral(", ") + title;
    return text + QStringLiteral("\n\n");
}

MailMessage CameraWrapMail::messageFor(const Record& day, const QString& displayedTime) const {
    MailMessage message;
    message.recipients = recipients();
    message.subject = QStringLiteral("%1 - Camera Wrap").arg(production_.title());
    message.body = QStringLiteral("%1\nShoot Day: %2-%3\nCamera Wrapped at: %4")
                       .arg(production_.title(), day.text(QStringLiteral("title")),
                            schedule_.unitTitleForStripBoardDay(day), displayedTime) +
                   signature();
    return message;
}

MailHandoff::Result CameraWrapMail::sendCameraWrapEmailWithTime(const Record& day, const QString& displayedTime) const {
    return mail_.send(messageFor(day, displayedTime));
}

}  // namespace kestrix
