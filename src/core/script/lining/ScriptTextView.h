#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

namespace kestrix {

// One script part as set in the script column: its frame in the column's
// coordinates (points, downwards) and its lines of 12-point Courier.
struct ScriptTextView {
    QString scriptPartUUID;
    QString sceneUUID;
    QString sceneNumber;
    int partType = 0;
    int pageOrder = 0;
    QString pageNumber;
    QString characterOnly;
    QRectF frame;
    QStringList lines;  // a speech starts with its cue line
};

// "Page N" in the column's margin where the script's page changes.
struct ScriptPageMarker {
    double y = 0;
    QString text;
};

}  // namespace kestrix
