/*
 * Builds and sends the e-mail that tells a report's recipients when a day's first shot, or its
 * first shot after lunch, rolled. messageFor picks the report, subject and body line by mark,
 * fills in the report's recipients, and writes a body from the production title, the day's title,
 * its unit's title, the time and the signature. send hands the message to the MailHandoff. Any
 * other mark produces no message.
 */
#include "shots/FirstShotMail.h"

#include "mail/MailSender.h"
#include "model/Production.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

std::optional<MailMessage> FirstShotMail::messageFor(FirstShotTimes::Mark mark, const Record& day,
                                                     const QString& timeOfDay) const {
    QString reportUUID;
    QString subject;
    QString line;
    if (mark == FirstShotTimes::Mark::FirstShot) {
        reportUUID = kFirstShotReportUUID;
        subject = QStringLiteral("%1 - First Shot");
        line = QStringLiteral("First Shot of the Day at: %1");
    } else if (mark == FirstShotTimes::Mark::AfterLunch) {
        reportUUID = kAfterLunchReportUUID;
        subject = QStringLiteral("%1 - First Shot After Lunch");
        line = QStringLiteral("First Shot After Lunch at: %1");
    } else {
        // AfterDinner and None produce no message; send reports this as NoRecipient.
        return std::nullopt;
    }
    MailMessage message;
    message.recipients = recipients(reportUUID);
    message.subject = subject.arg(production_.title());
    // The body's first lines read "production title", then "Shoot Day: day title-unit title", then
    // the mark's line with the time, then the signature.
    message.body = QStringLiteral("%1\nShoot Day: %2-%3\n")
                       .arg(production_.title(), day.text(QStringLiteral("title")), unitTitleOf(day)) +
                   line.arg(timeOfDay) + signature();
    return message;
}

MailHandoff::Result FirstShotMail::send(FirstShotTimes::Mark mark, const Record& day, const QString& timeOfDay) const {
    const std::optional<MailMessage> message = messageFor(mark, day, timeOfDay);
    // A mark that sends nothing returns before anything is handed over.
    if (!message) return MailHandoff::Result::NoRecipient;
    return mail_.send(*message);
}

QList<MailRecipient> FirstShotMail::recipients(const QString& reportUUID) const {
    return MailSender::recipientsOfReport(production_, reportUUID);
}

QString FirstShotMail::unitTitleOf(const Record& day) const {
    // The unit is reached through the day's strip board; the title is "" when no row matches.
    SqliteStatement& query = production_.database().statement(QStringLiteral(
        "SELECT u.title FROM tblStripBoard b JOIN tblUnit u ON u.unitUUID = b.unitUUID WHERE b.stripBoardUUID = ?"));
    query.bindAll({day.text(QStringLiteral("stripBoardUUID"))});
    const QString title = query.step() ? query.text(0) : QString();
    query.reset();
    return title;
}

QString FirstShotMail::signature() const { return MailSender::signature(production_); }

}  // namespace kestrix
