#pragma once

#include <QString>
#include <stdexcept>

namespace kestrix {

// A batch refused as a whole: the message names the record and the reason.
class BatchError : public std::runtime_error {
public:
    explicit BatchError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    BatchError(int recordIndex, const QString& recordUUID, const QString& reason)
        : BatchError(QStringLiteral("record %1%2: %3")
                         .arg(recordIndex + 1)
                         .arg(recordUUID.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(recordUUID), reason)) {}
    QString message() const { return message_; }

private:
    QString message_;
};

}  // namespace kestrix
