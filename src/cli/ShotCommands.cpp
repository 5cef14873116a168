#include "ShotCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"
#include "shots/DayClipListing.h"

namespace kestrix::cli {

namespace {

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

QString dayUUID(const DayClipListing& listing, const QString& title) {
    const QStringList found = listing.dayUUIDsWithTitle(title);
    QString problem;
    if (found.isEmpty()) problem = QStringLiteral("No shoot day is titled '%1'.").arg(title);
    else if (found.size() > 1) problem = QStringLiteral("Several shoot days are titled '%1'.").arg(title);
    if (problem.isEmpty()) return found.first();
    QTextStream(stderr) << problem << Qt::endl;
    throw CommandFailed(problem);
}

}  // namespace

int clips(CliContext& context, const CliArguments& arguments) {
    const QString title = arguments.requiredOption(QStringLiteral("day")).trimmed();
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")));
    const DayClipListing listing(*document->currentProduction());
    QJsonArray list;
    for (const LoggedClip& clip : listing.clipsOfDay(dayUUID(listing, title))) list.append(describe(clip));
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace kestrix::cli
