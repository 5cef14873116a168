/*
 * Creates a new demo production at FILE. Options are checked first, then the target path, then
 * sign-in, before DemoProductionBuilder fills a fresh Document. Build progress is drawn on one
 * stderr line, and the scene, day, setup, take and clip counts are printed as JSON on stdout. A
 * std::runtime_error from the build is echoed to stderr and rethrown as CommandFailed.
 */
#include "DemoCommand.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "NewProductionTarget.h"
#include "app/Document.h"
#include "shots/demo/DemoProductionBuilder.h"

namespace kestrix::cli {

namespace {

// The largest accepted --days.
constexpr int kMostDays = 400;

// The range check also runs when --days is absent, so the DemoOptions default must itself lie
// between 1 and kMostDays. --seed is cast to quint32, so a negative number wraps around.
DemoOptions optionsFrom(const CliArguments& arguments) {
    DemoOptions options;
    if (arguments.has(QStringLiteral("days"))) options.days = arguments.integer(QStringLiteral("days"));
    if (options.days < 1 || options.days > kMostDays)
        throw UsageError(QStringLiteral("--days must be from 1 to %1.").arg(kMostDays));
    if (arguments.has(QStringLiteral("seed"))) options.seed = quint32(arguments.integer(QStringLiteral("seed")));
    return options;
}

void printSummary(const DemoSummary& summary) {
    const QJsonObject json{
        {QStringLiteral("scenes"), summary.scenes}, {QStringLiteral("days"), summary.days},
        {QStringLiteral("setups"), summary.setups}, {QStringLiteral("takes"), summary.takes},
        {QStringLiteral("clips"), summary.clips},
    };
    QTextStream(stdout) << QJsonDocument(json).toJson(QJsonDocument::Indented);
}

}  // namespace

int demo(CliContext& context, const CliArguments& arguments) {
    const QString path = arguments.positional(0, QStringLiteral("FILE"));
    const DemoOptions options = optionsFrom(arguments);
    const QString title = arguments.option(QStringLiteral("title"), QStringLiteral("Low Water"));
    if (title.trimmed().isEmpty()) throw UsageError(QStringLiteral("--title must not be empty."));
    // The path and sign-in are checked before building starts, so a bad target fails before any
    // work is done.
    NewProductionTarget::check(context, path);
    context.ensureSignedIn();
    Document document(context.app());
    QTextStream err(stderr);
    DemoSummary summary;
    try {
        summary = DemoProductionBuilder(context.app())
                      .build(document, path, title,
                             arguments.option(QStringLiteral("script")), options, [&](int day, int days) {
                                 // The carriage return puts each new day over the last one on the
                                 // same line; the line ends only after the final day, and the
                                 // explicit flush shows each update at once.
                                 err << QStringLiteral("\rShooting day %1 of %2").arg(day).arg(days);
                                 if (day == days) err << Qt::endl;
                                 err.flush();
                             });
    } catch (const std::runtime_error& error) {
        err << QString::fromUtf8(error.what()) << Qt::endl;
        throw CommandFailed(QString::fromUtf8(error.what()));
    }
    printSummary(summary);
    return 0;
}

}  // namespace kestrix::cli
