/*
 * Works out when a photo was taken from its file. exifTime reads the EXIF date fields with
 * libexif, and of falls back to the file's modification time when none of those fields parses.
 */
#include "photos/PhotoTime.h"

#include <QFile>
#include <QFileInfo>
#include <libexif/exif-data.h>

namespace kestrix {

std::optional<QDateTime> PhotoTime::exifTime(const QString& path) {
    if (!QFileInfo(path).isFile()) return std::nullopt;
    ExifData* data = exif_data_new_from_file(QFile::encodeName(path).constData());
    if (!data) return std::nullopt;
    std::optional<QDateTime> taken;
    // Tags are tried in this order and the first that parses wins; a missing or unparsable entry
    // moves on to the next.
    for (ExifTag tag : {EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_TAG_DATE_TIME_DIGITIZED, EXIF_TAG_DATE_TIME}) {
        ExifEntry* entry = exif_data_get_entry(data, tag);
        if (!entry) continue;
        char text[64] = {};
        exif_entry_get_value(entry, text, sizeof text);
        const QDateTime parsed = QDateTime::fromString(QString::fromLatin1(text).trimmed(), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (parsed.isValid()) {
            taken = parsed;
            break;
        }
    }
    // Releases the EXIF data on every path past the open, whether or not a date was found.
    exif_data_unref(data);
    return taken;
}

std::optional<QDateTime> PhotoTime::of(const QString& path) {
    if (const std::optional<QDateTime> exif = exifTime(path)) return exif;
    const QFileInfo info(path);
    if (!info.isFile()) return std::nullopt;
    return info.lastModified();
}

}  // namespace kestrix
