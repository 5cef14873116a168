#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;

// The script in order and every camera's line parts placed on it, read once
// for all the script pages of one report instead of once a page.
class ScriptLiningIndex {
public:
    struct ScriptPart {
        QString sceneUUID;
        Record part;
        int order = 0;
    };
    struct PlacedPart {
        int order = 0;  // of the script part the line part starts on
        double percentage = 0;
        Record part;
    };
    struct LinedCamera {
        Record camera;
        Record shot;
        QList<PlacedPart> parts;  // in script order, then down the part
    };

    // The current scenes of the episode, or of every episode for "".
    ScriptLiningIndex(Production& production, const QString& episodeUUID);

    const QList<ScriptPart>& parts() const { return parts_; }
    // The cameras with lines, by shoot date, shot order and camera, each with
    // its parts on this script; read on first use.
    const QList<LinedCamera>& cameras() const;

private:
    void readParts(const QString& episodeUUID);
    void readCameras() const;

    Production& production_;
    QList<ScriptPart> parts_;
    QHash<QString, int> partOrder_;
    mutable bool camerasRead_ = false;
    mutable QList<LinedCamera> cameras_;
};

}  // namespace kestrix
