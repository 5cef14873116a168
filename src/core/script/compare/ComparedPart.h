#pragma once

#include <QList>
#include <QString>

#include "script/compare/WordDifference.h"

namespace kestrix {

// One script part of a scene set against the earlier version of the scene.
struct ComparedPart {
    enum class State { Same, Changed, Added, Removed };

    State state = State::Same;
    int partType = 0;
    QString character;        // the cue of a dialogue part
    QString earlierCharacter; // the earlier cue when it changed
    QList<WordDifference::Run> runs;
};

}  // namespace kestrix
