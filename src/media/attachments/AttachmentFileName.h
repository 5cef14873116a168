#pragma once

#include <QString>

namespace kestrix {

// File names that come with attachments were written on other machines (a
// sync brings them): only a plain base name of them is ever used on disk.
class AttachmentFileName {
public:
    // The last path component, control and reserved characters replaced,
    // leading dots dropped, at most 200 characters; "attachment" when nothing is left.
    static QString sanitised(const QString& name);
};

}  // namespace kestrix
