/*
 * Runs three command-line commands on the attachments of one scene: attach adds a file,
 * attachments prints the scene's attachments as a JSON array, and attachment save writes one
 * attachment to a path. Each command opens the document named by a positional argument and works
 * through an AttachmentStore on its current production. The scene is chosen by its number within
 * the episode the arguments name. A failed outcome goes to fail with its message, and a successful
 * one prints its value on standard output.
 */
#include "AttachmentCommands.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "EpisodeArgument.h"
#include "app/Document.h"
#include "attachments/AttachmentStore.h"
#include "model/Production.h"
#include "shots/ShotQueries.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {


// The number is trimmed and upper-cased for the lookup, so "12a " finds scene 12A, while the error
// message shows the trimmed number as typed.
QString sceneUUID(Document& document, const CliArguments& arguments) {
    const QString number = arguments.requiredOption(QStringLiteral("scene")).trimmed();
    const std::optional<Record> scene = ShotQueries(*document.currentProduction())
                                            .currentSceneForNumber(EpisodeArgument::episodeUUID(document, arguments), number.toUpper());
    if (!scene) fail(QStringLiteral("There is no scene %1.").arg(number));
    return scene->uuid();
}

// A null image gives an empty string, which the listing turns into a JSON null; any other image is
// encoded as PNG and then as base64 text.
QString thumbnailText(const QImage& thumbnail) {
    if (thumbnail.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

}  // namespace

// Adding needs a signed-in account, and the document opens with default access, while the two
// reading commands open it with Read access and skip the sign-in check.
int attach(CliContext& context, const CliArguments& arguments) {
    context.ensureSignedIn();
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")));
    const QString scene = sceneUUID(*document, arguments);
    const AttachmentOutcome outcome =
        AttachmentStore(*document->currentProduction())
            .addFile(scene, arguments.requiredOption(QStringLiteral("file")), arguments.option(QStringLiteral("description")),
                     arguments.has(QStringLiteral("private")));
    if (!outcome.done) fail(outcome.message);
    QTextStream(stdout) << outcome.value << Qt::endl;
    return 0;
}

int attachments(CliContext& context, const CliArguments& arguments) {
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    const AttachmentStore store(*document->currentProduction());
    QJsonArray list;
    for (const AttachmentListing& item : store.list(sceneUUID(*document, arguments))) {
        // The thumbnail is only fetched when the listing reports one, and an empty encoding is
        // written as null rather than "".
        const QString thumbnail = item.hasThumbnail ? thumbnailText(store.thumbnail(item.uuid)) : QString();
        list.append(QJsonObject{
            {QStringLiteral("uuid"), item.uuid},
            {QStringLiteral("description"), item.description},
            {QStringLiteral("fileName"), item.fileName},
            {QStringLiteral("size"), item.size},
            {QStringLiteral("mimeType"), item.mimeType},
            {QStringLiteral("private"), item.privateFlag},
            {QStringLiteral("thumbnail"), thumbnail.isEmpty() ? QJsonValue() : QJsonValue(thumbnail)},
        });
    }
    // A scene without attachments prints an empty array.
    QTextStream(stdout) << QJsonDocument(list).toJson(QJsonDocument::Indented);
    return 0;
}

int attachment(CliContext& context, const CliArguments& arguments) {
    // The first positional word must be save; any other word raises UsageError before the document
    // is opened.
    if (arguments.positional(0, QStringLiteral("save")) != QLatin1String("save"))
        throw UsageError(QStringLiteral("attachment takes save."));
    auto document = context.openDocument(arguments.positional(1, QStringLiteral("FILE")), Document::Access::Read);
    // The UUID is trimmed and lower-cased before the lookup, so a pasted upper-case UUID still
    // matches.
    const AttachmentOutcome outcome = AttachmentStore(*document->currentProduction())
                                          .saveTo(arguments.requiredOption(QStringLiteral("uuid")).trimmed().toLower(),
                                                  arguments.requiredOption(QStringLiteral("to")));
    if (!outcome.done) fail(outcome.message);
    QTextStream(stdout) << outcome.value << Qt::endl;
    return 0;
}

}  // namespace kestrix::cli
