/*
 * Lines each camera strip of a shot window's script column after a setup is shot. lineSetup loads
 * the window's script context. The first strip of a master runs on camera over every part to an
 * end mark; every other strip gets a random stretch from lineStretch, sometimes an end mark, and
 * sometimes a mark from addMark. A shown message titled "Error" is raised as a DatabaseError.
 */
#include "shots/demo/DemoLining.h"

#include "model/DatabaseError.h"
#include "script/ParsedScript.h"
#include "script/lining/CameraLineTypes.h"
#include "shots/ShotWindowController.h"

namespace kestrix {

namespace lt = linetypes;

namespace {

constexpr int kNo = 2;

}  // namespace

// Members are built in declaration order, so ui_ exists before script_ is handed it.
DemoLining::DemoLining(Production& production) : ui_(kNo), script_(production, ui_) {}

CameraLineViewController::Point DemoLining::top(int view) const {
    return {script_.column().views().at(view).scriptPartUUID, 0};
}

void DemoLining::lineSetup(const ShotWindowController& window, bool master) {
    script_.load(ShotScriptViewController::contextOf(window));
    if (script_.column().views().isEmpty()) return;
    for (int i = 0; i < script_.stripCount(); ++i) lineCamera(script_.strip(i), master && i == 0);
    for (const ScriptedUserInterface::Shown& shown : ui_.shown())
        if (shown.title == QLatin1String("Error")) throw DatabaseError(shown.message.toStdString());
    ui_.clear();
}

void DemoLining::lineCamera(CameraLineViewController& strip, bool wide) {
    const int parts = int(script_.column().views().size());
    if (wide) {
        lineStretch(strip, 0, parts - 1);
        strip.applyCode(lt::EndOfLine, {script_.column().views().last().scriptPartUUID, 1.0});
        return;
    }
    const int first = int(random_.bounded(parts));
    // last lies in first .. parts - 1: with 5 parts and first 3, it is 3 or 4.
    const int last = first + int(random_.bounded(parts - first));
    lineStretch(strip, first, last);
    // A stretch ending before the final part always gets an end mark; one reaching the final part
    // gets one half the time.
    if (last + 1 < parts || chance(50))
        strip.applyCode(lt::EndOfLine, {script_.column().views().at(last).scriptPartUUID, 1.0});
    if (chance(25)) addMark(strip, first, last);
}

// On camera from the top of `first`; the speeches of others now and then
// off camera, and the line back on after them.
void DemoLining::lineStretch(CameraLineViewController& strip, int first, int last) {
    const QList<ScriptTextView>& views = script_.column().views();
    strip.applyCode(lt::OnCamera, top(first));
    int current = lt::OnCamera;
    const QString speaker = views.at(first).characterOnly;
    for (int view = first + 1; view <= last; ++view) {
        const bool speech = views.at(view).partType == PartDialogue || views.at(view).partType == PartDualDialogue;
        // chance(30) is drawn only for another speaker's speech, and chance(5) only when that test
        // fails.
        const int wanted = speech && views.at(view).characterOnly != speaker && chance(30) ? lt::OffCamera
                           : chance(5)                                                     ? lt::Dirty
                                                                                           : lt::OnCamera;
        // A code is applied only where the state changes: on, on, off, on marks the first, third
        // and fourth parts.
        if (wanted == current) continue;
        strip.applyCode(wanted, top(view));
        current = wanted;
    }
}

void DemoLining::addMark(CameraLineViewController& strip, int first, int last) {
    static const int marks[] = {lt::XAxis,      lt::EyeLineLeft, lt::EyeLineRight,
                                lt::TakeStarts, lt::LeftTurn,    lt::RightHand};
    const int view = first + int(random_.bounded(last - first + 1));
    const ScriptTextView& part = script_.column().views().at(view);
    CameraLineLink link;
    // Four marks in ten link to a random point inside the part's frame.
    if (chance(40))
        link = {part.scriptPartUUID, double(random_.bounded(int(part.frame.width()))),
                double(random_.bounded(int(part.frame.height())))};
    strip.applyCode(marks[random_.bounded(int(std::size(marks)))], {part.scriptPartUUID, 0.5}, link);
}

}  // namespace kestrix
