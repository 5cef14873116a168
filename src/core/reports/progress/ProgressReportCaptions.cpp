/*
 * Maps the progress reports' caption keys to their English display texts through one lookup table
 * built on first use. A caller passes a key such as "TODAY" and gets "Today". A key the table
 * lacks comes back unchanged, so a misspelt key shows on the page as itself rather than as an
 * empty cell.
 */
#include "reports/progress/ProgressReportCaptions.h"

#include <QHash>

namespace kestrix {

namespace {

// Returns the one shared table. As a function-local static it is built on the first call and
// reused by every later call, and C++ guarantees that this initialisation runs once even when
// several threads call at the same time.
const QHash<QString, QString>& table() {
    // Keys are upper case without spaces and are compared case-sensitively, so "today" finds
    // nothing. Two keys may share a text: "CAMROLLS" and "CAMERAROLLS" both give "Camera Rolls",
    // the first under the grid entries and the second under styles 2 and 3. The texts for "DATE"
    // and "PRINTED" carry their own colon, unlike the others.
    static const QHash<QString, QString> texts{
        // Grid and lists
        {QStringLiteral("TODAY"), QStringLiteral("Today")},
        {QStringLiteral("PREVIOUS"), QStringLiteral("Previous")},
        {QStringLiteral("TODATE"), QStringLiteral("To Date")},
        {QStringLiteral("SCRIPTED"), QStringLiteral("Scripted")},
        {QStringLiteral("ADDEDEIGHTHS"), QStringLiteral("(+) 1/8ths")},
        {QStringLiteral("CUTEIGHTHS"), QStringLiteral("(-) 1/8ths")},
        {QStringLiteral("CURRENT"), QStringLiteral("Current")},
        {QStringLiteral("REMAINING"), QStringLiteral("Remaining")},
        {QStringLiteral("PAGES"), QStringLiteral("Pages")},
        {QStringLiteral("PGS"), QStringLiteral("Pgs")},
        {QStringLiteral("SCENES"), QStringLiteral("Scenes")},
        {QStringLiteral("SCENE"), QStringLiteral("Scene")},
        {QStringLiteral("SETUPS"), QStringLiteral("Setups")},
        {QStringLiteral("ADDEDTODAY"), QStringLiteral("Scenes Added Today")},
        {QStringLiteral("CUTTODAY"), QStringLiteral("Scenes Cut Today")},
        {QStringLiteral("CAMROLLS"), QStringLiteral("Camera Rolls")},
        {QStringLiteral("SOUND"), QStringLiteral("Sound")},
        {QStringLiteral("RETAKES"), QStringLiteral("Retakes")},
        {QStringLiteral("ERT"), QStringLiteral("ERT")},
        {QStringLiteral("ART"), QStringLiteral("ART")},
        {QStringLiteral("WILDS"), QStringLiteral("Wilds")},
        {QStringLiteral("PROJECTEDRUNNINGTIME"), QStringLiteral("Projected Running Time")},
        {QStringLiteral("MIN"), QStringLiteral("min")},
        {QStringLiteral("RATIO"), QStringLiteral("Ratio")},
        {QStringLiteral("X"), QStringLiteral("x")},
        {QStringLiteral("ALTPROJECTEDRUNNINGTIME"), QStringLiteral("Alternative Projected Running Time")},
        {QStringLiteral("CREDITED"), QStringLiteral("Credited")},
        {QStringLiteral("TIME"), QStringLiteral("Time")},
        {QStringLiteral("SCENESFULLYCREDITED"), QStringLiteral("Scenes Fully Credited")},
        {QStringLiteral("PARTIALS"), QStringLiteral("Partials")},
        {QStringLiteral("WILDTRACKS"), QStringLiteral("Wild Tracks")},
        {QStringLiteral("WEATHER"), QStringLiteral("Weather")},
        {QStringLiteral("NOTES"), QStringLiteral("Notes")},
        // The day's times
        {QStringLiteral("CALL"), QStringLiteral("Call")},
        {QStringLiteral("FIRSTSHOT"), QStringLiteral("First Shot")},
        {QStringLiteral("FIRSTSHOTAFTERLUNCH"), QStringLiteral("1st Shot after Lunch")},
        {QStringLiteral("FIRSTSHOTAFTERDINNER"), QStringLiteral("1st Shot after Dinner")},
        {QStringLiteral("LUNCH"), QStringLiteral("Lunch")},
        {QStringLiteral("DINNER"), QStringLiteral("Dinner")},
        {QStringLiteral("OUT"), QStringLiteral("Out")},
        {QStringLiteral("IN"), QStringLiteral("In")},
        {QStringLiteral("WRAP"), QStringLiteral("Wrap")},
        {QStringLiteral("2NDWRAP"), QStringLiteral("2nd Wrap")},
        {QStringLiteral("CAMERA"), QStringLiteral("Camera")},
        {QStringLiteral("SCRIPT"), QStringLiteral("Script")},
        // Styles 2 and 3
        {QStringLiteral("LOCATIONSET"), QStringLiteral("Location / Set")},
        {QStringLiteral("COMPLETED"), QStringLiteral("Completed")},
        {QStringLiteral("PARTIALLYSHOT"), QStringLiteral("Partially Shot")},
        {QStringLiteral("ADDED"), QStringLiteral("Added")},
        {QStringLiteral("OMITTED"), QStringLiteral("Omitted")},
        {QStringLiteral("RESHOOT"), QStringLiteral("Reshoot")},
        {QStringLiteral("CAMERAROLLS"), QStringLiteral("Camera Rolls")},
        {QStringLiteral("SOUNDROLLS"), QStringLiteral("Sound Rolls")},
        {QStringLiteral("MINUTES"), QStringLiteral("Minutes")},
        {QStringLiteral("SCRIPTTOTAL"), QStringLiteral("Script Total")},
        {QStringLiteral("CURRENTTOTAL"), QStringLiteral("Current Total")},
        {QStringLiteral("SHOT"), QStringLiteral("Shot")},
        {QStringLiteral("PREVIOUSLY"), QStringLiteral("Previously")},
        {QStringLiteral("SHOTTODAY"), QStringLiteral("Shot Today")},
        {QStringLiteral("TOTALTODATE"), QStringLiteral("Total to Date")},
        {QStringLiteral("TOBESHOT"), QStringLiteral("To Be Shot")},
        {QStringLiteral("TOTAL"), QStringLiteral("Total")},
        {QStringLiteral("PROJECTED"), QStringLiteral("Projected")},
        {QStringLiteral("NA"), QStringLiteral("N/A")},
        {QStringLiteral("OVERTIMELABEL"), QStringLiteral("Overtime Today")},
        {QStringLiteral("OVERTIMEWEEK"), QStringLiteral("Overtime This Week")},
        // Titles and the header
        {QStringLiteral("DAILYPROGRESSREPORT"), QStringLiteral("DAILY PROGRESS REPORT")},
        {QStringLiteral("CUMULATIVEPROGRESSREPORT"), QStringLiteral("CUMULATIVE PROGRESS REPORT")},
        {QStringLiteral("WRAPPROGRESSREPORT"), QStringLiteral("WRAP PROGRESS REPORT")},
        {QStringLiteral("REVISED"), QStringLiteral("(REVISED)")},
        {QStringLiteral("ALLUNITS"), QStringLiteral("All Units")},
        {QStringLiteral("LASTDAYALLUNITS"), QStringLiteral("Last Day - All Units")},
        {QStringLiteral("DATE"), QStringLiteral("Date:")},
        {QStringLiteral("PRINTED"), QStringLiteral("Printed:")},
    };
    // Returned by reference, so callers read the table without copying it.
    return texts;
}

}  // namespace

// Looks up one caption. Example: text("ERT") gives "ERT", text("REVISED") gives "(REVISED)" and
// text("FOO") gives "FOO".
QString ProgressReportCaptions::text(const char* key) {
    // The key is read as Latin-1, which covers the plain ASCII keys of the table.
    const QString name = QString::fromLatin1(key);
    // Passing the name as the default makes a missing key fall back to its own text instead of an
    // empty string.
    return table().value(name, name);
}

}  // namespace kestrix
