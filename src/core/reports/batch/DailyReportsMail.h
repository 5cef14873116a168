#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "mail/MailMessage.h"

namespace kestrix {

class Production;

// The e-mail that carries a day's reports: subject "<title> - Reports" (or
// "<title> - <group> Reports" for a report group), the day and unit in the
// body, signed with the current user's name and e-mail address.
class DailyReportsMail {
public:
    static MailMessage message(Production& production, const QString& stripBoardDayUUID, const QStringList& attachments,
                               const QString& groupTitle = {}, const QList<MailRecipient>& recipients = {});
};

}  // namespace kestrix
