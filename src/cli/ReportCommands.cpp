/*
 * Implements the report command, which writes one report as a PDF, and the report-options command,
 * which shows or changes the report settings. "report" checks the kind, its options and the output
 * path before the file is opened read-only. It then builds the request through ReportArguments,
 * makes the report with ReportFactory and writes it with ReportPdfWriter. It ends by printing the
 * file, kind, title and page count as JSON. "report-options" checks every KEY=VALUE pair first,
 * opens the file for editing only when there are changes, and prints the settings as they stand
 * afterwards.
 */
#include "ReportCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "CliArguments.h"
#include "CliContext.h"
#include "ReportArguments.h"
#include "app/Document.h"
#include "reports/ReportFactory.h"
#include "reports/ReportOptions.h"
#include "reports/engine/BaseReport.h"
#include "reports/engine/ReportPdfWriter.h"
#include "ui/PrintableText.h"

namespace kestrix::cli {

namespace {

void printJson(const QJsonObject& object) {
    QTextStream(stdout) << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// The ".pdf" suffix is matched without regard to case. The parent folder must already exist, and
// the path must not itself be a folder such as a directory named "out.pdf". The absolute path is
// returned and is what the JSON reports.
QString checkedOutput(const CliArguments& arguments) {
    const QString out = arguments.requiredOption(QStringLiteral("out"));
    if (!out.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        throw UsageError(QStringLiteral("--out must name a .pdf file."));
    const QFileInfo info(out);
    if (!info.absoluteDir().exists()) fail(QStringLiteral("The folder %1 does not exist.").arg(info.absolutePath()));
    if (info.isDir()) fail(QStringLiteral("%1 is a folder.").arg(out));
    return info.absoluteFilePath();
}

}  // namespace

int report(CliContext& context, const CliArguments& arguments) {
    // Every usage check runs before the production file is opened.
    const ReportKind kind = ReportArguments::kind(arguments);
    ReportArguments::checkOptions(kind, arguments);
    const QString out = checkedOutput(arguments);
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")), Document::Access::Read);
    Production& production = *document->currentProduction();
    const ReportRequest request = ReportArguments::request(production, kind, arguments);
    ReportFactory::Result made = ReportFactory::make(production, request);
    // A factory result without a report ends the command with the factory's error message.
    if (!made.report) fail(made.error);
    if (const auto error = ReportPdfWriter::write(*made.report, out)) fail(*error);
    printJson({{QStringLiteral("file"), out},
               {QStringLiteral("kind"), kind.name},
               {QStringLiteral("title"), made.report->reportTitle()},
               {QStringLiteral("pages"), made.report->pageCount()}});
    return 0;
}

int reportOptions(CliContext& context, const CliArguments& arguments) {
    QMap<QString, QString> changes;
    // The first positional is the FILE, so the pairs start at the second. A pair without '=' gives
    // index -1, and "=x" gives 0, so both are refused.
    for (const QString& pair : arguments.positional().mid(1)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals <= 0) throw UsageError(QStringLiteral("Options are written KEY=VALUE: %1").arg(pair));
        const QString key = pair.left(equals).trimmed();
        if (!ReportOptions::isReportOption(key)) throw UsageError(QStringLiteral("%1 is not a report option.").arg(key));
        // Key and value are both trimmed before they are checked and stored. A repeated key keeps
        // its last value in the map, so "a=1 a=2" sets a to 2.
        if (const auto why = ReportOptions::refusal(key, pair.mid(equals + 1).trimmed())) throw UsageError(*why);
        changes.insert(key, pair.mid(equals + 1).trimmed());
    }
    // Without pairs the file is only read, and the command just prints the current settings.
    auto document = context.openDocument(arguments.positional(0, QStringLiteral("FILE")),
                                         changes.isEmpty() ? Document::Access::Read : Document::Access::Edit);
    Production& production = *document->currentProduction();
    if (!changes.isEmpty())
        if (const auto error = ReportOptions::set(production, changes)) fail(*error);
    QJsonObject values;
    // The values are read after set, so the JSON shows any changes just made.
    const QMap<QString, QString> current = ReportOptions::values(production);
    for (auto it = current.cbegin(); it != current.cend(); ++it) values.insert(it.key(), it.value());
    printJson(values);
    return 0;
}

}  // namespace kestrix::cli
