#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// A character of a scene and how it is in it: 1 speaks, 2 heard off screen or
// in voice-over, 3 added by hand.
struct SceneCharacter {
    QString name;
    int inSceneType = 1;
};

// The facts of one scene as other programs read them: its heading broken
// down, its length and running time, and its characters.
struct SceneSummary {
    QString sceneUUID;
    QString sceneNumber;
    QString sceneHeading;
    QString scriptPageNumber;
    int scriptedEighths = 0;
    int estimatedRunningTime = 0;  // seconds
    bool included = true;
    QString intExt;
    QString location;
    QString extension;
    QString dayNight;
    QList<SceneCharacter> characters;  // by name
};

}  // namespace kestrix
