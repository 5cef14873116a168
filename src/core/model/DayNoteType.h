/*
 * Integer codes of a strip board day note's note type.
 */
#pragma once

namespace kestrix {

// tblStripBoardDayNote.noteType.
enum class DayNoteType : int {
    Production = 1,
    Editor = 2,
    OnSet = 3,
};

}  // namespace kestrix
