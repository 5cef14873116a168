/*
 * Declares the string keys under which production settings, master-data settings and user defaults
 * are stored and read back. Each key is an inline constexpr char array, so every translation unit
 * shares one definition and can pass it wherever a C string is accepted. The literals use
 * different prefixes (KESTRIX, KX, TQB or none), and the stored values are keyed by the literal
 * text, not by the symbol. Editing a literal therefore leaves values saved under the old text
 * unreachable. Keys containing %1 are templates that need an argument substituted before use.
 */
#pragma once

// Keys of production settings, master-data settings and user defaults. Their
// string values are the symbols' own names.
namespace kestrix::keys {

// Production options
inline constexpr char ShowShotLookOnCameraLinesFlag[] = "KESTRIXShowShotLookOnCameraLinesFlag";
inline constexpr char CamerasShareSlateHeadingFlag[] = "KESTRIXCamerasShareSlateHeadingFlag";
inline constexpr char ShowCameraBodyOnCameraLinesFlag[] = "KESTRIXShowCameraBodyOnCameraLinesFlag";
inline constexpr char ShowActionNotesOnLinedScriptFlag[] = "KESTRIXShowActionNotesOnLinedScriptFlag";
inline constexpr char ShowDialogueChangesOnLinedScriptFlag[] = "KESTRIXShowDialogueChangesOnLinedScriptFlag";
inline constexpr char SubstituteEntireSpeechFlag[] = "KESTRIXSubstituteEntireSpeechFlag";
inline constexpr char HideClipNumbers[] = "KESTRIXHideClipNumbers";
inline constexpr char UseStopWatchForTakeTimeFlag[] = "KESTRIXUseStopWatchForTakeTimeFlag";
inline constexpr char UseEditorDescriptionFlag[] = "KESTRIXUseEditorDescriptionFlag";
inline constexpr char ShowSceneNumbersOnReportsFlag[] = "KESTRIXShowSceneNumbersOnReportsFlag";
inline constexpr char ShowShootDayOnReportsFlag[] = "KESTRIXShowShootDayOnReportsFlag";
inline constexpr char IncludeUnitProgressReportsFlag[] = "KESTRIXIncludeUnitProgressReportsFlag";
inline constexpr char ShowCharacterNumberOnBreakdownFlag[] = "KESTRIXShowCharacterNumberOnBreakdownFlag";
inline constexpr char IncludeCharacterListWithBreakdownFlag[] = "KESTRIXIncludeCharacterListWithBreakdownFlag";
inline constexpr char ClickAndFlickEnabledFlag[] = "KESTRIXClickAndFlickEnabledFlag";
inline constexpr char DefaultTakeAsCompleteFlag[] = "KESTRIXDefaultTakeAsCompleteFlag";
// New Shot keeps the previous setup's cameras with its scenes; absent means on
inline constexpr char NewShotKeepsCamerasFlag[] = "KESTRIXNewShotKeepsCamerasFlag";
inline constexpr char LongFormShowTimesFlag[] = "KESTRIXLongFormShowTimesFlag";
inline constexpr char ShortFormShowTimesFlag[] = "KESTRIXShortFormShowTimesFlag";
inline constexpr char NumberDialogueFlag[] = "KESTRIXNumberDialogueFlag";
inline constexpr char AverageLinesPerPage[] = "KESTRIXAverageLinesPerPage";
inline constexpr char ProgressReportStyle[] = "KESTRIXProgressReportStyle";
inline constexpr char IncludePartialsInDailyProgressReport[] = "KESTRIXIncludePartialsInDailyProgressReport";
inline constexpr char SlateNumberingMethod[] = "KESTRIXSlateNumberingMethod";
// The sound roll the shot window's next take records on
inline constexpr char LastSoundRoll[] = "KESTRIXLastSoundRoll";
// This group switches to the KX prefix. Files and defaults already hold values under exactly this
// text.
inline constexpr char PaperSize[] = "KXPaperSize";
inline constexpr char ScriptLayout[] = "KXScriptLayout";
inline constexpr char CoverageIncludeAllPhotosFlag[] = "KESTRIXCoverageIncludeAllPhotosFlag";
inline constexpr char EditorLogCircleOnlyFlag[] = "KESTRIXEditorLogCircleOnlyFlag";
inline constexpr char EditorLogRedCircleOnlyFlag[] = "KESTRIXEditorLogRedCircleOnlyFlag";
inline constexpr char TimeCodeCircleOnlyFlag[] = "KESTRIXTimeCodeCircleOnlyFlag";
inline constexpr char TimeCodePhotoCircleOnlyFlag[] = "KESTRIXTimeCodePhotoCircleOnlyFlag";
inline constexpr char VideoAlwaysOnTopFlag[] = "KESTRIXVideoAlwaysOnTopFlag";

// Production defaults named by the new-production records
inline constexpr char ContinuityDepartmentUUID[] = "KXContinuityDepartmentUUID";
inline constexpr char ScriptSupervisorTitleUUID[] = "KXScriptSupervisorTitleUUID";
// This key and the next have no prefix and start with a lower-case letter, so they are stored in
// that exact case.
inline constexpr char DefaultTakeTypeUUID[] = "defaultTakeTypeUUID";
inline constexpr char DefaultPickUpTakeTypeUUID[] = "defaultPickUpTakeTypeUUID";

// Master-data settings
inline constexpr char PublishFrequency[] = "KXPublishFrequency";
inline constexpr char CheckForUpdatesOnOpeningFile[] = "KXCheckForUpdatesOnOpeningFile";

// User defaults
inline constexpr char VizirivuDavuroUserUUID[] = "KXVizirivuDavuroUserUUID";
inline constexpr char TempVizirivuDavuroUserUUID[] = "KXTempVizirivuDavuroUserUUID";
inline constexpr char VizirivuDavuroUserName[] = "KXVizirivuDavuroUserName";
inline constexpr char VizirivuDavuroDeviceID[] = "KXVizirivuDavuroDeviceID";
inline constexpr char LocalVizirivuDavuroUserUUID[] = "KXLocalVizirivuDavuroUserUUID";
inline constexpr char LastSavePath[] = "KXLastSavePath";
inline constexpr char SceneTotalsSelectedTab[] = "KESTRIXSceneTotalsSelectedTab";
// A template: %1 must be filled in (for example with QString::arg) to give one key per value. Used
// unfilled, it names a single key that literally contains "%1".
inline constexpr char LastSelectedEpisodeFormat[] = "KXLastSelectedEpisode%1";
// The singular TQB key is a plain key, separate from the %1 plural template below.
inline constexpr char PickListFileLocation[] = "TQBPickListFileLocation";
// Like the episode key, this needs %1 filled in, so each substituted value has its own stored
// location.
inline constexpr char PickListsFileLocationFormat[] = "KXPickListsFileLocation%1";
// This key and UserName keep the TQB prefix, so stored values are read back under that text.
inline constexpr char AutoSaveInterval[] = "TQBAutoSaveInterval";
inline constexpr char UserName[] = "TQBUserName";
inline constexpr char UserFirstName[] = "UserFirstName";
inline constexpr char UserLastName[] = "UserLastName";
inline constexpr char UserEmailAddress[] = "UserEmailAddress";
// The stored key is all upper case with its letters exactly as shown. Any change in spelling reads
// a different entry.
inline constexpr char AccountMessageDisplayed[] = "ACCOUNTMESSGAEDISPLAYED";
inline constexpr char LastAcceptedInvitationsUTCUpdate[] = "KXLastAcceptedInvitationsUTCUpdate";
inline constexpr char LastScriptImportLocation[] = "LastScriptImportLocation";
// The program that takes e-mails to the desktop mail client (xdg-email when unset)
inline constexpr char MailCommand[] = "KXMailCommand";

}  // namespace kestrix::keys
