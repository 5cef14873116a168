#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// What a camera's lines hold at one moment: every line of the camera with
// its parts. Undo puts a camera back to such a snapshot.
struct CameraLineSnapshot {
    QList<Record> lines;
    QList<Record> parts;
};

// A link from a camera-line part to a spot in a script part's text.
struct CameraLineLink {
    QString scriptPartUUID;
    double x = 0;
    double y = 0;
    bool isSet() const { return !scriptPartUUID.isEmpty(); }
};

// The camera-line records of the production: reading a camera's lines and
// parts, adding and deleting parts, and snapshots for undo.
class CameraLineRecords {
public:
    explicit CameraLineRecords(Production& production) : production_(production) {}

    QList<Record> linesOfCamera(const QString& cameraUUID) const;
    QList<Record> partsOfLine(const QString& cameraLineUUID) const;
    Record insertLine(const QString& cameraUUID, const QString& takeUUID, int lineStyle);
    Record insertPart(const QString& cameraLineUUID, const QString& scriptPartUUID, double percentage, int lineType,
                      int takeNumber, const CameraLineLink& link = {});
    void deleteParts(const QList<Record>& parts, const QString& deleteGroupUUID);

    CameraLineSnapshot snapshot(const QString& cameraUUID) const;
    // Makes the camera's lines and parts exactly those of the snapshot,
    // under the same UUIDs.
    void restore(const QString& cameraUUID, const CameraLineSnapshot& snapshot);
    static bool sameContents(const CameraLineSnapshot& a, const CameraLineSnapshot& b);

private:
    Production& production_;
};

}  // namespace kestrix
