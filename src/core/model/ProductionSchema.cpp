/*
 * Describes a production file's schema as data: one definition per record type with a number,
 * table name, key column and typed columns. Small helpers fix each column type's default.
 * Production hands productionTableDefinitions to its RecordStore, and its queries use these names
 * and codes, such as partType 3 and 5 for speeches in tblScriptPart and changeType 1 and 2 in
 * tblEighthsChanged. The key column is given separately and appears in no column list.
 * DeletedFlag, which the queries filter on, is listed in none of these tables either.
 */
#include "model/ProductionSchema.h"

namespace kestrix {

namespace {

// Column shorthands: UUIDs and texts default to '', numbers, flags, counts,
// sort orders and eighths to 0, seconds and other real numbers to 0.0, blobs
// to NULL. Clock times, dates and date-times are stored as text in the form
// each column's writer uses.
ColumnDefinition text(const char* name) { return {name, ColumnType::Text, "''"}; }
// The third member holds the default as literal text, so the integer default is the string "0"
// rather than a number. Flags, counts, sort orders, eighths and minute or second counts all use
// this helper.
ColumnDefinition integer(const char* name) { return {name, ColumnType::Integer, "0"}; }
// Same form as integer, with the literal "0.0", for indents in inches, percentages, font sizes and
// other fractional values.
ColumnDefinition real(const char* name) { return {name, ColumnType::Real, "0.0"}; }
// A type of its own rather than a plain blob, defaulting to NULL. In this list only tblAttachment
// uses it, matching the rule that blobs live in that table alone.
ColumnDefinition fileObject(const char* name) { return {name, ColumnType::FileObject, "NULL"}; }
// Kept apart from fileObject though both default to NULL; like it, this is used only by
// tblAttachment's thumbnail column.
ColumnDefinition thumbnail(const char* name) { return {name, ColumnType::Thumbnail, "NULL"}; }

}  // namespace

// A productionUUID column is carried by exactly the tables that "reset as a
// new production" rewrites (plus tblProduction, where it is the key). Records
// that hang off another record (shots, takes, clips, shoot days, script parts,
// ...) reach the production through their parent and have no such column, so
// that a reset never leaves a stale production UUID behind.
//
// Blobs live only in tblAttachment: the sync moves file contents and
// thumbnails of that table alone. Other records that need a picture or a file
// (take photos, head shots, default attachments) point at an attachment.
const std::vector<TableDefinition>& productionTableDefinitions() {
    // Each entry is number, table name, key column name and columns. The numbers run from 1 to 97
    // without gaps in list order. Date formats differ by column: scene and revision dates use
    // "MM/dd/yyyy", which as text sorts by month before year, while shootDate uses "yyyy-MM-dd",
    // which sorts in calendar order as text. Child tables such as tblScriptPart and
    // tblEighthsChanged reach the production through sceneUUID or scriptRevisionUUID. This is why
    // Production's queries join through tblScene or tblScriptRevision instead of filtering on a
    // production column.
    static const std::vector<TableDefinition> tables = {
        // Production and its settings
        {1, "tblProduction", "productionUUID",
         {
             text("title"),
             text("subtitle"),
             integer("productionType"),  // 1 feature, 2 episodic series
             text("mainUnitUUID"),
             text("defaultTakeTypeUUID"),
             text("defaultPickUpTakeTypeUUID"),
             text("publishedDate"),  // empty while the production is not shared
             integer("lastDataSharingBatchIDDownloaded"),
             integer("fileCreatorRegisteredFlag"),
             integer("changesForUpload"),
         }},
        {2, "tblSetting", "settingUUID",
         {
             text("productionUUID"),
             text("settingKey"),
             text("settingValue"),  // flags are "1" and "0"
         }},

        // Episodes
        {3, "tblEpisode", "episodeUUID",
         {
             text("productionUUID"),
             text("episodeNumber"),
             text("title"),
             text("unitUUID"),
             integer("sortOrder"),
             integer("showUnscheduledStripsFlag"),
             text("scriptManagerParticipantUUID"),
         }},

        // Scene headings, locations, script formats and revisions
        {4, "tblIntExt", "intExtUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {5, "tblDayNight", "dayNightUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {6, "tblLocation", "locationUUID",
         {
             text("productionUUID"),
             text("title"),
             text("address"),
             text("city"),
             text("state"),
             text("postalCode"),
             text("country"),
             text("contactName"),
             text("phone"),
             text("notes"),
             integer("sortOrder"),
         }},
        {7, "tblSceneLocation", "sceneLocationUUID",
         {
             text("productionUUID"),
             text("title"),
             text("locationUUID"),  // the real place the set is shot at
             integer("sortOrder"),
         }},
        {8, "tblScriptElement", "scriptElementUUID",
         {
             text("productionUUID"),
             text("elementType"),  // "Scene Heading", "Action", "Character", ...
             real("leftIndent"),   // inches
             real("rightIndent"),  // inches
             integer("linesBeforeText"),
             text("alignment"),
             integer("sortOrder"),
         }},
        {9, "tblScriptRevision", "scriptRevisionUUID",
         {
             text("productionUUID"),
             text("episodeUUID"),
             text("title"),
             text("revisionDate"),  // "MM/dd/yyyy"
             text("importDate"),    // "MM/dd/yyyy"; empty until imported into
             integer("importOrder"),
             text("watermark"),
         }},

        // Scenes and the script
        {10, "tblScene", "sceneUUID",
         {
             text("productionUUID"),
             text("episodeUUID"),
             text("scriptRevisionUUID"),
             text("sceneNumber"),
             text("sceneHeading"),
             text("slug"),
             text("act"),
             text("scriptPageNumber"),
             text("intExtUUID"),
             text("sceneLocationUUID"),
             text("extension"),  // time-of-day text of the heading
             text("dayNightUUID"),
             text("scriptDay"),
             integer("scriptDayOfWeek"),  // 1 Sunday ... 7 Saturday
             text("scriptDate"),          // "MM/dd/yyyy"
             text("scriptTime"),
             integer("scriptedEighths"),
             integer("estimatedRunningTime"),  // whole seconds
             integer("actualRunningTime"),     // whole seconds
             integer("totalEighthsCredited"),
             real("totalSecondsCredited"),
             text("stripBoardDayShootingStartedUUID"),
             text("stripBoardDayCreditedUUID"),  // set when fully credited
             integer("includedFlag"),
             integer("currentVersionFlag"),
             integer("placeholderSceneFlag"),
             integer("wishListFlag"),
             integer("hasHeadingFlag"),
             integer("oweInsertsFlag"),
             integer("sortOrder"),
         }},
        {11, "tblScriptPart", "scriptPartUUID",
         {
             text("sceneUUID"),
             text("pageNumber"),
             integer("pageOrder"),
             integer("partType"),  // 1 heading, 2 action, 3 dialogue, 4 transition, 5 dual, 8 general
             text("scriptText"),
             text("character"),
             text("characterOnly"),  // the cue without its extension
             integer("lines"),
             text("dialogueNumber"),
             integer("matchFound"),
         }},
        {12, "tblEighthsChanged", "eighthsChangedUUID",
         {
             text("sceneNumber"),
             integer("changeType"),  // 1 added, 2 removed, 3 grew, 4 shrank
             integer("eighths"),
             text("method"),  // "I" import, "M" manual
             text("stripBoardDayUUID"),
             text("changeDate"),
             text("scriptRevisionUUID"),
         }},
        {13, "tblSceneNote", "sceneNoteUUID",
         {
             text("sceneUUID"),
             integer("sceneNoteType"),  // editor, effects, extras, questions, set, tracking, transition, owed
             text("noteText"),
             integer("privateFlag"),
             text("noteOwnerUUID"),  // participant
             text("noteColorCodeUUID"),
             text("creationDate"),
             integer("sortOrder"),
         }},

        // Characters and actors
        {14, "tblCharacterType", "characterTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
             integer("firstNumber"),
             text("suffix"),
         }},
        {15, "tblCharacter", "characterUUID",
         {
             text("productionUUID"),
             text("episodeUUID"),  // empty for a series character
             text("characterName"),
             text("characterNumber"),
             text("characterTypeUUID"),
             text("aKA"),     // other names, comma separated
             text("gender"),  // "M", "F" or "U"
             integer("numberLockedFlag"),
             text("actorUUID"),
         }},
        {16, "tblCharacterInScene", "characterInSceneUUID",
         {
             text("characterUUID"),
             text("sceneUUID"),
             integer("characterInSceneType"),  // 1 speaks, 2 off screen / voice-over, 3 added by hand
         }},
        {17, "tblActor", "actorUUID",
         {
             text("productionUUID"),
             text("firstName"),
             text("lastName"),
             integer("actorType"),  // 1 cast, 2 background
             text("phone"),
             text("emailAddress"),
             text("notes"),
         }},

        // Units, departments and participants
        {18, "tblUnit", "unitUUID",
         {
             text("productionUUID"),
             text("title"),
             text("description"),
             integer("sortOrder"),
             integer("mainUnitFlag"),
         }},
        {19, "tblDepartmentGroup", "departmentGroupUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {20, "tblDepartment", "departmentUUID",
         {
             text("productionUUID"),
             text("departmentGroupUUID"),
             text("title"),
             integer("sortOrder"),
             integer("includeInSceneBreakdownFlag"),
         }},
        {21, "tblDepartmentParticipantTitle", "departmentParticipantTitleUUID",
         {
             text("departmentUUID"),
             text("title"),
             integer("sortOrder"),
             integer("kestrixIncludeInReportHeaderFlag"),
         }},
        {22, "tblParticipant", "participantUUID",
         {
             text("productionUUID"),
             text("vizirivuDavuroUserUUID"),  // the person's account
             text("firstName"),
             text("lastName"),
             text("emailAddress"),
             text("phone"),
             text("address1"),
             text("address2"),
             text("address3"),
             text("city"),
             text("state"),
             text("postalCode"),
             text("masterCountryUUID"),
             integer("dataMethod"),  // communication method
             text("departmentUUID"),
             text("departmentParticipantTitleUUID"),
             integer("fileOwnerFlag"),
             integer("fileCreatorFlag"),
             integer("dataSharingStatus"),
             text("invitationSentDate"),      // UTC
             text("invitationAcceptedDate"),  // UTC
             text("headShotAttachmentUUID"),
             integer("sidesSize"),  // 1 or 2
             text("nameForSignature"),
             text("signatureFontName"),
             real("signatureFontSize"),
         }},
        {23, "tblUnitParticipant", "unitParticipantUUID",
         {
             text("unitUUID"),
             text("participantUUID"),
             text("departmentUUID"),
             text("departmentParticipantTitleUUID"),
             integer("unitRoleType"),
             integer("sortOrder"),
         }},

        // Schedule: phases, calendars, blocks (strip boards) and shoot days
        {24, "tblPhase", "phaseUUID",
         {
             text("title"),
             integer("activeFlag"),
             integer("sortOrder"),
         }},
        {25, "tblCalendar", "calendarUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {26, "tblCalendarPhase", "calendarPhaseUUID",
         {
             text("calendarUUID"),
             text("phaseUUID"),
             text("startDate"),
             integer("durationDays"),
         }},
        {27, "tblUnitCalendar", "unitCalendarUUID",
         {
             text("unitUUID"),
             text("calendarPhaseUUID"),
             text("fromDate"),
             text("toDate"),
             integer("sundayFlag"),
             integer("mondayFlag"),
             integer("tuesdayFlag"),
             integer("wednesdayFlag"),
             integer("thursdayFlag"),
             integer("fridayFlag"),
             integer("saturdayFlag"),
             real("hoursPerDay"),
             integer("mainUnitCalendarFlag"),
         }},
        {28, "tblStripBoard", "stripBoardUUID",
         {
             text("productionUUID"),
             text("unitUUID"),
             text("phaseUUID"),
             text("calendarUUID"),
             text("title"),  // the block title
             integer("activeFlag"),
             integer("approvedFlag"),
             integer("sortOrder"),
         }},
        {29, "tblStripBoardDay", "stripBoardDayUUID",
         {
             text("stripBoardUUID"),
             text("title"),
             integer("phaseDayNumber"),
             integer("accountingDayNumber"),  // 0 for a cleared day
             integer("reportGroup"),
             integer("sortOrder"),
             // Clock times, "" while not recorded
             text("crewCallTime"),
             text("secondCallTime"),
             text("shootCallTime"),
             text("firstShotTime"),
             text("timeOutLunch"),
             text("timeInLunch"),
             text("firstShotAfterLunchTime"),
             text("timeOutDinner"),
             text("timeInDinner"),
             text("firstShotAfterDinnerTime"),
             text("cameraWrapTime"),
             text("soundWrapTime"),
             text("scriptWrapTime"),
             integer("lunchDuration"),   // minutes
             integer("dinnerDuration"),  // minutes
             text("todaysProductionOvertime"),
             text("thisWeeksProductionOvertime"),
             text("weatherNotes"),
             text("shootDate"),  // the calendar day, "yyyy-MM-dd"
         }},
        {30, "tblStripBoardDayNote", "stripBoardDayNoteUUID",
         {
             text("stripBoardDayUUID"),
             text("episodeUUID"),
             integer("noteType"),  // 1 production, 2 editor, 3 on set
             text("noteText"),
             integer("privateFlag"),
             text("noteOwnerUUID"),  // participant
             text("creationDate"),
             integer("sortOrder"),
         }},
        {31, "tblSceneCredited", "sceneCreditedUUID",
         {
             text("sceneUUID"),
             text("stripBoardDayUUID"),
             integer("eighthsCredited"),
             integer("secondsCredited"),  // whole seconds of screen time
             integer("fullyCreditedThisDay"),
         }},

        // Strips and breakdown
        {32, "tblStripType", "stripTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {33, "tblStripStyle", "stripStyleUUID",
         {
             text("productionUUID"),
             text("title"),
             text("backgroundColor"),
             text("textColor"),
             integer("sortOrder"),
         }},
        {34, "tblStrip", "stripUUID",
         {
             text("productionUUID"),
             text("stripBoardUUID"),
             text("stripBoardDayUUID"),
             text("stripTypeUUID"),
             text("stripStyleUUID"),
             text("description"),
             integer("stripEighths"),
             integer("sortOrder"),
         }},
        {35, "tblStripScene", "stripSceneUUID",
         {
             text("stripUUID"),
             text("sceneUUID"),
             integer("sortOrder"),
         }},
        {36, "tblStripCharacter", "stripCharacterUUID",
         {
             text("stripUUID"),
             text("characterUUID"),
         }},
        {37, "tblBanner", "bannerUUID",
         {
             text("productionUUID"),
             text("stripBoardUUID"),
             text("title"),
             text("color"),
             integer("sortOrder"),
         }},
        {38, "tblBump", "bumpUUID",
         {
             text("productionUUID"),
             text("stripBoardUUID"),
             text("title"),
             text("description"),
             integer("sortOrder"),
         }},
        {39, "tblElement", "elementUUID",
         {
             text("productionUUID"),
             text("title"),
             text("departmentUUID"),
             text("elementOwnerUUID"),  // participant
             text("description"),
             text("linkedElementUUID"),
         }},
        {40, "tblElementDepartment", "elementDepartmentUUID",
         {
             text("elementUUID"),
             text("departmentUUID"),
         }},
        {41, "tblCharacterElementDepartment", "characterElementDepartmentUUID",
         {
             text("characterUUID"),
             text("elementUUID"),
             text("departmentUUID"),
         }},
        {42, "tblSceneLocationElementDepartment", "sceneLocationElementDepartmentUUID",
         {
             text("sceneLocationUUID"),
             text("elementUUID"),
             text("departmentUUID"),
         }},
        {43, "tblStripDepartment", "stripDepartmentUUID",
         {
             text("stripUUID"),
             text("departmentUUID"),
         }},
        {44, "tblStripDepartmentElement", "stripDepartmentElementUUID",
         {
             text("stripDepartmentUUID"),
             text("elementUUID"),
             text("characterUUID"),
             text("stripDepartmentElementOwnerUUID"),  // participant
             text("notes"),
         }},
        {45, "tblStripScriptPart", "stripScriptPartUUID",
         {
             text("stripUUID"),
             text("scriptPartUUID"),
             text("stripDepartmentElementUUID"),
         }},
        {46, "tblStripScriptPartSelection", "stripScriptPartSelectionUUID",
         {
             text("stripScriptPartUUID"),
             integer("rangeLocation"),
             integer("rangeLength"),
             text("selectedText"),
         }},
        {47, "tblElementScriptPart", "elementScriptPartUUID",
         {
             text("elementUUID"),
             text("scriptPartUUID"),
             integer("rangeLocation"),
             integer("rangeLength"),
             text("selectedText"),
         }},

        // Scheduling lists, kept so that the scheduling side of a file survives
        {48, "tblCostType", "costTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {49, "tblDispositionType", "dispositionTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {50, "tblExtraType", "extraTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {51, "tblSpecialEquipment", "specialEquipmentUUID",
         {
             text("productionUUID"),
             text("title"),
             text("description"),
             integer("sortOrder"),
         }},
        {52, "tblTransportationType", "transportationTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {53, "tblOnSiteItem", "onSiteItemUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {54, "tblShotLook", "shotLookUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {55, "tblCallSheetCrewColorCode", "callSheetCrewColorCodeUUID",
         {
             text("productionUUID"),
             text("departmentUUID"),
             text("title"),
             text("color"),
             integer("sortOrder"),
         }},
        {56, "tblNoteColorCode", "noteColorCodeUUID",
         {
             text("productionUUID"),
             text("title"),
             text("color"),
             integer("sortOrder"),
         }},
        {57, "tblDefaultNote", "defaultNoteUUID",
         {
             text("productionUUID"),
             integer("noteType"),
             text("title"),
             text("noteText"),
             integer("sortOrder"),
         }},
        {58, "tblDefaultAttachment", "defaultAttachmentUUID",
         {
             text("productionUUID"),
             text("attachmentUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {59, "tblProductionReport", "productionReportUUID",
         {
             text("productionUUID"),
             text("stripBoardDayUUID"),
             text("title"),
             integer("version"),
             text("reportDate"),
             text("notes"),
         }},
        {60, "tblReportPickup", "reportPickupUUID",
         {
             text("productionUUID"),
             text("stripBoardDayUUID"),
             text("sceneUUID"),
             text("description"),
             integer("sortOrder"),
         }},

        // Camera and take lookup lists
        {61, "tblCameraType", "cameraTypeUUID",
         {
             text("productionUUID"),
             text("title"),  // the camera's letter or name
             integer("sortOrder"),
             integer("lineStyle"),
             text("shareHeadingWithCameraTypeUUID"),
         }},
        {62, "tblCameraModeType", "cameraModeTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {63, "tblColorTemperatureType", "colorTemperatureTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {64, "tblFilmStockType", "filmStockTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {65, "tblForTStopType", "forTStopTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {66, "tblFrameRateType", "frameRateTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {67, "tblISOType", "iSOTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {68, "tblSelectType", "selectTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {69, "tblShotLookType", "shotLookTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
             integer("zone"),  // coverage band 1 to 5
         }},
        {70, "tblShutterAngleType", "shutterAngleTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {71, "tblTakeType", "takeTypeUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},

        // Shots, takes, cameras and clips
        {72, "tblShot", "shotUUID",
         {
             text("stripBoardDayUUID"),
             text("episodeUUID"),
             text("shotType"),  // "Regular" or "Wild Track"
             text("slates"),
             integer("shotOrder"),
             text("description"),
         }},
        {73, "tblSlate", "slateUUID",
         {
             text("shotUUID"),
             text("slate"),
         }},
        {74, "tblShotScene", "shotSceneUUID",
         {
             text("shotUUID"),
             text("sceneUUID"),
             integer("shotOrder"),
         }},
        {75, "tblTake", "takeUUID",
         {
             text("shotUUID"),
             integer("takeNumber"),
             text("takeTypeUUID"),
             text("startDateTime"),  // transport date-time; empty until first rolled
             text("takeNote"),
         }},
        {76, "tblCamera", "cameraUUID",
         {
             text("shotUUID"),
             text("cameraTypeUUID"),
             text("cameraRollUUID"),
             text("lineColor"),
             text("setupUUID"),  // groups cameras into one setup
         }},
        {77, "tblCameraSetting", "cameraSettingUUID",
         {
             text("cameraUUID"),
             text("lens"),
             text("filter"),
             text("forTStopTypeUUID"),
             text("iSOTypeUUID"),
             text("frameRateTypeUUID"),
             text("shutterAngleTypeUUID"),
             text("colorTemperatureTypeUUID"),
             text("cameraModeTypeUUID"),
             text("shotLookTypeUUID"),
             text("lensHeight"),
             text("tilt"),
             text("inclination"),
             text("interocular"),
             text("characterDistance"),
             text("gPS"),
             text("effectsNotes"),
             integer("vFXFlag"),
             text("vFXNotes"),
             text("shotDescription"),
             text("editorDescription"),
             integer("lastUsedInTake"),
         }},
        {78, "tblTakeCameraSetting", "takeCameraSettingUUID",
         {
             text("takeUUID"),
             text("cameraSettingUUID"),
         }},
        {79, "tblCameraRoll", "cameraRollUUID",
         {
             text("cameraTypeUUID"),
             text("rollNumber"),
             text("filmStockTypeUUID"),
             text("processingNotes"),
         }},
        {80, "tblClip", "clipUUID",
         {
             text("takeCameraSettingUUID"),
             text("cameraRollUUID"),
             text("clipNumber"),
             text("timecodeIn"),
             text("timecodeOut"),
             text("startDateTime"),  // "MM/dd/yyyy HH:mm:ss"
             text("endDateTime"),    // "MM/dd/yyyy HH:mm:ss"
             real("recordedTime"),   // seconds
             text("soundRoll"),
             integer("takeComplete"),
             text("clipStatus"),  // "Active", "Circle", "Hold", "Ignore"
             text("selectTypeUUID"),
             text("selectComments"),
             text("technicalComments"),
             text("comments"),
             integer("mOSFlag"),
             integer("tailSlate"),
         }},

        // Lined script: camera lines, dialogue changes and action notes
        {81, "tblCameraLine", "cameraLineUUID",
         {
             text("cameraUUID"),
             text("takeUUID"),  // empty for a line covering the whole shot
             integer("lineStyle"),
             text("shareHeadingWithCameraUUID"),
         }},
        {82, "tblCameraLinePart", "cameraLinePartUUID",
         {
             text("cameraLineUUID"),
             text("scriptPartUUIDStart"),
             real("scriptPartPercentage"),  // 0 to 1 from the top of the part
             integer("lineType"),
             integer("takeNumber"),
             text("linkScriptPartUUID"),
             real("linkAtX"),
             real("linkAtY"),
         }},
        {83, "tblDialogChange", "dialogChangeUUID",
         {
             text("scriptPartUUID"),
             text("shotUUID"),
             integer("dialogChangeType"),  // inserted, alternate or omitted dialogue
             text("changeText"),
             integer("includeOnLinedScriptFlag"),
             integer("rangeLocation"),
             integer("rangeLength"),
             text("selectedText"),
         }},
        {84, "tblDialogChangeTake", "dialogChangeTakeUUID",
         {
             text("dialogChangeUUID"),
             text("takeUUID"),
         }},
        {85, "tblActionNote", "actionNoteUUID",
         {
             text("scriptPartUUID"),
             text("shotUUID"),
             text("noteText"),
             integer("includeOnLinedScriptFlag"),
             integer("rangeLocation"),
             integer("rangeLength"),
             text("selectedText"),
         }},
        {86, "tblActionNoteTake", "actionNoteTakeUUID",
         {
             text("actionNoteUUID"),
             text("takeUUID"),
         }},

        // Notes and scratch pads. A note belongs to any record by entityUUID:
        // a character, an element, a strip department, a scratch pad ...
        {87, "tblNote", "noteUUID",
         {
             text("entityUUID"),
             text("departmentUUID"),
             integer("noteType"),
             text("noteText"),
             integer("privateFlag"),
             text("noteOwnerUUID"),  // participant
             text("noteColorCodeUUID"),
             text("creationDate"),
             integer("sortOrder"),
         }},
        {88, "tblScratchPad", "scratchPadUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},

        // Report catalogue, report groups and report layouts
        {89, "tblKestrixReport", "kestrixReportUUID",
         {
             text("productionUUID"),
             text("reportTitle"),
             text("userTitle"),
             integer("section"),  // 1 breakdown, 2 shoot day, 3 wrap, 4 production
             integer("sortOrder"),
             integer("reportType"),
             integer("allowLayoutForReportType"),
             text("kestrixReportStyleUUID"),  // the user layout chosen for it
         }},
        {90, "tblKestrixReportGroup", "kestrixReportGroupUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {91, "tblKestrixReportGroupReport", "kestrixReportGroupReportUUID",
         {
             text("kestrixReportGroupUUID"),
             text("kestrixReportUUID"),
             integer("sortOrder"),
         }},
        {92, "tblKestrixReportGroupParticipant", "kestrixReportGroupParticipantUUID",
         {
             text("kestrixReportGroupUUID"),
             text("participantUUID"),
         }},
        {93, "tblKestrixReportStyle", "kestrixReportStyleUUID",
         {
             text("productionUUID"),
             text("title"),
             integer("reportStyleType"),  // the report family of the layout
             real("width"),               // points
             text("masterKestrixReportStyleUUID"),
         }},
        {94, "tblKestrixReportStyleField", "kestrixReportStyleFieldUUID",
         {
             text("kestrixReportStyleUUID"),
             text("masterKestrixReportStyleFieldUUID"),
             integer("fieldType"),
             real("positionLeft"),
             real("positionTop"),
             real("width"),
             integer("textAlignment"),
         }},

        // Attachments and photos
        {95, "tblAttachment", "attachmentUUID",
         {
             text("entityUUID"),  // the record it belongs to
             text("description"),
             text("fileName"),  // the path it was taken from
             text("attachmentOwnerUUID"),  // participant who added it
             integer("privateFlag"),
             fileObject("fileObject"),
             thumbnail("thumbnail"),
         }},
        {96, "tblTakePhoto", "takePhotoUUID",
         {
             text("takeUUID"),
             text("attachmentUUID"),  // the picture itself
             text("fileName"),
             text("sceneUUID"),  // the scene it represents, when marked
             integer("representativeFlag"),
             integer("sortOrder"),
         }},

        // The files a report-group batch made, kept out of the change log:
        // their paths belong to one machine.
        {97, "tblProcessingReport", "processingReportUUID",
         {
             integer("reportType"),  // the catalogue report's number
             text("fullPath"),
             text("creationDate"),  // "yyyy-MM-dd HH:mm:ss", local time
             integer("selected"),   // attached to the group's e-mail
             integer("deleteAfterPreview"),
             text("participantID"),  // the recipient it was made for
         }},
    };
    // Function-local static: built once on first use (thread-safe since C++11) and alive until
    // program exit, so callers such as the RecordStore can keep the reference.
    return tables;
}

}  // namespace kestrix
