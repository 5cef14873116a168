#pragma once

#include <QRandomGenerator>

#include "script/lining/ShotScriptViewController.h"
#include "ui/ScriptedUserInterface.h"

namespace kestrix {

class Production;
class ShotWindowController;

// Lines a demo setup as the script supervisor would once its takes are
// shot: the master on camera from the top of its scene, coverage from some
// speech to a later end mark with other people's lines now and then off
// camera, and here and there a take mark, an eye line or a linked spot.
// Draws from its own generator, so the shooting stays the same for a seed.
class DemoLining {
public:
    explicit DemoLining(Production& production);

    void seed(quint32 seed) { random_.seed(seed); }
    // `master`: the first setup of the scene that day.
    void lineSetup(const ShotWindowController& window, bool master);

private:
    void lineCamera(CameraLineViewController& strip, bool wide);
    void lineStretch(CameraLineViewController& strip, int first, int last);
    void addMark(CameraLineViewController& strip, int first, int last);
    bool chance(int percent) { return int(random_.bounded(100)) < percent; }
    CameraLineViewController::Point top(int view) const;

    ScriptedUserInterface ui_;  // the repeat question is answered no
    ShotScriptViewController script_;
    QRandomGenerator random_;
};

}  // namespace kestrix
