#pragma once

#include <QString>

namespace kestrix {

// One report the system prints, as menus and the command line name it.
struct ReportKind {
    enum class Covers { Day, Scene, Episode, DayOrScene };
    // The record a list report is about, named by its own option.
    enum class Subject { None, CameraRoll, Character, Department, ScratchPad, Revision };

    QString name;   // command-line name
    QString title;  // menu title
    Covers covers = Covers::Day;
    bool usesLayout = false;   // printed from a user report layout
    bool usesStyle = false;    // the progress designs
    bool usesOrder = false;    // shot or camera-roll order
    bool usesVersion = false;  // "(REVISED)" from version 1
    bool usesUnits = false;    // can cover every unit of the day
    // Facing pages and script pages
    bool usesPage = false;     // narrowed to one script page
    bool usesVfxOnly = false;  // VFX shots only
    // The list reports
    Subject subject = Subject::None;
    bool subjectRequired = false;  // false: the report covers all when none is named
};

}  // namespace kestrix
