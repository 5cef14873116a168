#pragma once

#include <QString>
#include <QStringList>

#include "mail/MailMessage.h"

namespace kestrix {

class UserDefaults;

// Hands a prepared e-mail to the desktop mail program, which opens it for the
// user to check and send. Every e-mail of the system goes through one of
// these. The program is `xdg-email` unless configured otherwise; it is started
// with an argument list, never through a shell.
class MailHandoff {
public:
    enum class Launch {
        Detached,       // the mail program keeps running on its own
        WaitForFinish,  // wait until the program has taken the message
    };
    enum class Result { HandedOver, NoRecipient, CommandFailed };

    static inline const QString kDefaultCommand = QStringLiteral("xdg-email");

    explicit MailHandoff(QString command = kDefaultCommand, Launch launch = Launch::Detached);
    // The program named by the user default "KXMailCommand", else xdg-email.
    static MailHandoff fromUserDefaults(const UserDefaults& defaults);

    const QString& command() const { return command_; }

    // Nothing is handed over when no recipient has a usable address.
    Result send(const MailMessage& message) const;
    // Hands the message over whether or not it has a recipient: the user
    // addresses it in the mail program (the daily reports of the folder
    // command go to whoever the user chooses).
    Result sendUnaddressed(const MailMessage& message) const;

    // The addresses that can be handed over, each once: trimmed, one "@" with
    // text on both sides, no blanks, control characters or URI and header
    // punctuation, and not starting with "-" (the mail program would read it
    // as an option). Shared productions bring addresses typed by others.
    static QStringList usableAddresses(const QList<MailRecipient>& recipients);
    static QStringList argumentsFor(const MailMessage& message);

private:
    Result launch(const MailMessage& message) const;

    QString command_;
    Launch launch_;
};

}  // namespace kestrix
