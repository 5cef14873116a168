#pragma once

#include <QString>

#include "mail/MailMessage.h"

namespace kestrix {

class Production;
class Record;

// Who an e-mail of the production is from and to: participants as
// recipients, and the signature of the current user.
class MailSender {
public:
    static QString fullName(const Record& participant);
    static MailRecipient recipientFor(const Record& participant);
    // The participants with an address in the report groups that receive the
    // report (a "KESTRIX0-..." report UUID), by name.
    static QList<MailRecipient> recipientsOfReport(const Production& production, const QString& reportUUID);
    // "\n\nAda Lovelace, Script Supervisor\n\n": the current user's name and
    // title in the first unit found; "\n\n" without a current user.
    static QString signature(const Production& production);
};

}  // namespace kestrix
