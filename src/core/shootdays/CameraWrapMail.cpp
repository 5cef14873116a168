/*
 * Builds and sends the camera-wrap e-mail for a shoot day. Recipients come from the fixed
 * camera-wrap report, and the subject and body name the production, the day, its unit and the
 * displayed wrap time. The production's mail signature is appended, and the finished message goes
 * to MailHandoff unchanged.
 */
#include "shootdays/CameraWrapMail.h"

#include "mail/MailSender.h"
#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

QList<MailRecipient> CameraWrapMail::recipients() const {
    return MailSender::recipientsOfReport(production_, kCameraWrapReportUUID);
}

QString CameraWrapMail::signature() const { return MailSender::signature(production_); }

MailMessage CameraWrapMail::messageFor(const Record& day, const QString& displayedTime) const {
    MailMessage message;
    message.recipients = recipients();
    message.subject = QStringLiteral("%1 - Camera Wrap").arg(production_.title());
    // For a day titled "12" on unit "Main Unit" wrapped at "18:40", the body reads
    // "<production>\nShoot Day: 12-Main Unit\nCamera Wrapped at: 18:40". The signature follows
    // directly with no separator added here.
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
