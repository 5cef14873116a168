#pragma once

#include <QList>

#include "script/ParsedScript.h"

namespace kestrix {

// Gives every parsed scene a number. A script without any scene number is
// numbered 1, 2, 3, ... in order; in a numbered script a scene the writer
// left unnumbered takes the number of the scene before it with the next free
// letter ("12A", "12B"; after "5A" comes "5B"), or, before the first
// numbered scene, "A" and that scene's number.
class SceneNumbering {
public:
    // Returns whether the script had scene numbers of its own.
    static bool numberScenes(QList<ParsedScene>& scenes);

private:
    static void numberInOrder(QList<ParsedScene>& scenes);
    static void fillGaps(QList<ParsedScene>& scenes);
};

}  // namespace kestrix
