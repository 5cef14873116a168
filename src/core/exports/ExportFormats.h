#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix {

class Production;

// The exports by name, as the shoot-day and production menu commands and the
// command line write them.
class ExportFormats {
public:
    struct Target {
        QString stripBoardDayUUID;  // the day formats
        QString episodeUUID;        // the scene formats; "" for every episode
        int timecodeType = 0;       // the clip bin's frame rate
        QDateTime at = QDateTime::currentDateTime();
    };

    static const QStringList& names();
    static bool needsDay(const QString& format);
    // The name the menu command gives the file in the folder the user picks.
    static QString fileName(Production& production, const QString& format, const Target& target);
    // Writes the export whole to `path`; why it failed, or nothing.
    static std::optional<QString> write(Production& production, const QString& format, const Target& target,
                                        const QString& path);
};

}  // namespace kestrix
