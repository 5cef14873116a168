/*
 * Lists report layouts as JSON, either those of a production file or, with --master, those of a
 * master data file for the signed-in account. Each layout is printed with a number counted from 1
 * in list order, which is the number --style gives ReportArguments::layoutUUID. It is printed with
 * its UUID, title, family, width and fields. Production files are opened read-only with no
 * sign-in, whereas the master path needs sign-in and its file must exist and open.
 */
#include "ReportStyleCommands.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "app/Document.h"
#include "model/MasterData.h"
#include "reports/layouts/ReportLayoutStore.h"

namespace kestrix::cli {

namespace {

QJsonObject fieldJson(const ReportLayoutField& field) {
    return QJsonObject{
        {QStringLiteral("type"), field.fieldType},
        {QStringLiteral("left"), field.left},
        {QStringLiteral("top"), field.top},
        {QStringLiteral("width"), field.width},
        {QStringLiteral("alignment"), alignmentName(field.alignment)},
    };
}

QJsonArray layoutsJson(const QList<ReportLayout>& layouts) {
    QJsonArray list;
    // Numbers start at 1 and follow the order of the list passed in.
    int number = 0;
    for (const ReportLayout& layout : layouts) {
        QJsonArray fields;
        for (const ReportLayoutField& field : layout.fields) fields.append(fieldJson(field));
        list.append(QJsonObject{
            {QStringLiteral("number"), ++number},
            {QStringLiteral("uuid"), layout.uuid},
            {QStringLiteral("title"), layout.title},
            {QStringLiteral("family"),
             layout.family() == ReportFamily::ClipRows ? QStringLiteral("clip") : QStringLiteral("scene")},
            {QStringLiteral("width"), layout.width},
            {QStringLiteral("fields"), fields},
        });
    }
    return list;
}

void print(const QJsonArray& list) {
    QTextStream(stdout) << QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

}  // namespace

int reportStyles(CliContext& context, const CliArguments& arguments) {
    const QString path = arguments.positional(0, QStringLiteral("FILE"));
    // Any positional after FILE is a usage error.
    if (arguments.positional().size() > 1) throw UsageError(QStringLiteral("report-styles takes one FILE."));
    if (!arguments.has(QStringLiteral("master"))) {
        auto document = context.openDocument(path, Document::Access::Read);
        print(layoutsJson(ReportLayoutStore(*document->currentProduction()).layouts()));
        return 0;
    }
    context.ensureSignedIn();
    // The path is made absolute before the master data file is looked for.
    MasterData master(QFileInfo(path).absoluteFilePath());
    // A missing file and one that fails to open give the same message. It is written to stderr and
    // also carried by the CommandFailed thrown.
    if (!master.exists() || !master.open()) {
        const QString message = QStringLiteral("There is no master data file at “%1”.").arg(path);
        QTextStream(stderr) << message << Qt::endl;
        throw CommandFailed(message);
    }
    // The master layouts are read for the signed-in account, which is why sign-in comes first on
    // this path.
    print(layoutsJson(ReportLayoutStore(master, context.app().signedInAccountUUID()).layouts()));
    return 0;
}

}  // namespace kestrix::cli
