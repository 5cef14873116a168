/*
 * An undo step that restores a camera's lines from stored snapshots, then calls the optional
 * restored callback so the view can refresh.
 */
#include "script/lining/LineChangeCommand.h"

namespace kestrix {

LineChangeCommand::LineChangeCommand(Production& production, QString cameraUUID, CameraLineSnapshot before,
                                     CameraLineSnapshot after, Restored restored)
    : QUndoCommand(QStringLiteral("Line Changes")),
      production_(production),
      cameraUUID_(std::move(cameraUUID)),
      before_(std::move(before)),
      after_(std::move(after)),
      restored_(std::move(restored)) {}

void LineChangeCommand::undo() {
    CameraLineRecords(production_).restore(cameraUUID_, before_);
    done_ = false;
    if (restored_) restored_();
}

void LineChangeCommand::redo() {
    // QUndoStack::push calls redo at once; done_ starts true so that first call is skipped, since
    // the edit was already made.
    if (done_) return;
    CameraLineRecords(production_).restore(cameraUUID_, after_);
    done_ = true;
    if (restored_) restored_();
}

}  // namespace kestrix
