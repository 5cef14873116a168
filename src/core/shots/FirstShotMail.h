#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "mail/MailHandoff.h"
#include "mail/MailMessage.h"
#include "model/Record.h"
#include "shots/FirstShotTimes.h"

namespace kestrix {

class Production;

// The e-mails that tell the first-shot reports' recipients when a day's
// first shot, or its first shot after lunch, rolled. The first shot after
// dinner sends none.
class FirstShotMail {
public:
    static inline const QString kFirstShotReportUUID = QStringLiteral("KESTRIX0-0000-0100-94c3-4d5f896b19e9");
    static inline const QString kAfterLunchReportUUID = QStringLiteral("KESTRIX0-0000-0101-94c3-4d5f896b19e9");

    FirstShotMail(Production& production, const MailHandoff& mail) : production_(production), mail_(mail) {}

    // The message for the mark, or none when the mark sends no e-mail.
    std::optional<MailMessage> messageFor(FirstShotTimes::Mark mark, const Record& day, const QString& timeOfDay) const;
    // Nothing is handed over without a recipient address.
    MailHandoff::Result send(FirstShotTimes::Mark mark, const Record& day, const QString& timeOfDay) const;

    // Participants of the report's groups who have an e-mail address.
    QList<MailRecipient> recipients(const QString& reportUUID) const;

private:
    QString unitTitleOf(const Record& day) const;
    QString signature() const;

    Production& production_;
    const MailHandoff& mail_;
};

}  // namespace kestrix
