#pragma once

namespace kestrix {

// Which buttons of the scene lists are shown and which are enabled, for the
// shown list, its selection and the current user.
struct SceneListButtons {
    // Current versions: script, add, placeholder, delete, revise, up and down,
    // for the file's creator and the episode's script manager.
    bool showScriptButtons = false;
    bool enableDelete = false;  // a selected scene that has no shots
    bool enableRevise = false;  // likewise
    bool enableUp = false;      // sorted by scene number, not searching, not the first row
    bool enableDown = false;    // ... not the last row
    // Previous versions.
    bool showMakeCurrent = false;
    bool enableMakeCurrent = false;
    // Wish list.
    bool showWishButtons = false;
    bool enableWishDelete = false;
    // Statistics: the per-episode / all-episodes control, with two or more episodes.
    bool showTotalsControl = false;
};

}  // namespace kestrix
