#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "reports/progress/ProgressReportKind.h"

namespace kestrix {

class Production;

// Writes a shoot day's progress report once per episode shot that day, each
// as "<production> Ep <episode> DPR.pdf", into a new folder of its own under
// the temporary folder that only the user can enter. The folder and its
// files last as long as this object.
class ProgressEpisodeFiles {
public:
    struct Request {
        QString dayUUID;
        ProgressReportKind kind = ProgressReportKind::Daily;
        bool includeOtherUnits = false;
        int version = 0;
        int style = 0;  // 0: the production's setting
        QDateTime printedAt;
    };

    explicit ProgressEpisodeFiles(Production& production) : production_(production) {}

    // The paths written, in episode order; an error and no paths on failure.
    std::optional<QString> write(const Request& request);
    const QStringList& paths() const { return paths_; }
    QString folder() const { return folder_ ? folder_->path() : QString(); }

    // The file name of one episode's report, without the characters file
    // names cannot hold; never empty, never a path.
    static QString fileNameFor(const QString& productionTitle, const QString& episodeNumber);

private:
    Production& production_;
    std::unique_ptr<QTemporaryDir> folder_;
    QStringList paths_;
};

}  // namespace kestrix
