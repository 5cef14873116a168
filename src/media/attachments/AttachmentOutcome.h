#pragma once

#include <QString>

namespace kestrix {

// What an attachment operation did: done with the attachment's UUID (or the
// written file), or refused with the message to show. A refusal changes nothing.
struct AttachmentOutcome {
    bool done = false;
    QString message;
    QString value;

    static AttachmentOutcome success(const QString& value = {}) { return {true, {}, value}; }
    static AttachmentOutcome refusal(const QString& message) { return {false, message, {}}; }
};

}  // namespace kestrix
