/*
 * Maps the short uppercase caption keys of printed reports to their display texts through one
 * static lookup table built on first use. caption returns the key itself when the table has no
 * entry for it, so an unmapped key still prints, in its raw form.
 */
#include "reports/engine/ReportText.h"

#include <QHash>

namespace kestrix {

namespace {

const QHash<QString, QString>& table() {
    // Initialised once, on the first call; C++ makes that initialisation thread-safe. Keys are
    // matched exactly, case included. Several keys share one caption: FLT and FILTERABBR both
    // print Flt, and TS and TSTOPABBR both print Stop.
    static const QHash<QString, QString> captions = {
        // Editor's logs and the editor report
        {QStringLiteral("SCENE"), QStringLiteral("Scene")},
        {QStringLiteral("CLIP"), QStringLiteral("Clip")},
        {QStringLiteral("SCENENOTES"), QStringLiteral("Scene Notes")},
        {QStringLiteral("ADDEDSCENES"), QStringLiteral("Added Scenes")},
        {QStringLiteral("CUTSCENES"), QStringLiteral("Cut Scenes")},
        {QStringLiteral("WILDTRACKS"), QStringLiteral("Wild Tracks")},
        {QStringLiteral("SCENESOWED"), QStringLiteral("Scenes Owed")},
        {QStringLiteral("WISHLISTSCENES"), QStringLiteral("Wish List Scenes")},
        {QStringLiteral("DAYADDED"), QStringLiteral("Day Added")},
        {QStringLiteral("DAYSHOT"), QStringLiteral("Day Shot")},
        {QStringLiteral("DAYCUT"), QStringLiteral("Day Cut")},
        {QStringLiteral("DESCRIPTION"), QStringLiteral("Description")},
        // Camera data short keys
        {QStringLiteral("LENS"), QStringLiteral("Lens")},
        {QStringLiteral("LH"), QStringLiteral("LH")},
        {QStringLiteral("FLT"), QStringLiteral("Flt")},
        {QStringLiteral("FILTERABBR"), QStringLiteral("Flt")},
        {QStringLiteral("TS"), QStringLiteral("Stop")},
        {QStringLiteral("TSTOPABBR"), QStringLiteral("Stop")},
        {QStringLiteral("DISTANCESHORT"), QStringLiteral("Dist")},
        {QStringLiteral("FR"), QStringLiteral("FR")},
        {QStringLiteral("SA"), QStringLiteral("SA")},
        {QStringLiteral("CT"), QStringLiteral("CT")},
        {QStringLiteral("ISO"), QStringLiteral("ISO")},
        // Roll, timing and breakdown lists
        {QStringLiteral("CAMERAROLL"), QStringLiteral("Camera Roll")},
        {QStringLiteral("FILMSTOCK"), QStringLiteral("Film Stock")},
        {QStringLiteral("PROCESSING"), QStringLiteral("Processing")},
        {QStringLiteral("SOUNDROLL"), QStringLiteral("Sound Roll")},
        {QStringLiteral("ACTTOTALS"), QStringLiteral("Act Totals")},
        {QStringLiteral("TOTALS"), QStringLiteral("Totals")},
        {QStringLiteral("QUESTIONS"), QStringLiteral("Questions")},
        {QStringLiteral("CHARACTERS"), QStringLiteral("Characters")},
        // Scene rows
        {QStringLiteral("OMITTEDASOF"), QStringLiteral("Omitted as of")},
        {QStringLiteral("SUNDAYABBR"), QStringLiteral("Sun")},
        {QStringLiteral("MONDAYABBR"), QStringLiteral("Mon")},
        {QStringLiteral("TUESDAYABBR"), QStringLiteral("Tue")},
        {QStringLiteral("WEDNESDAYABBR"), QStringLiteral("Wed")},
        {QStringLiteral("THURSDAYABBR"), QStringLiteral("Thu")},
        {QStringLiteral("FRIDAYABBR"), QStringLiteral("Fri")},
        {QStringLiteral("SATURDAYABBR"), QStringLiteral("Sat")},
    };
    // Returned by reference, so each lookup reuses the one table rather than a copy.
    return captions;
}

}  // namespace

// value(key, key) is the fallback: TODAY has no entry in the table, so caption("TODAY") returns
// "TODAY".
QString ReportText::caption(const QString& key) { return table().value(key, key); }

}  // namespace kestrix
