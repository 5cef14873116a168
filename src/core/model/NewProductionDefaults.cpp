/*
 * Fills a newly made production with its starting records in one transaction. Lookup lists,
 * departments and titles are copied from the signed-in account's master lists when MasterData is
 * open and holds rows for that account; otherwise built-in lists are inserted. Later steps then
 * fill gaps whichever source was used: shot zones, camera line styles, character numbers, the
 * continuity department and script supervisor title, and the Regular and Pick Up take types. The
 * steps also add the main unit, first block and episode, script element layouts, the creating user
 * as owner, and default settings. Several steps read what earlier ones wrote, so their order
 * matters.
 */
#include "model/NewProductionDefaults.h"

#include <QHash>

#include "model/MasterData.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"

namespace kestrix {

namespace {

// A built-in department title and the participant titles inserted under it, in order.
struct DepartmentDefault {
    const char* title;
    QStringList titles;
};

// Shared with later steps that look these titles up again and must find what the built-in lists
// inserted.
const QString kContinuity = QStringLiteral("Continuity");
const QString kScriptSupervisor = QStringLiteral("Script Supervisor");
const QString kRegularTake = QStringLiteral("Regular");
const QString kPickUpTake = QStringLiteral("Pick Up");

// Used only when there is no master department list; departments and their titles get sort orders
// from 1 in this order.
std::vector<DepartmentDefault> departmentDefaults() {
    return {
        {"Production", {QStringLiteral("Producer"), QStringLiteral("Line Producer"),
                        QStringLiteral("Production Manager"), QStringLiteral("Production Coordinator")}},
        {"Direction", {QStringLiteral("Director"), QStringLiteral("1st Assistant Director"),
                       QStringLiteral("2nd Assistant Director")}},
        {"Continuity", {kScriptSupervisor, QStringLiteral("Continuity Assistant")}},
        {"Camera", {QStringLiteral("Director of Photography"), QStringLiteral("Camera Operator"),
                    QStringLiteral("1st Assistant Camera"), QStringLiteral("2nd Assistant Camera"),
                    QStringLiteral("Digital Imaging Technician")}},
        {"Sound", {QStringLiteral("Production Sound Mixer"), QStringLiteral("Boom Operator")}},
        {"Editorial", {QStringLiteral("Editor"), QStringLiteral("Assistant Editor")}},
        {"Art", {QStringLiteral("Production Designer"), QStringLiteral("Art Director"),
                 QStringLiteral("Props Master")}},
        {"Costume", {QStringLiteral("Costume Designer"), QStringLiteral("Costume Supervisor")}},
        {"Hair and Make-up", {QStringLiteral("Make-up Artist"), QStringLiteral("Hair Stylist")}},
        {"Grip and Electric", {QStringLiteral("Gaffer"), QStringLiteral("Key Grip")}},
        {"Visual Effects", {QStringLiteral("VFX Supervisor")}},
        {"Locations", {QStringLiteral("Location Manager")}},
    };
}

// One script element layout: indents in inches and blank lines before the element's text.
struct ScriptElementDefault {
    const char* type;
    double leftIndent;
    double rightIndent;
    int linesBefore;
};

// Indents in inches from the page's left edge, as screenplays are typed.
const ScriptElementDefault kScriptElements[] = {
    {"Scene Heading", 1.5, 7.5, 2}, {"Action", 1.5, 7.5, 1},     {"Character", 3.7, 7.5, 1},
    {"Parenthetical", 3.1, 5.4, 0}, {"Dialogue", 2.5, 6.0, 0},   {"Transition", 6.0, 7.5, 1},
    {"Shot", 1.5, 7.5, 1},          {"General", 1.5, 7.5, 0},
};

}  // namespace

// masterData may be null; every use checks it, and a null or closed MasterData means built-in
// lists only.
NewProductionDefaults::NewProductionDefaults(Production& production, MasterData* masterData)
    : production_(production), masterData_(masterData) {}

// Must run on an empty production: each step inserts without checking for existing rows, apart
// from the find-or-insert steps.
void NewProductionDefaults::addDefaultRecordsForNewProduction(const QString& vizirivuDavuroUserUUID) {
    // commit is reached only after every step has returned.
    Transaction transaction(production_.database());
    // Lowercased before any copy, because copyMasterList compares each master row's lowercased
    // account against this value.
    accountUUID_ = vizirivuDavuroUserUUID.toLower();
    addLookupLists();
    // Needs the shot looks and camera types that addLookupLists just added.
    addLiningDefaults();
    addCharacterTypeNumbers();
    addDepartmentsAndTitles();
    // Must precede addCreatingUser, which puts the user in the main unit recorded here.
    addUnitBlockAndEpisode();
    addScriptElements();
    // Runs after the lookup lists so that it finds the take types already present instead of
    // adding duplicates.
    addTakeTypeDefaults();
    addCreatingUser(vizirivuDavuroUserUUID);
    addDefaultSettings();
    transaction.commit();
}

// Each table takes the account's master list when there is one, or else these titles with sort
// orders from 1. tblFilmStockType has no built-in titles, so it stays empty without a master list.
void NewProductionDefaults::addLookupLists() {
    const std::pair<const char*, QStringList> lists[] = {
        {"tblIntExt", {QStringLiteral("INT."), QStringLiteral("EXT."), QStringLiteral("INT./EXT.")}},
        {"tblDayNight", {QStringLiteral("DAY"), QStringLiteral("NIGHT"), QStringLiteral("MORNING"),
                         QStringLiteral("EVENING"), QStringLiteral("DAWN"), QStringLiteral("DUSK"),
                         QStringLiteral("CONTINUOUS"), QStringLiteral("LATER")}},
        {"tblCameraType", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
        {"tblTakeType", {kRegularTake, kPickUpTake, QStringLiteral("Series"), QStringLiteral("Wild Track")}},
        {"tblSelectType", {QStringLiteral("Circled"), QStringLiteral("Alternate"), QStringLiteral("Best Performance"),
                           QStringLiteral("Best Camera"), QStringLiteral("Director's Favourite")}},
        {"tblCharacterType", {QStringLiteral("Principal"), QStringLiteral("Supporting"),
                              QStringLiteral("Day Player"), QStringLiteral("Background")}},
        {"tblFrameRateType", {QStringLiteral("23.976"), QStringLiteral("24"), QStringLiteral("25"),
                              QStringLiteral("29.97"), QStringLiteral("30"), QStringLiteral("48"),
                              QStringLiteral("50"), QStringLiteral("60")}},
        {"tblShutterAngleType", {QStringLiteral("45°"), QStringLiteral("90°"), QStringLiteral("144°"),
                                 QStringLiteral("172.8°"), QStringLiteral("180°"), QStringLiteral("360°")}},
        {"tblISOType", {QStringLiteral("400"), QStringLiteral("800"), QStringLiteral("1280"),
                        QStringLiteral("1600"), QStringLiteral("3200")}},
        {"tblColorTemperatureType", {QStringLiteral("3200K"), QStringLiteral("4300K"), QStringLiteral("5600K")}},
        {"tblCameraModeType", {QStringLiteral("Normal"), QStringLiteral("High Speed"), QStringLiteral("Anamorphic")}},
        {"tblShotLookType", {QStringLiteral("WS"), QStringLiteral("MS"), QStringLiteral("MCU"), QStringLiteral("CU"),
                             QStringLiteral("ECU"), QStringLiteral("OTS"), QStringLiteral("2-Shot"),
                             QStringLiteral("Insert")}},
        {"tblForTStopType", {QStringLiteral("T1.5"), QStringLiteral("T2"), QStringLiteral("T2.8"),
                             QStringLiteral("T4"), QStringLiteral("T5.6"), QStringLiteral("T8")}},
        {"tblFilmStockType", {}},
    };
    for (const auto& [table, titles] : lists) {
        const QString name = QString::fromLatin1(table);
        if (!copyMasterList(name)) addTitles(name, titles);
    }
}

// Sets defaults only where the value is still 0, so zones and line styles copied from the master
// lists stay as they are.
void NewProductionDefaults::addLiningDefaults() {
    // Wide shots on the left of the coverage, tight shots on the right.
    const QHash<QString, int> zones = {
        {QStringLiteral("WS"), 1},  {QStringLiteral("MS"), 2}, {QStringLiteral("2-SHOT"), 2},
        {QStringLiteral("OTS"), 3}, {QStringLiteral("MCU"), 3}, {QStringLiteral("CU"), 4},
        {QStringLiteral("ECU"), 5}, {QStringLiteral("INSERT"), 5},
    };
    for (Record look : production_.store().select(QStringLiteral("tblShotLookType"))) {
        // Titles are trimmed and uppercased before lookup: "2-Shot" becomes "2-SHOT" and gets zone
        // 2; an unknown title gets 0 and is skipped.
        const int zone = zones.value(look.text(QStringLiteral("title")).trimmed().toUpper(), 0);
        if (look.integer(QStringLiteral("zone")) != 0 || zone == 0) continue;
        look.setValue(QStringLiteral("zone"), zone);
        production_.save(look);
    }
    for (Record type : production_.store().select(QStringLiteral("tblCameraType"))) {
        // Every camera type still at lineStyle 0 gets style 1.
        if (type.integer(QStringLiteral("lineStyle")) != 0) continue;
        type.setValue(QStringLiteral("lineStyle"), 1);
        production_.save(type);
    }
}

// The default character types number their characters from 1, 50, 100 and
// 500; types copied from the master data keep their own numbers.
void NewProductionDefaults::addCharacterTypeNumbers() {
    const std::pair<QString, int> starts[] = {{QStringLiteral("Principal"), 1},
                                              {QStringLiteral("Supporting"), 50},
                                              {QStringLiteral("Day Player"), 100},
                                              {QStringLiteral("Background"), 500}};
    // The match on title is exact and case-sensitive, so a renamed type such as "principal" keeps
    // firstNumber 0.
    for (Record& type : production_.store().select(QStringLiteral("tblCharacterType"))) {
        if (type.integer(QStringLiteral("firstNumber")) != 0) continue;
        for (const auto& [title, first] : starts) {
            if (type.text(QStringLiteral("title")) != title) continue;
            type.setValue(QStringLiteral("firstNumber"), first);
            production_.save(type);
        }
    }
}

void NewProductionDefaults::addDepartmentsAndTitles() {
    const QString departments = QStringLiteral("tblDepartment");
    const QString titles = QStringLiteral("tblDepartmentParticipantTitle");
    // Department titles are copied only along with master departments. Copied departments keep
    // their master UUIDs, and the titles' masterDepartmentUUID becomes departmentUUID, so the
    // links still hold.
    if (!copyMasterList(departments)) {
        int order = 0;
        for (const auto& department : departmentDefaults()) {
            // Returns the new department's UUID, used as the parent of its titles.
            const QString uuid = insertTitled(departments, QString::fromLatin1(department.title), ++order);
            int titleOrder = 0;
            for (const QString& title : department.titles) {
                Record record = production_.newRecord(titles);
                record.setValue(QStringLiteral("departmentUUID"), uuid);
                record.setValue(QStringLiteral("title"), title);
                record.setValue(QStringLiteral("sortOrder"), ++titleOrder);
                production_.insert(record);
            }
        }
    } else {
        copyMasterList(titles);
    }
    // The continuity department and the script supervisor title must exist
    // whatever the master lists hold: the creating user gets them.
    QString continuity = findByTitle(departments, kContinuity);
    // Sort order 999 puts a department added here after the built-in and copied ones.
    if (continuity.isEmpty()) continuity = insertTitled(departments, kContinuity, 999);
    QString supervisor;
    // Case-insensitive match on the title; if several titles match, the last one selected wins.
    for (const Record& title : production_.store().select(titles, QStringLiteral("departmentUUID=?"), {continuity}))
        if (title.text(QStringLiteral("title")).compare(kScriptSupervisor, Qt::CaseInsensitive) == 0)
            supervisor = title.uuid();
    if (supervisor.isEmpty()) {
        Record record = production_.newRecord(titles);
        record.setValue(QStringLiteral("departmentUUID"), continuity);
        record.setValue(QStringLiteral("title"), kScriptSupervisor);
        production_.insert(record);
        supervisor = record.uuid();
    }
    // Setting values are stored as text: the department and title UUIDs.
    production_.setSettingValue(continuity, QString::fromLatin1(keys::ContinuityDepartmentUUID));
    production_.setSettingValue(supervisor, QString::fromLatin1(keys::ScriptSupervisorTitleUUID));
}

// Creates the main unit first because the block and the episode both reference its UUID.
void NewProductionDefaults::addUnitBlockAndEpisode() {
    Record unit = production_.newRecord(QStringLiteral("tblUnit"));
    unit.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    unit.setValue(QStringLiteral("title"), QStringLiteral("Main Unit"));
    unit.setValue(QStringLiteral("sortOrder"), 1);
    unit.setValue(QStringLiteral("mainUnitFlag"), 1);
    production_.insert(unit);
    // The production record keeps the main unit's UUID; addCreatingUser reads it back through
    // mainUnitUUID().
    production_.record().setValue(QStringLiteral("mainUnitUUID"), unit.uuid());
    production_.save();

    Record block = production_.newRecord(QStringLiteral("tblStripBoard"));
    block.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    block.setValue(QStringLiteral("unitUUID"), unit.uuid());
    block.setValue(QStringLiteral("title"), QStringLiteral("Block 1"));
    block.setValue(QStringLiteral("activeFlag"), 1);
    block.setValue(QStringLiteral("sortOrder"), 1);
    production_.insert(block);

    Record episode = production_.newRecord(QStringLiteral("tblEpisode"));
    episode.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    episode.setValue(QStringLiteral("episodeNumber"), QStringLiteral("1"));
    episode.setValue(QStringLiteral("unitUUID"), unit.uuid());
    episode.setValue(QStringLiteral("sortOrder"), 1);
    episode.setValue(QStringLiteral("showUnscheduledStripsFlag"), 1);
    production_.insert(episode);
}

// One row per kScriptElements entry, with sort orders from 1 in array order.
void NewProductionDefaults::addScriptElements() {
    int order = 0;
    for (const auto& element : kScriptElements) {
        Record record = production_.newRecord(QStringLiteral("tblScriptElement"));
        record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
        record.setValue(QStringLiteral("elementType"), QString::fromLatin1(element.type));
        record.setValue(QStringLiteral("leftIndent"), element.leftIndent);
        record.setValue(QStringLiteral("rightIndent"), element.rightIndent);
        record.setValue(QStringLiteral("linesBeforeText"), element.linesBefore);
        record.setValue(QStringLiteral("sortOrder"), ++order);
        production_.insert(record);
    }
}

void NewProductionDefaults::addTakeTypeDefaults() {
    const QString takeTypes = QStringLiteral("tblTakeType");
    // findByTitle ignores case and deleted rows, so an existing "regular" is reused; sort order 0
    // or 1 only when a take type is inserted here.
    QString regular = findByTitle(takeTypes, kRegularTake);
    if (regular.isEmpty()) regular = insertTitled(takeTypes, kRegularTake, 0);
    QString pickUp = findByTitle(takeTypes, kPickUpTake);
    if (pickUp.isEmpty()) pickUp = insertTitled(takeTypes, kPickUpTake, 1);
    // The Pick Up UUID is kept both on the production record and as a setting.
    production_.record().setValue(QString::fromLatin1(keys::DefaultTakeTypeUUID), regular);
    production_.record().setValue(QString::fromLatin1(keys::DefaultPickUpTakeTypeUUID), pickUp);
    production_.save();
    production_.setSettingValue(pickUp, QStringLiteral("KESTRIXPickupTakeTypeUUID"));
}

// The participant is owner and creator. Name and email come from the account's master participant
// when there is one, and stay at the column defaults otherwise.
void NewProductionDefaults::addCreatingUser(const QString& vizirivuDavuroUserUUID) {
    Record participant = production_.newRecord(QStringLiteral("tblParticipant"));
    participant.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    participant.setValue(QStringLiteral("vizirivuDavuroUserUUID"), vizirivuDavuroUserUUID.toLower());
    participant.setValue(QStringLiteral("fileOwnerFlag"), 1);
    participant.setValue(QStringLiteral("fileCreatorFlag"), 1);
    if (masterData_) {
        if (const auto master = masterData_->getMasterParticipantForVizirivuDavuroUserUUID(vizirivuDavuroUserUUID)) {
            participant.setValue(QStringLiteral("firstName"), master->text(QStringLiteral("firstName")));
            participant.setValue(QStringLiteral("lastName"), master->text(QStringLiteral("lastName")));
            participant.setValue(QStringLiteral("emailAddress"), master->text(QStringLiteral("emailAddress")));
        }
    }
    production_.insert(participant);

    // Links the participant to the main unit set by addUnitBlockAndEpisode.
    Record membership = production_.newRecord(QStringLiteral("tblUnitParticipant"));
    membership.setValue(QStringLiteral("unitUUID"), production_.mainUnitUUID());
    membership.setValue(QStringLiteral("participantUUID"), participant.uuid());
    production_.insert(membership);
}

// Each pair is key, then value; setSettingValue takes the value first.
void NewProductionDefaults::addDefaultSettings() {
    const std::pair<const char*, const char*> settings[] = {
        {keys::SlateNumberingMethod, "1"},     {keys::PaperSize, "LETTER"},
        {keys::ProgressReportStyle, "1"},      {keys::NumberDialogueFlag, "0"},
        {keys::DefaultTakeAsCompleteFlag, "1"}, {keys::LongFormShowTimesFlag, "1"},
        {keys::ShortFormShowTimesFlag, "1"},   {keys::ShowSceneNumbersOnReportsFlag, "1"},
    };
    for (const auto& [key, value] : settings)
        production_.setSettingValue(QString::fromLatin1(value), QString::fromLatin1(key));
}

// Returns true only when at least one row was copied; false makes the caller fall back to built-in
// defaults.
bool NewProductionDefaults::copyMasterList(const QString& productionTable) {
    if (!masterData_ || !masterData_->isOpen()) return false;
    // Drops the three-letter prefix: "tblDepartment" becomes "tblMasterDepartment".
    const QString masterTable = QStringLiteral("tblMaster") + productionTable.mid(3);
    QList<Record> rows;
    try {
        // A missing master table surfaces as an exception from the store and is treated as no
        // list.
        rows = masterData_->list(masterTable);
    } catch (const std::exception&) {
        return false;  // no such master list
    }
    // The master data may hold other accounts' lists: only the account's own seed.
    const QString account = QStringLiteral("vizirivuDavuroUserUUID");
    // Rows of a table with no account column are kept whoever made them.
    rows.removeIf([&](const Record& master) {
        return master.hasColumn(account) && master.text(account).toLower() != accountUUID_;
    });
    if (rows.isEmpty()) return false;
    for (const Record& master : rows) {
        Record record = production_.newRecord(productionTable);
        // The master UUID is kept, so both copies can be matched by key; insert is told not to
        // generate a new ID.
        record.setUuid(master.uuid());
        // Skips the first column and copies only columns that the production table also has.
        for (const QString& column : master.columnNames().mid(1)) {
            // "masterDepartmentUUID" in the master list is "departmentUUID" here.
            QString name = column;
            // "masterDepartmentUUID" becomes "departmentUUID"; a column named just "master" is
            // left alone by the length check.
            if (name.startsWith(QStringLiteral("master")) && name.size() > 6) {
                name = name.mid(6);
                name[0] = name[0].toLower();
            }
            // DeletedFlag is not copied; the master rows here were already limited to undeleted
            // ones.
            if (record.hasColumn(name) && name != QStringLiteral("DeletedFlag")) record.setValue(name, master.value(column));
        }
        // Overwrites any copied value so the row belongs to this production.
        if (record.hasColumn(QStringLiteral("productionUUID")))
            record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
        production_.store().insert(record, false);
    }
    return true;
}

// Sort orders run from 1 in list order; an empty list inserts nothing.
void NewProductionDefaults::addTitles(const QString& table, const QStringList& titles) {
    int order = 0;
    for (const QString& title : titles) insertTitled(table, title, ++order);
}

// Returns the new row's UUID. productionUUID is set only in tables that have that column.
QString NewProductionDefaults::insertTitled(const QString& table, const QString& title, int sortOrder) {
    Record record = production_.newRecord(table);
    if (record.hasColumn(QStringLiteral("productionUUID")))
        record.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    record.setValue(QStringLiteral("title"), title);
    record.setValue(QStringLiteral("sortOrder"), sortOrder);
    production_.insert(record);
    return record.uuid();
}

// Case-insensitive and ignores deleted rows; returns "" when nothing matches, or the first match
// when several do.
QString NewProductionDefaults::findByTitle(const QString& table, const QString& title) const {
    const QList<Record> found =
        production_.store().select(table, QStringLiteral("lower(title)=lower(?) AND DeletedFlag = 0"), {title});
    return found.isEmpty() ? QString() : found.first().uuid();
}

}  // namespace kestrix
