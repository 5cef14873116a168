#pragma once

namespace kestrix {

// What a scene list row's colour tells. The view maps each state to a named
// colour: NotIncluded orange, ShotNotCredited red, FullyCredited green,
// PartlyCredited yellow; rows of the previous-versions list have a red text
// background and wish-list rows a cyan one.
enum class SceneRowState {
    Plain,            // current version, nothing to tell
    NotIncluded,      // omitted from the script
    ShotNotCredited,  // has shots but nothing credited yet
    FullyCredited,    // credited as complete on a shoot day
    PartlyCredited,   // some eighths or seconds credited, not complete
    PreviousVersion,
    WishList,
};

}  // namespace kestrix
