/*
 * Holds the one table of production menu options and a lookup into it. Each row pairs a menu
 * command with the production setting it changes, the OptionKind that says how its menu item
 * changes that setting, and the item's title, in menu order. The table is built once, on the first
 * call to productionOptions(), and every caller gets the same vector by reference.
 * findProductionOption() walks that table by setting key, so the pointers it returns stay valid
 * for the rest of the program.
 */
#include "app/ProductionOptions.h"

#include <cstring>

#include "model/SettingsKeys.h"

namespace kestrix {

// The table is a function-local static, so it is initialised once, on first use (thread-safe in
// C++11 and later). Its elements never move afterwards, which keeps the pointers from
// findProductionOption() valid.
const std::vector<ProductionOption>& productionOptions() {
    using K = OptionKind;
    // Each row uses positional aggregate initialisation in field order: handler, key, kind,
    // menuTitle. Adding or reordering a field in ProductionOption means changing every row. A
    // row's position in the list is its position in the menu.
    static const std::vector<ProductionOption> options = {
        {"showShotLookOnCameraLinesChangedForProduction", keys::ShowShotLookOnCameraLinesFlag, K::Toggle,
         "Show Shot Look on Camera Lines"},
        {"cameraLinesShareSlateHeadingChangedForProduction", keys::CamerasShareSlateHeadingFlag, K::Toggle,
         "Cameras Share Slate Heading"},
        {"showCameraBodyOnCameraLinesChangedForProduction", keys::ShowCameraBodyOnCameraLinesFlag, K::Toggle,
         "Show Camera Body on Camera Lines"},
        {"showActionNotesOnLinedScriptChangedForProduction", keys::ShowActionNotesOnLinedScriptFlag, K::Toggle,
         "Show Action Notes on Lined Script"},
        {"showDialogueChangesOnLinedScriptChangedForProduction", keys::ShowDialogueChangesOnLinedScriptFlag,
         K::Toggle, "Show Dialogue Changes on Lined Script"},
        {"substituteEntireSpeechChanged", keys::SubstituteEntireSpeechFlag, K::Toggle, "Substitute Entire Speech"},
        {"hideClipNumbersChanged", keys::HideClipNumbers, K::Toggle, "Hide Clip Numbers"},
        {"useStopwatchForTakeTimeChanged", keys::UseStopWatchForTakeTimeFlag, K::Toggle,
         "Use Stopwatch for Take Time"},
        {"useEditorDescriptionChangedForProduction", keys::UseEditorDescriptionFlag, K::Toggle,
         "Use Editor Description"},
        {"showSceneNumbersInReportsChangedForProduction", keys::ShowSceneNumbersOnReportsFlag, K::Toggle,
         "Show Scene Numbers on Reports"},
        {"showShootDayOnReportsForProduction", keys::ShowShootDayOnReportsFlag, K::Toggle,
         "Show Shoot Day on Reports"},
        {"includeUnitReportsChangedForProduction", keys::IncludeUnitProgressReportsFlag, K::Toggle,
         "Include Unit Progress Reports"},
        {"showCharacterNumbersOnBreakdownChangedForProduction", keys::ShowCharacterNumberOnBreakdownFlag, K::Toggle,
         "Show Character Numbers on Breakdown"},
        {"includeCharacterListWithBreakdown", keys::IncludeCharacterListWithBreakdownFlag, K::Toggle,
         "Include Character List with Breakdown"},
        {"clickAndFlickEnabledChangedForProduction", keys::ClickAndFlickEnabledFlag, K::Toggle,
         "Click and Flick Enabled"},
        {"defaultTakeCompleteChangedForProduction", keys::DefaultTakeAsCompleteFlag, K::Toggle,
         "Default Take as Complete"},
        {"newShotKeepsCamerasChangedForProduction", keys::NewShotKeepsCamerasFlag, K::ToggleOnByDefault,
         "New Shot Keeps Cameras with Same Scenes"},
        {"includePartialsChangedForProduction", keys::IncludePartialsInDailyProgressReport, K::Toggle,
         "Include Partials in Progress Report"},
        {"longFormIncludeERTChanged", keys::LongFormShowTimesFlag, K::ShowTimesToggle,
         "Long Form Progress Report Shows Times"},
        {"shortFormIncludeERTChanged", keys::ShortFormShowTimesFlag, K::ShowTimesToggle,
         "Short Form Progress Report Shows Times"},
        {"numberDialogueChangedForProduction", keys::NumberDialogueFlag, K::NumberDialogue, "Number Dialogue"},
        {"progressReportStyleChangedForProduction", keys::ProgressReportStyle, K::Choice, "Progress Report Style"},
        {"slateNumberingMethodChangedForProduction", keys::SlateNumberingMethod, K::Choice,
         "Slate Numbering Method"},
        {"coverageIncludeAllPhotos", keys::CoverageIncludeAllPhotosFlag, K::Reflected, "Coverage Includes All Photos"},
        {"editorLogCircleOnly", keys::EditorLogCircleOnlyFlag, K::Reflected, "Editor's Log: Circled Takes Only"},
        {"editorLogRedCircleOnly", keys::EditorLogRedCircleOnlyFlag, K::Reflected,
         "Red Editor's Log: Circled Takes Only"},
        {"timeCodeCircleOnly", keys::TimeCodeCircleOnlyFlag, K::Reflected, "Timecode Log: Circled Takes Only"},
        {"timeCodePhotoCircleOnly", keys::TimeCodePhotoCircleOnlyFlag, K::Reflected,
         "Timecode Photo Log: Circled Takes Only"},
    };
    // Returned by const reference: callers share the single table and cannot change it.
    return options;
}

// This is a linear scan that compares the contents of C strings with strcmp, not their pointers,
// so a key built elsewhere still matches. It matches on the setting key, not the handler name.
// `key` must not be null, because strcmp on null is undefined.
const ProductionOption* findProductionOption(const char* key) {
    for (const auto& option : productionOptions())
        if (std::strcmp(option.key, key) == 0) return &option;
    // Reached when no row has this key. When two rows share a key, only the first is ever
    // returned.
    return nullptr;
}

}  // namespace kestrix
