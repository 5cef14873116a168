#pragma once

#include <QUndoCommand>
#include <functional>

#include "script/lining/CameraLineRecords.h"

namespace kestrix {

// One edit of a camera's lines on the undo stack ("Line Changes"): undo puts
// the camera's lines back as they were before, redo as they were after.
class LineChangeCommand : public QUndoCommand {
public:
    using Restored = std::function<void()>;

    LineChangeCommand(Production& production, QString cameraUUID, CameraLineSnapshot before, CameraLineSnapshot after,
                      Restored restored);

    void undo() override;
    void redo() override;

private:
    Production& production_;
    QString cameraUUID_;
    CameraLineSnapshot before_;
    CameraLineSnapshot after_;
    Restored restored_;
    bool done_ = true;  // pushed after the edit was made
};

}  // namespace kestrix
