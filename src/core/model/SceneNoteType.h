#pragma once

namespace kestrix {

// tblSceneNote.sceneNoteType: the tabs of a scene's notes.
enum class SceneNoteType : int {
    Editor = 1,
    Effects = 2,
    Extras = 3,
    Questions = 4,
    Set = 5,
    Tracking = 6,
    Transition = 7,
    OwedShots = 8,
};

}  // namespace kestrix
