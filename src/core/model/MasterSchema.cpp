/*
 * Declares the master tables that MasterData creates and upgrades. Each entry gives a number, the
 * table name, its key column and then its columns. Every column gets a type and the SQL default
 * for rows that do not set it. NewProductionDefaults::copyMasterList depends on the names: it
 * finds "tblMasterX" for a production table "tblX" and maps each "masterYUUID" column to "yUUID".
 * It also drops rows whose vizirivuDavuroUserUUID belongs to another account. Tables without that
 * column (country, report group links, report style fields) are copied whichever account made
 * them.
 */
#include "model/ProductionSchema.h"

namespace kestrix {

namespace {

// Text columns default to the empty string, so a row inserted without a value reads "" rather than
// NULL.
ColumnDefinition text(const char* name) { return {name, ColumnType::Text, "''"}; }
// Integer flags, sort orders and type codes default to 0; NewProductionDefaults treats a zero
// zone, lineStyle or firstNumber as not set.
ColumnDefinition integer(const char* name) { return {name, ColumnType::Integer, "0"}; }
// Real columns default to 0.0.
ColumnDefinition real(const char* name) { return {name, ColumnType::Real, "0.0"}; }
// File objects default to NULL rather than an empty value, so a row without an archived object
// stores nothing there.
ColumnDefinition fileObject(const char* name) { return {name, ColumnType::FileObject, "NULL"}; }
// Thumbnails also default to NULL.
ColumnDefinition thumbnail(const char* name) { return {name, ColumnType::Thumbnail, "NULL"}; }

}  // namespace

// Master records belong to the signed-in account (vizirivuDavuroUserUUID)
// rather than to a production. A master item made from a production item
// keeps the production item's UUID, and a production item seeded from a
// master item keeps the master's, so the two copies can be matched by key.
// The master participant is the exception: its vizirivuDavuroUserUUID is the
// person's own account, as on a production participant.
const std::vector<TableDefinition>& masterTableDefinitions() {
    // Built once, on the first call, and shared by every later caller. Adding a column here makes
    // it appear in existing files the next time they are opened, because opening adds missing
    // tables and columns. Renaming a table or a "master…UUID" column breaks the name mapping in
    // copyMasterList.
    static const std::vector<TableDefinition> tables = {
        // Settings of the account (save-to-master choices, publish frequency, ...)
        {1, "tblMasterSetting", "masterSettingUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("settingKey"),
             text("settingValue"),
         }},

        // Saved participants and the country list of their addresses
        {2, "tblMasterCountry", "masterCountryUUID",
         {
             text("title"),
             text("countryCode"),
             integer("sortOrder"),
         }},
        {3, "tblMasterParticipant", "masterParticipantUUID",
         {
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
             text("headShotAttachmentUUID"),  // a master attachment
             integer("sidesSize"),
             text("nameForSignature"),
             text("signatureFontName"),
             real("signatureFontSize"),
         }},

        // Departments and their titles
        {4, "tblMasterDepartment", "masterDepartmentUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
             integer("includeInSceneBreakdownFlag"),
             integer("flag"),
             integer("callSheetTimeType"),
             integer("callSheetTimePlusMinus"),
             integer("defaultWrapTimeType"),
             integer("backOfCallSheetColumn"),
         }},
        {5, "tblMasterDepartmentParticipantTitle", "masterDepartmentParticipantTitleUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("masterDepartmentUUID"),
             text("title"),
             integer("sortOrder"),
             integer("kestrixIncludeInReportHeaderFlag"),
         }},

        // Saved actors
        {6, "tblMasterActor", "masterActorUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("firstName"),
             text("lastName"),
             integer("actorType"),  // 1 cast, 2 background
             text("phone"),
             text("emailAddress"),
             text("notes"),
         }},

        // Lookup lists that new productions are seeded from
        {7, "tblMasterCameraType", "masterCameraTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
             integer("lineStyle"),
             text("shareHeadingWithCameraTypeUUID"),
         }},
        {8, "tblMasterCameraModeType", "masterCameraModeTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {9, "tblMasterColorTemperatureType", "masterColorTemperatureTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {10, "tblMasterFilmStockType", "masterFilmStockTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {11, "tblMasterForTStopType", "masterForTStopTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {12, "tblMasterFrameRateType", "masterFrameRateTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {13, "tblMasterISOType", "masterISOTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {14, "tblMasterSelectType", "masterSelectTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {15, "tblMasterShotLookType", "masterShotLookTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
             integer("zone"),
         }},
        {16, "tblMasterShutterAngleType", "masterShutterAngleTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {17, "tblMasterTakeType", "masterTakeTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {18, "tblMasterCharacterType", "masterCharacterTypeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
             integer("firstNumber"),
             text("suffix"),
         }},
        {19, "tblMasterIntExt", "masterIntExtUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {20, "tblMasterDayNight", "masterDayNightUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {21, "tblMasterNoteColorCode", "masterNoteColorCodeUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             text("color"),
             integer("sortOrder"),
         }},

        // Report catalogue, report groups and report layouts
        {22, "tblMasterKestrixReport", "masterKestrixReportUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("reportTitle"),
             text("userTitle"),
             integer("section"),
             integer("sortOrder"),
             integer("reportType"),
             integer("allowLayoutForReportType"),
             text("masterKestrixReportStyleUUID"),
         }},
        {23, "tblMasterKestrixReportGroup", "masterKestrixReportGroupUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("sortOrder"),
         }},
        {24, "tblMasterKestrixReportGroupReport", "masterKestrixReportGroupReportUUID",
         {
             text("masterKestrixReportGroupUUID"),
             text("masterKestrixReportUUID"),
             integer("sortOrder"),
         }},
        {25, "tblMasterKestrixReportGroupParticipant", "masterKestrixReportGroupParticipantUUID",
         {
             text("masterKestrixReportGroupUUID"),
             text("masterParticipantUUID"),
         }},
        {26, "tblMasterKestrixReportStyle", "masterKestrixReportStyleUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("title"),
             integer("reportStyleType"),
             real("width"),  // points
             integer("userCount"),  // productions that copied it
         }},
        {27, "tblMasterKestrixReportStyleField", "masterKestrixReportStyleFieldUUID",
         {
             text("masterKestrixReportStyleUUID"),
             integer("fieldType"),
             real("positionLeft"),
             real("positionTop"),
             real("width"),
             integer("textAlignment"),
         }},

        // Page settings and file name of each report, as last chosen
        {28, "tblMasterReportSetting", "masterReportSettingUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("reportName"),
             text("fileName"),
             real("leftMargin"),  // inches
             real("rightMargin"),
             real("topMargin"),
             real("bottomMargin"),
             fileObject("printerSettings"),  // archived print settings
         }},

        // Saved attachments (head shots of saved participants, ...)
        {29, "tblMasterAttachment", "masterAttachmentUUID",
         {
             text("vizirivuDavuroUserUUID"),
             text("entityUUID"),
             text("description"),
             text("fileName"),
             text("attachmentOwnerUUID"),
             integer("privateFlag"),
             fileObject("fileObject"),
             thumbnail("thumbnail"),
         }},
    };
    // A reference to the function-local static, valid for the rest of the program.
    return tables;
}

}  // namespace kestrix
