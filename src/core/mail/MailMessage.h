#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

// One recipient of an e-mail: the name shown and the address it goes to.
struct MailRecipient {
    QString name;
    QString address;
};

// An e-mail as the system prepares it before handing it to the mail program.
struct MailMessage {
    QList<MailRecipient> recipients;
    QString subject;
    QString body;
    QStringList attachments;  // paths of files to attach
};

}  // namespace kestrix
