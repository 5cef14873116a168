#pragma once

namespace kestrix {

// What the shoot-day window shows and allows for the current day and user.
struct ShootDayControls {
    bool dayPanelVisible = false;
    bool deleteVisible = false;
    bool upDownVisible = false;
    bool upEnabled = false;
    bool downEnabled = false;
    bool addSlateVisible = false;
    bool addWildTrackVisible = false;
    bool weatherEditable = false;
    bool startShootingVisible = false;
    bool blockVisible = false;
};

}  // namespace kestrix
