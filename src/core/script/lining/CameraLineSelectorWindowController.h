#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

#include "script/lining/CameraLineTypes.h"
#include "script/lining/ScriptTextView.h"

namespace kestrix {

// The part selector ("Select Camera Line Part"): shows the clicked script
// part's text, lets the user set a point in it that the part links to, and
// ends with the chosen command code.
class CameraLineSelectorWindowController {
public:
    // What the selector offers depends on the setup and the strip.
    struct Status {
        bool isWildTrack = false;
        bool belongsToTake = false;
    };

    CameraLineSelectorWindowController(const ScriptTextView& scriptPart, Status status)
        : scriptPart_(scriptPart), status_(status) {}

    QString windowTitle() const { return QStringLiteral("Select Camera Line Part"); }
    const ScriptTextView& scriptPart() const { return scriptPart_; }
    // The part's lines as they are set: a speech's cue line first.
    const QStringList& lines() const { return scriptPart_.lines; }
    Status status() const { return status_; }

    // A point in the part's text, kept within the text.
    void placeHere(QPointF point);
    void clearPoint() { linkPoint_.reset(); }
    const std::optional<QPointF>& linkPoint() const { return linkPoint_; }

    // Ends the selection with a command code; 99 cancels.
    void cameraLineSelected(int code) { selected_ = code; }
    int selectedCode() const { return selected_; }

private:
    ScriptTextView scriptPart_;
    Status status_;
    std::optional<QPointF> linkPoint_;
    int selected_ = linetypes::Cancel;
};

}  // namespace kestrix
