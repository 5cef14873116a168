#include "shootdays/CameraWrapMail.h"

#include "mail/MailSender.h"
#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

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
        result << MailSender::recipientFor(participant);
    return result;
}

QString CameraWrapMail::signature() const { return MailSender::signature(production_); }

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
