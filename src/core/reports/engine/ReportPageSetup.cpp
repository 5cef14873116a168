/*
 * Derives a report's paper size and margins from a production's paper setting and an optional
 * saved report record, and converts paper sizes to and from a small JSON print-settings blob.
 * forProduction starts from the production's paper with the struct's default margins. It replaces
 * the margins only when all four stored values are usable, and the paper only when the stored
 * print settings parse. A result left with too little printable width falls back to the
 * production-only setup.
 */
#include "reports/engine/ReportPageSetup.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "model/Production.h"
#include "model/Record.h"
#include "model/SettingsKeys.h"

namespace kestrix {

namespace {

// Bounds for each paper side accepted from stored print settings; kSmallestPaper / 2 is also the
// least printable width forProduction accepts.
constexpr double kSmallestPaper = 144;   // 2 inches
constexpr double kLargestPaper = 2592;   // 36 inches
constexpr double kLargestMarginInches = 3;

// Rejects NaN, infinities, negatives and anything over three inches.
bool usableMargin(double inches) { return std::isfinite(inches) && inches >= 0 && inches <= kLargestMarginInches; }

}  // namespace

QSizeF ReportPageSetup::paperForSetting(const QString& value) {
    return value.trimmed().compare(QLatin1String("LETTER"), Qt::CaseInsensitive) == 0 ? letter() : a4();
}

ReportPageSetup ReportPageSetup::forProduction(const Production& production,
                                               const std::optional<Record>& masterReportSetting) {
    ReportPageSetup setup;
    setup.paper = paperForSetting(production.settingValueForKey(QString::fromLatin1(keys::PaperSize)));
    if (!masterReportSetting) return setup;
    const Record& stored = *masterReportSetting;
    const double left = stored.real(QStringLiteral("leftMargin"));
    const double right = stored.real(QStringLiteral("rightMargin"));
    const double top = stored.real(QStringLiteral("topMargin"));
    const double bottom = stored.real(QStringLiteral("bottomMargin"));
    // The four margins are taken together or not at all, so one bad value keeps every default
    // margin. Inches become points: 0.5 inch gives 36.
    if (usableMargin(left) && usableMargin(right) && usableMargin(top) && usableMargin(bottom)) {
        setup.left = left * 72;
        setup.right = right * 72;
        setup.top = top * 72;
        setup.bottom = bottom * 72;
    }
    if (const auto paper = paperFromPrintSettings(stored.value(QStringLiteral("printerSettings")).toByteArray()))
        setup.paper = *paper;
    // Example: A4 (595.44 wide) with 3-inch margins on both sides leaves 595.44 - 432 = 163.44,
    // which is above 72, so the setup stands. A stored 144-point paper with those margins goes
    // negative and restarts without the record; that call has no record, so it cannot recurse
    // again.
    if (setup.printableWidth() < kSmallestPaper / 2) return forProduction(production);
    return setup;
}

ReportPageSetup ReportPageSetup::forEpisodeFiles(const Production& production) {
    ReportPageSetup setup = forProduction(production);
    // The production's paper is kept; only the margins are replaced with fixed values.
    setup.top = 20;
    setup.bottom = 25;
    setup.left = 45;
    setup.right = 35;
    return setup;
}

std::optional<QSizeF> ReportPageSetup::paperFromPrintSettings(const QByteArray& stored) {
    // Empty or oversized blobs are rejected before any parsing.
    if (stored.isEmpty() || stored.size() > 4096) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    // The default of -1 makes a missing or non-numeric field fail the range check below.
    const double width = object.value(QStringLiteral("paperWidth")).toDouble(-1);
    const double height = object.value(QStringLiteral("paperHeight")).toDouble(-1);
    const auto inRange = [](double v) { return std::isfinite(v) && v >= kSmallestPaper && v <= kLargestPaper; };
    if (!inRange(width) || !inRange(height)) return std::nullopt;
    return QSizeF(width, height);
}

QByteArray ReportPageSetup::printSettingsForPaper(const QSizeF& paper) {
    QJsonObject object;
    object.insert(QStringLiteral("paperWidth"), paper.width());
    object.insert(QStringLiteral("paperHeight"), paper.height());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

}  // namespace kestrix
