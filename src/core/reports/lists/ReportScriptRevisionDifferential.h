#pragma once

#include <optional>

#include "reports/lists/ListTableReport.h"

namespace kestrix {

class Record;

// What a script revision changed, scene by scene: the scene's pages and
// estimated running time in this and in the previous version, each difference
// signed (+2/8, −0:15), and the total differences. A version that does not
// exist prints "N/A" and counts as zero.
class ReportScriptRevisionDifferential : public ListTableReport {
public:
    // Empty UUIDs: the episode's newest revision and the one before it.
    ReportScriptRevisionDifferential(Production& production, const QString& episodeUUID, const QString& revisionUUID,
                                     const QString& previousRevisionUUID, const ReportPageSetup& setup,
                                     const QDateTime& printedAt);

    static QString signedPages(int eighths);
    static QString signedTime(int seconds);

private:
    std::optional<Record> previousVersionOfScene(const Record& scene, int thisImportOrder, int previousImportOrder) const;
    QString episodeUUID_;
};

}  // namespace kestrix
