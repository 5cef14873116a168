/*
 * Carries out the clips command. It opens the production file read-only and turns the --day title
 * into a shoot day's UUID through ShootDayArgument. It then asks DayClipListing for the clips
 * logged on that day and prints each one as a JSON object inside an indented array on stdout. An
 * unknown or ambiguous day title ends the command through ShootDayArgument before anything is
 * printed.
 */
#include "ShotCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "shots/DayClipListing.h"

namespace kestrix::cli {

namespace {

// Copies each LoggedClip field under its own JSON key; takeNumber appears as "take", while
// displayTakeNumber keeps its own key.
QJsonObject describe(const LoggedClip& clip) {
    return QJsonObject{
        {QStringLiteral("slate"), clip.slate},
        {QStringLiteral("take"), clip.takeNumber},
        {QStringLiteral("displayTakeNumber"), clip.displayTakeNumber},
        {QStringLiteral("camera"), clip.camera},
        {QStringLiteral("clipNumber"), clip.clipNumber},
        {QStringLiteral("cameraRoll"), clip.cameraRoll},
        {QStringLiteral("soundRoll"), clip.soundRoll},
        {QStringLiteral("start"), clip.start},
        {QStringLiteral("end"), clip.end},
        {QStringLiteral("timecodeIn"), clip.timecodeIn},
        {QStringLiteral("timecodeOut"), clip.timecodeOut},
        {QStringLiteral("recordedTime"), clip.recordedTime},
        {QStringLiteral("status"), clip.status},
        {QStringLiteral("shotType"), clip.shotType},
        {QStringLiteral("interrupted"), clip.interrupted},
    };
}

}  // namespace

int clips(CliContext& context, const CliArguments& arguments) {
    // No --unit is read, so the day look-up covers all units.
    const QString title = arguments.requiredOption(QStringLiteral("day")).trimmed();
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    const DayClipListing listing(*document->currentProduction());
    QJsonArray list;
    // The listing is built before the day is resolved, so it exists even when the title turns out
    // to be unknown.
    for (const LoggedClip& clip : listing.clipsOfDay(ShootDayArgument::stripBoardDayUUID(*document->currentProduction(), title))) list.append(describe(clip));
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace kestrix::cli
