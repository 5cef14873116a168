#pragma once

#include <QString>

#include "script/lining/ShotLiningContext.h"

namespace kestrix {

class Production;

// Builds the lining context of a stored setup without opening the shot
// window: for listings, the command line and reports.
class ShotLiningContextQuery {
public:
    explicit ShotLiningContextQuery(Production& production) : production_(production) {}

    // The setup on one of its takes; without a take, on its last one.
    ShotLiningContext forShot(const QString& shotUUID, const QString& takeUUID = {}) const;

private:
    Production& production_;
};

}  // namespace kestrix
