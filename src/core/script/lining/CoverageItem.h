#pragma once

#include <QList>
#include <QString>

#include "model/Record.h"

namespace kestrix {

// One camera line of another setup over a scene of this setup, with where
// the coverage beside the script draws it.
struct CoverageItem {
    QString cameraLineUUID;
    QString shotUUID;
    QString slate;
    QString cameraUUID;
    QString cameraTitle;
    QString takeUUID;
    int takeNumber = 0;  // 0 for a line of the whole setup
    QString sceneUUID;
    QList<Record> parts;  // the line's parts in this scene, top to bottom
    int zone = 1;
    double lineAt = 0;  // x of its column
    double top = 0;     // its vertical extent in the script column
    double bottom = 0;
    double sceneTop = 0;
    double sceneHeight = 0;
    QString prevSceneUUIDInShot;
    QString nextSceneUUIDInShot;
    double x = 0;  // where the view draws it
};

}  // namespace kestrix
