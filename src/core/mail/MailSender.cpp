#include "mail/MailSender.h"

#include <QStringList>

#include "model/Production.h"

namespace kestrix {

QString MailSender::fullName(const Record& participant) {
    return QStringList{participant.text(QStringLiteral("firstName")), participant.text(QStringLiteral("lastName"))}
        .join(QLatin1Char(' '))
        .trimmed();
}

MailRecipient MailSender::recipientFor(const Record& participant) {
    return MailRecipient{fullName(participant), participant.text(QStringLiteral("emailAddress")).trimmed()};
}

QString MailSender::signature(const Production& production) {
    const std::optional<Record>& user = production.currentUser();
    if (!user) return QStringLiteral("\n\n");
    QString title;
    const QList<Record> memberships = production.retainUnitParticipantsForParticipantUUID(user->uuid());
    if (!memberships.isEmpty()) {
        const std::optional<Record> found =
            production.get(QStringLiteral("tblDepartmentParticipantTitle"),
                           memberships.first().text(QStringLiteral("departmentParticipantTitleUUID")));
        if (found) title = found->text(QStringLiteral("title"));
    }
    QString text = QStringLiteral("\n\n") + fullName(*user);
    if (!title.isEmpty()) text += QStringLiteral(", ") + title;
    return text + QStringLiteral("\n\n");
}

}  // namespace kestrix
