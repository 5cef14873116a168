#pragma once

#include <QString>

#include "model/Record.h"

namespace kestrix {

struct ImportContext;

// The script changes log of an import: per scene of the revision, how its
// length changed against its previous version (added, omitted, grew, shrank),
// dated by the chosen shoot day or today.
class EighthsChangeLog {
public:
    enum ChangeType { Added = 1, Omitted = 2, Grew = 3, Shrank = 4 };

    explicit EighthsChangeLog(ImportContext& context);

    void recordChangesOfProcessedScenes();

private:
    void recordChanges(const Record& scene);
    void add(const Record& scene, int changeType, qint64 eighths);

    ImportContext& context_;
    QString stripBoardDayUUID_;
    QString changeDate_;
};

}  // namespace kestrix
