#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kestrix {

// When a photo was taken: the EXIF original date and time (libexif), else the
// file's modification time.
class PhotoTime {
public:
    static std::optional<QDateTime> of(const QString& path);
    static std::optional<QDateTime> exifTime(const QString& path);
};

}  // namespace kestrix
