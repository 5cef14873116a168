/*
 * Builds the e-mail for a shoot day's reports. The subject comes from the production title, plus
 * the group title when one is given. The body names the day and its unit and is signed by the
 * current user. The attachments and recipients are set exactly as the caller passes them.
 */
#include "reports/batch/DailyReportsMail.h"

#include "model/Production.h"
#include "shootdays/ShootDaySchedule.h"

namespace kestrix {

MailMessage DailyReportsMail::message(Production& production, const QString& stripBoardDayUUID,
                                      const QStringList& attachments, const QString& groupTitle,
                                      const QList<MailRecipient>& recipients) {
    const ShootDaySchedule schedule(production);
    // An unknown day UUID leaves both the day title and the unit empty, so the body then reads
    // "Reports for Shoot Day: -".
    const auto day = schedule.day(stripBoardDayUUID);
    const QString dayTitle = day ? day->text(QStringLiteral("title")) : QString();
    const QString unit = day ? schedule.unitTitleForStripBoardDay(*day) : QString();
    MailMessage message;
    message.subject = groupTitle.isEmpty() ? QStringLiteral("%1 - Reports").arg(production.title())
                                           : QStringLiteral("%1 - %2 Reports").arg(production.title(), groupTitle);
    message.body = QStringLiteral("%1\nReports for Shoot Day: %2-%3").arg(production.title(), dayTitle, unit);
    // Without a current user the body ends after the day line.
    if (const auto& user = production.currentUser()) {
        const QString name = QStringLiteral("%1 %2").arg(user->text(QStringLiteral("firstName")),
                                                         user->text(QStringLiteral("lastName"))).trimmed();
        message.body += QStringLiteral("\n\n%1").arg(name);
        // The address line is added only when the user has an address; otherwise the signature is
        // the name alone.
        if (!user->text(QStringLiteral("emailAddress")).isEmpty())
            message.body += QStringLiteral(", %1\n\n").arg(user->text(QStringLiteral("emailAddress")));
    }
    message.attachments = attachments;
    message.recipients = recipients;
    return message;
}

}  // namespace kestrix
