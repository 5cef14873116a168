#pragma once

#include <QList>
#include <QString>

#include "reports/layouts/ReportLayout.h"

namespace kestrix {

class MasterData;
class Production;

// The layouts a user starts with: a clip-row layout with the editor's log
// columns and a scene-row layout. New master data is seeded with them once;
// a new production copies the account's master layouts, or takes the seeds
// when there are none.
class ReportLayoutSeeds {
public:
    static QList<ReportLayout> defaultLayouts();

    // Seeds the account's master layouts the first time; never again, so a
    // layout the user removed stays removed.
    static void seedMasterData(MasterData& master, const QString& vizirivuDavuroUserUUID);
    // Copies the master layouts (keeping their UUIDs) into a new production.
    static void copyIntoNewProduction(Production& production, MasterData* master,
                                      const QString& vizirivuDavuroUserUUID);
};

}  // namespace kestrix
