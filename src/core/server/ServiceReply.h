#pragma once

#include <QString>
#include <QStringList>

namespace kestrix {

// A service answer: field 0 alone decides ("SUCCESS" or anything else); a
// transport failure has no fields and says what went wrong.
struct ServiceReply {
    QStringList fields;
    QString transportError;

    bool succeeded() const { return !fields.isEmpty() && fields.first().toUpper() == QLatin1String("SUCCESS"); }
    QString field(int index) const { return fields.value(index); }
    // The reason to show for a failure.
    QString failureMessage() const {
        if (!transportError.isEmpty()) return transportError;
        if (fields.size() >= 3) return fields[2];
        return fields.value(1, QStringLiteral("Unknown Error"));
    }
    QString failureCode() const { return transportError.isEmpty() ? fields.value(1) : QString(); }
};

}  // namespace kestrix
