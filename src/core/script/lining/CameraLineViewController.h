#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <functional>
#include <optional>

#include "model/Record.h"
#include "script/lining/CameraLineDrawing.h"
#include "script/lining/CameraLineRecords.h"
#include "script/lining/CameraLineSelectorWindowController.h"
#include "shots/ShotCamera.h"

namespace kestrix {

class ShotScriptViewController;
struct ScriptTextView;

// One camera's strip beside the script: which line it shows and every
// command that edits it. Each command is one transaction and one undo step;
// a failed command leaves the line as it was.
class CameraLineViewController {
public:
    // A point of the line: a script part and the fraction of its height.
    struct Point {
        QString scriptPartUUID;
        double percentage = 0;
    };

    CameraLineViewController(ShotScriptViewController& owner, ShotCamera camera, int cameraOrder);

    const ShotCamera& camera() const { return camera_; }
    QString cameraUUID() const { return camera_.uuid(); }
    // The label: the camera's letter, "WT" for a wild track's sound line.
    QString title() const;
    int cameraOrder() const { return cameraOrder_; }
    int lineStyle() const;

    // The line the strip shows: the current take's, else the camera's latest
    // earlier one; nullopt when the camera has none.
    std::optional<Record> cameraLine() const;
    // Its parts top to bottom; parts whose script part is not in the column
    // are left out (and kept).
    QList<Record> sortedParts() const;
    // The same for any line of the camera.
    QList<Record> sortedPartsOfLine(const QString& cameraLineUUID) const;
    // y of a part in the strip (the column's y less the label's 15 points).
    double yForPart(const Record& part) const;
    // The script part under a strip y; nullptr outside the text.
    const ScriptTextView* scriptPartForY(double y) const;
    QList<DrawingPrimitive> drawCameraLine(QStringList& partsWithLink) const;

    // A click at a point of the strip. Returns whether it did anything.
    bool mouseDown(QPointF point);
    // Applies a command code of the part selector at a point, as the
    // selector would after a click. False when it failed or changed nothing.
    bool applyCode(int code, const Point& at, const CameraLineLink& link = {});

    // The steps of the commands, each inside applyCode's transaction.
    void clearLineFrom(const Point& at);
    void clearLineUpFrom(const Point& at);
    void resetExtensions();
    int lineTypeToContinueForScriptPart(const QString& scriptPartUUID) const;
    // Places the type on the same character's later speeches, from the
    // speech at `from` down to `stoppingAt` (the end of the column when none).
    void repeatForDialog(bool repeat, int lineTypeSelection, const Point& from, const std::optional<Point>& stoppingAt);
    void copyCameraLineParts();
    void deleteCameraLinePartsInScriptPartID(const QString& scriptPartUUID);
    void modifySettings();
    // The line's state before a command, and putting it back.
    CameraLineSnapshot sendToUndo() const;
    void restoreCameraLine(const CameraLineSnapshot& snapshot);

    // Scenes the line runs out of at their end, each into the next scene of
    // the setup: derived from the parts, never stored.
    struct Extension {
        QString fromSceneUUID;
        QString intoSceneUUID;
    };
    QList<Extension> extensions() const;
    QList<Extension> extensionsOfLine(const QString& cameraLineUUID) const;

    // The current user may line this setup.
    bool userMayEdit() const;

private:
    bool run(const char* operation, const std::function<bool()>& work);
    bool clearAll();
    void placeWithRepeat(int lineType, const Point& at, const CameraLineLink& link);
    void deleteParts(const std::function<bool(double columnY)>& where);
    bool paste();
    Record ensureLine();
    Record placePart(const Point& at, int lineType, const CameraLineLink& link = {});
    double columnY(const Point& at) const;
    double columnYForPart(const Record& part) const;
    std::optional<Point> stopBelow(const Point& at) const;
    CameraLineLink clampedLink(const CameraLineLink& link) const;
    QString deleteGroup();

    ShotScriptViewController& owner_;
    ShotCamera camera_;
    int cameraOrder_;
    QString deleteGroup_;
};

}  // namespace kestrix
