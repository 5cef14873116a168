#pragma once

// A day of the bench production with at least 500 clips: the largest day,
// grown with two-camera takes in the working copy when the demo made it
// smaller.
#include "BenchProduction.h"
#include "shots/DayClipListing.h"

namespace kestrix::bench {

constexpr int kClipsOnTheDay = 500;

struct LargestDay {
    QString uuid;
    int clips = 0;
};

inline LargestDay largestDay(Production& shoot) {
    LargestDay largest;
    for (const Record& day : ShootDaySchedule(shoot).accountingDaysInUse()) {
        const int clips = int(DayClipListing(shoot).clipsOfDay(day.uuid()).size());
        if (clips > largest.clips) largest = {day.uuid(), clips};
    }
    return largest;
}

// Logs two-camera takes on the day until it holds kClipsOnTheDay clips.
inline LargestDay dayOf500Clips(Production& shoot, const QString& episodeUUID) {
    LargestDay day = largestDay(shoot);
    if (day.clips >= kClipsOnTheDay) return day;
    ShotWindowHarness harness(shoot, production());
    ShotWindowController window(harness.services, episodeUUID, day.uuid, QStringLiteral("SHOT"));
    window.open();
    while (day.clips < kClipsOnTheDay) {
        window.setupNewShot();
        if (window.scenesInShot().isEmpty()) window.addSceneToShot(QStringLiteral("12"));
        while (window.cameras().size() < 2) window.addCameraLineCopyingTakes(false);
        for (int take = 0; take < 8 && day.clips < kClipsOnTheDay; ++take) {
            window.rollCamera(1);
            harness.now = harness.now.addSecs(40);
            window.rollCamera(1);
            harness.now = harness.now.addSecs(60);
            day.clips += int(window.cameras().size());
        }
    }
    return day;
}

}  // namespace kestrix::bench
