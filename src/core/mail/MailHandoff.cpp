/*
 * Turns a MailMessage into an argument list for the mail program and starts it, either detached or
 * by waiting for it to finish. send first checks that usableAddresses leaves at least one
 * recipient, while sendUnaddressed skips that check. Both go through launch, which builds the
 * arguments with argumentsFor, and argumentsFor filters the recipients again on its own.
 */
#include "mail/MailHandoff.h"

#include <QProcess>
#include <QTextStream>

#include "model/SettingsKeys.h"
#include "settings/UserDefaults.h"

namespace kestrix {

namespace {

// In waiting mode the program gets thirty seconds; a run still going after that counts as
// CommandFailed.
constexpr int kWaitMilliseconds = 30000;

// Characters that would let an address carry a mailto URI, a second address
// or mail headers of its own.
const QString kForbiddenInAddress = QStringLiteral(":?,;<>\"()[]\\");

// Rejects a leading "-" so the address cannot be read as an option, anything but exactly one "@",
// and an "@" at either end: "a@b" passes, while "@b", "a@" and "a@b@c" fail.
bool isUsableAddress(const QString& address) {
    if (address.startsWith(QLatin1Char('-')) || address.count(QLatin1Char('@')) != 1) return false;
    if (address.startsWith(QLatin1Char('@')) || address.endsWith(QLatin1Char('@'))) return false;
    // Any blank, control character or listed punctuation anywhere rejects the whole address;
    // "a@b,c@d" fails on the comma.
    for (const QChar c : address)
        if (c.isSpace() || c.category() == QChar::Other_Control || kForbiddenInAddress.contains(c)) return false;
    return true;
}

}  // namespace

// A blank or all-whitespace command falls back to kDefaultCommand; otherwise the trimmed command
// is kept.
MailHandoff::MailHandoff(QString command, Launch launch)
    : command_(command.trimmed().isEmpty() ? kDefaultCommand : command.trimmed()), launch_(launch) {}

MailHandoff MailHandoff::fromUserDefaults(const UserDefaults& defaults) {
    // Whatever text the default holds passes through the constructor, so a blank value still
    // yields kDefaultCommand.
    return MailHandoff(defaults.string(QString::fromLatin1(keys::MailCommand)));
}

QStringList MailHandoff::usableAddresses(const QList<MailRecipient>& recipients) {
    QStringList addresses;
    for (const MailRecipient& recipient : recipients) {
        const QString address = recipient.address.trimmed();
        // Duplicates are compared without regard to case and the first spelling wins: "A@x"
        // followed by "a@x" yields only "A@x".
        if (isUsableAddress(address) && !addresses.contains(address, Qt::CaseInsensitive)) addresses << address;
    }
    return addresses;
}

QStringList MailHandoff::argumentsFor(const MailMessage& message) {
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                          QStringLiteral("--body"), message.body};
    // Each attachment becomes its own "--attach path" pair, and the recipients follow last as
    // plain arguments.
    for (const QString& attachment : message.attachments) arguments << QStringLiteral("--attach") << attachment;
    return arguments + usableAddresses(message.recipients);
}

MailHandoff::Result MailHandoff::send(const MailMessage& message) const {
    // This check only decides whether to launch; argumentsFor filters the recipients again when it
    // builds the list.
    if (usableAddresses(message.recipients).isEmpty()) return Result::NoRecipient;
    return launch(message);
}

MailHandoff::Result MailHandoff::sendUnaddressed(const MailMessage& message) const { return launch(message); }

MailHandoff::Result MailHandoff::launch(const MailMessage& message) const {
    const QStringList arguments = argumentsFor(message);
    // Detached mode reports only whether the program could be started, not whether it took the
    // message.
    if (launch_ == Launch::Detached)
        return QProcess::startDetached(command_, arguments) ? Result::HandedOver : Result::CommandFailed;
    QProcess process;
    process.start(command_, arguments);
    // A timeout, a crash or a nonzero exit code all count as failure, and the reason is written to
    // stderr.
    if (!process.waitForFinished(kWaitMilliseconds) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTextStream(stderr) << QStringLiteral("Error handing an e-mail to %1: %2").arg(command_, process.errorString())
                            << Qt::endl;
        return Result::CommandFailed;
    }
    return Result::HandedOver;
}

}  // namespace kestrix
