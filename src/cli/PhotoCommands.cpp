/*
 * Implements the "photo add" and "photos" commands, which attach a picture to one take of a shoot
 * day and list a day's take photos as JSON. Both turn --day into a strip board day through
 * ShootDayArgument and walk the day's setups through the helpers here: regular shots first, then
 * wild tracks, and each shot's takes by number. "photo add" signs in and opens the file with the
 * default access, while "photos" opens it for reading only. Lookups that find nothing end the
 * command through fail with a message.
 */
#include "PhotoCommands.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ShootDayArgument.h"
#include "app/Document.h"
#include "model/Production.h"
#include "photos/TakePhotoStore.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

// The day's setups as one list, its regular shots followed by its wild tracks.
QList<Record> shotsOfDay(Production& production, const QString& dayUUID) {
    const ShotQueries queries(production);
    return queries.shotsOfDay(dayUUID, shotkinds::kRegular) + queries.shotsOfDay(dayUUID, shotkinds::kWildTrack);
}

// Live takes of one shot, in take-number order, with rowid breaking ties between takes that share
// a number.
QList<Record> takesOfShot(Production& production, const QString& shotUUID) {
    return production.store().select(QStringLiteral("tblTake"), QStringLiteral("shotUUID = ? AND DeletedFlag = 0"),
                                     {shotUUID}, QStringLiteral("takeNumber, rowid"));
}

// The slate is trimmed and matched case-insensitively against each setup's "slates" text, so " 12a
// " finds a setup whose slates read "12A". The first matching setup decides: if it has no take
// with that number, the command fails there, without looking at any later setup with the same
// slate.
QString takeUUID(Production& production, const QString& dayUUID, const QString& slate, int takeNumber) {
    for (const Record& shot : shotsOfDay(production, dayUUID)) {
        if (shot.text(QStringLiteral("slates")).compare(slate.trimmed(), Qt::CaseInsensitive) != 0) continue;
        for (const Record& take : takesOfShot(production, shot.uuid()))
            if (take.integer(QStringLiteral("takeNumber")) == takeNumber) return take.uuid();
        fail(QStringLiteral("Setup %1 has no take %2.").arg(slate).arg(takeNumber));
    }
    fail(QStringLiteral("There is no setup %1 on that day.").arg(slate));
}

}  // namespace

// The first word must be "add"; anything else is a usage mistake. Sign-in is required before the
// file is opened.
int photo(CliContext& context, const CliArguments& arguments) {
    if (arguments.positional(0, QStringLiteral("add")) != QLatin1String("add")) throw UsageError(QStringLiteral("photo takes add."));
    context.ensureSignedIn();
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")));
    Production& production = *document->currentProduction();
    const QString day = ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")));
    const QString take = takeUUID(production, day, arguments.requiredOption(QStringLiteral("slate")),
                                  arguments.integer(QStringLiteral("take")));
    // --representative is passed as a flag, true only when the option is present. On success the
    // store's value is printed on a line of its own.
    const AttachmentOutcome outcome = TakePhotoStore(production).addPhoto(
        take, arguments.requiredOption(QStringLiteral("file")), arguments.has(QStringLiteral("representative")));
    if (!outcome.done) fail(outcome.message);
    QTextStream(stdout) << outcome.value << Qt::endl;
    return 0;
}

// The JSON array follows the walk order: setup, then take, then each take's photos. A day without
// photos prints an empty array.
int photos(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    const QString day = ShootDayArgument::stripBoardDayUUID(production, arguments.requiredOption(QStringLiteral("day")));
    const TakePhotoStore store(production);
    QJsonArray list;
    for (const Record& shot : shotsOfDay(production, day))
        for (const Record& take : takesOfShot(production, shot.uuid()))
            for (const TakePhoto& photo : store.photosOfTake(take.uuid()))
                list.append(QJsonObject{
                    {QStringLiteral("uuid"), photo.uuid},
                    {QStringLiteral("slate"), shot.text(QStringLiteral("slates"))},
                    {QStringLiteral("take"), take.integer(QStringLiteral("takeNumber"))},
                    {QStringLiteral("fileName"), photo.fileName},
                    {QStringLiteral("representative"), photo.representative},
                    {QStringLiteral("attachmentUUID"), photo.attachmentUUID},
                });
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
    return 0;
}

}  // namespace kestrix::cli
