/*
 * For each episode that the factory lists for the day, builds a report with one shared page setup
 * and writes it as a PDF into a fresh temporary folder. Equal file names get a " (n)" suffix. The
 * first failed write returns its error, leaving paths() empty. Each call to write replaces the
 * folder; dropping the previous QTemporaryDir removes it by default.
 */
#include "reports/progress/ProgressEpisodeFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "model/Production.h"
#include "reports/engine/ReportPageSetup.h"
#include "reports/engine/ReportPdfWriter.h"
#include "reports/progress/ProgressReportFactory.h"

namespace kestrix {

namespace {

// Separators, characters other systems refuse, control characters; dots and
// blanks at either end.
QString sanitised(const QString& part) {
    // Matches slash, backslash, colon, * ? " < > |, the control characters and DEL.
    static const QRegularExpression illegal(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f\x7f])"));
    QString cleaned = part;
    cleaned.remove(illegal);
    // Dots and blanks are trimmed from both ends, so a part made only of them becomes empty.
    while (!cleaned.isEmpty() && (cleaned.front() == QLatin1Char('.') || cleaned.front().isSpace()))
        cleaned.remove(0, 1);
    while (!cleaned.isEmpty() && (cleaned.back() == QLatin1Char('.') || cleaned.back().isSpace())) cleaned.chop(1);
    return cleaned;
}

QString episodeNumberOf(const Production& production, const QString& episodeUUID) {
    const std::optional<Record> episode = production.get(QStringLiteral("tblEpisode"), episodeUUID);
    // An unknown episode gives an empty number.
    return episode ? episode->text(QStringLiteral("episodeNumber")) : QString();
}

}  // namespace

QString ProgressEpisodeFiles::fileNameFor(const QString& productionTitle, const QString& episodeNumber) {
    QString title = sanitised(productionTitle);
    if (title.isEmpty()) title = QStringLiteral("Production");
    return QStringLiteral("%1 Ep %2 DPR.pdf").arg(title, sanitised(episodeNumber));
}

std::optional<QString> ProgressEpisodeFiles::write(const Request& request) {
    paths_.clear();
    folder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestrix-progress-XXXXXX"));
    // The folder is dropped on failure, so folder() returns "" and paths stay cleared.
    if (!folder_->isValid()) {
        const QString error = QStringLiteral("Could not make a temporary folder: %1").arg(folder_->errorString());
        folder_.reset();
        return error;
    }
    const ReportPageSetup setup = ReportPageSetup::forEpisodeFiles(production_);
    QStringList written;
    for (const QString& episodeUUID :
         ProgressReportFactory::episodesOfDay(production_, request.dayUUID, request.includeOtherUnits)) {
        const auto report =
            ProgressReportFactory::make(production_, request.dayUUID, request.kind, request.includeOtherUnits,
                                        request.version, request.style, episodeUUID, request.printedAt, setup);
        QString name = fileNameFor(production_.title(), episodeNumberOf(production_, episodeUUID));
        // For example, two episodes numbered "3" give "… Ep 3 DPR.pdf" and "… Ep 3 (2) DPR.pdf".
        // The count rises until the name is unused.
        for (int copy = 2; written.contains(folder_->filePath(name)); ++copy)
            name = fileNameFor(production_.title(),
                               QStringLiteral("%1 (%2)").arg(episodeNumberOf(production_, episodeUUID)).arg(copy));
        const QString path = folder_->filePath(name);
        // Returns on the first error. Files already written stay in the folder, but paths_ remains
        // empty.
        if (const auto error = ReportPdfWriter::write(*report, path)) return error;
        written << path;
    }
    // Paths are published only after every episode has been written.
    paths_ = written;
    return std::nullopt;
}

}  // namespace kestrix
