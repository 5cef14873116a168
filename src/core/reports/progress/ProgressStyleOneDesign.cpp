/*
 * Builds the block list of the first progress report design from a ProgressReportFigures snapshot,
 * with ProgressSections supplying every table, caption line, gap and list. blocks() appends the
 * sections in a fixed sequence. Each static helper turns one group of figures into blocks and
 * keeps no state, so the derived designs call the same helpers in their own sequences. The local
 * helpers below only forward to ProgressSections so that the rows read compactly.
 */
#include "reports/progress/ProgressStyleOneDesign.h"

#include "reports/progress/ProgressReportFigures.h"
#include "reports/progress/ProgressSections.h"

namespace kestrix {

namespace {

// Width of the bold label column, shared by every table this design draws so that their first
// columns line up.
constexpr double kLabelColumn = 62;

QString number(int value) {
    return QString::number(value);
}
QString caption(const char* key) {
    return ProgressSections::caption(key);
}
QString pages(int eighths) {
    return ProgressSections::pages(eighths);
}
QString minSec(int seconds) {
    return ProgressSections::minSec(seconds);
}

}  // namespace

QList<ProgressBlock> ProgressStyleOneDesign::blocks(const ProgressReportFigures& figures,
                                                    const ProgressSections& sections) const {
    // The grid includes the added and cut columns here; the wrap report builds the same grid with
    // withChanges false.
    QList<ProgressBlock> blocks{grid(figures, sections, true), sections.gap()};
    blocks << captionLines(figures, sections) << sections.gap();
    blocks << runningTimes(figures, sections) << sections.gap();
    blocks << projections(figures, sections);
    blocks << times(figures, sections, false);
    blocks << sections.fullyCredited(figures.scenesFullyCredited);
    blocks << sections.partials(figures.partialCredits);
    // Setups and wild tracks come from separate lists of the same kind, three entries to a row; an
    // empty list adds nothing, heading included.
    blocks << sections.columnList(caption("SETUPS"), setupTexts(figures, false), 3);
    blocks << sections.columnList(caption("WILDTRACKS"), setupTexts(figures, true), 3);
    blocks << sections.weather(figures.weatherNotes);
    blocks << sections.notes(figures.productionNotes);
    return blocks;
}

ProgressBlock ProgressStyleOneDesign::grid(const ProgressReportFigures& f, const ProgressSections& sections,
                                           bool withChanges) {
    // The empty first header cell sits above the row labels. Every row needs one entry per header
    // cell, so the setup row fills the scripted column and each later column with an empty string.
    QStringList header{QString(), caption("TODAY"), caption("PREVIOUS"), caption("TODATE"), caption("SCRIPTED")};
    QStringList pageRow{caption("PAGES"), pages(f.todayEighthsCredited), pages(f.previousEighthsCredited),
                        pages(f.eighthsToDate()), pages(f.scriptedEighths)};
    QStringList sceneRow{caption("SCENES"), number(f.todayScenesCredited), number(f.previousScenesCredited),
                         number(f.scenesToDate()), number(f.scriptedScenes)};
    QStringList setupRow{caption("SETUPS"), number(f.todaySetups), number(f.previousSetups), number(f.setupsToDate()),
                         QString()};
    // The two change columns go before CURRENT and REMAINING, so the table has nine columns with
    // them and seven without.
    if (withChanges) {
        header << caption("ADDEDEIGHTHS") << caption("CUTEIGHTHS");
        pageRow << pages(f.eighthsAdded()) << pages(f.eighthsCut());
        sceneRow << number(f.scenesAdded()) << number(f.scenesCut());
        setupRow << QString() << QString();
    }
    header << caption("CURRENT") << caption("REMAINING");
    pageRow << pages(f.currentEighths()) << pages(f.remainingEighths());
    sceneRow << number(f.currentScenes()) << number(f.remainingScenes());
    setupRow << QString() << QString();
    return sections.table(header, {pageRow, sceneRow, setupRow}, kLabelColumn);
}

QList<ProgressBlock> ProgressStyleOneDesign::captionLines(const ProgressReportFigures& f,
                                                          const ProgressSections& sections) {
    // Every list except retakes is joined with a comma and a space; retakes use a bare comma.
    const QString comma = QStringLiteral(", ");
    return {sections.captionLine(caption("ADDEDTODAY"), f.scenesAddedToday.join(comma)),
            sections.captionLine(caption("CUTTODAY"), f.scenesCutToday.join(comma)),
            sections.captionLine(caption("CAMROLLS"), f.cameraRolls.join(comma)),
            sections.captionLine(caption("SOUND"), f.soundRolls.join(comma)),
            sections.captionLine(caption("RETAKES"), f.retakes.join(QLatin1Char(',')))};
}

QList<ProgressBlock> ProgressStyleOneDesign::runningTimes(const ProgressReportFigures& f,
                                                          const ProgressSections& sections) {
    // The +/- column is ART minus ERT and is negative when the day ran short: an ERT of 300 s and
    // an ART of 270 s passes -30 to minSec.
    const QStringList header{QString(), caption("ERT"), caption("ART"), QStringLiteral("+/-"), caption("WILDS")};
    const QList<QStringList> rows{
        {caption("TODAY"), minSec(f.todayERTSeconds), minSec(f.todayARTSeconds),
         minSec(f.todayARTSeconds - f.todayERTSeconds), number(f.todayWildTracks)},
        {caption("PREVIOUS"), minSec(f.previousERTSeconds), minSec(f.previousARTSeconds),
         minSec(f.previousARTSeconds - f.previousERTSeconds), number(f.previousWildTracks)},
    };
    // A smaller gap keeps the added and cut cells close to the table above them.
    QList<ProgressBlock> blocks{sections.table(header, rows, kLabelColumn), sections.gap(3)};
    blocks << addedAndCutToday(f, sections);
    return blocks;
}

QList<ProgressBlock> ProgressStyleOneDesign::addedAndCutToday(const ProgressReportFigures& f,
                                                              const ProgressSections& sections) {
    const QString added = QStringLiteral("(+)%1");
    const QString cut = QStringLiteral("(-)%1");
    // Four cells with columns set to 4 keep all of them on one row; the (+) and (-) prefixes are
    // placed in front of the looked-up caption.
    return {sections.cells({{added.arg(caption("SCENES")), number(f.todayScenesAdded)},
                            {cut.arg(caption("SCENES")), number(f.todayScenesCut)},
                            {added.arg(caption("PGS")), pages(f.todayEighthsAdded)},
                            {cut.arg(caption("PGS")), pages(f.todayEighthsCut)}},
                           4)};
}

QList<ProgressBlock> ProgressStyleOneDesign::projections(const ProgressReportFigures& f,
                                                         const ProgressSections& sections) {
    // All seven parts go through one multi-argument arg call, which fills the placeholders in a
    // single pass, so a caption that itself contains %N is not substituted again. The page count
    // is the eighths credited to date plus the eighths not yet credited.
    const QString projected =
        QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(caption("RATIO"), f.ratioText(), caption("X"), caption("PAGES"),
                 pages(f.eighthsToDate() + f.eighthsNotCredited), QStringLiteral("="), minSec(f.projectedSeconds()));
    // Shows the ART credited to date and the estimated time not credited next to the figures'
    // alternative projection, the same projection that the second design's running-time grid
    // reports.
    const QString alternative =
        QStringLiteral("%1 %2 + %3: %4 = %5 %6")
            .arg(caption("CREDITED"), minSec(f.artToDate()), caption("REMAINING"), minSec(f.estimatedTimeNotCredited),
                 caption("TIME"), minSec(f.alternativeProjectedSeconds()));
    return {
        sections.captionLine(QStringLiteral("%1 (%2)").arg(caption("PROJECTEDRUNNINGTIME"), caption("MIN")), projected),
        sections.captionLine(caption("ALTPROJECTEDRUNNINGTIME"), alternative)};
}

QList<ProgressBlock> ProgressStyleOneDesign::times(const ProgressReportFigures& f, const ProgressSections& sections,
                                                   bool secondWrap) {
    QList<ProgressBlock> blocks;
    // Day titles are shown only when the figures hold more than one day; with no days the result
    // is empty.
    const bool severalDays = f.dayTimes.size() > 1;
    for (const ProgressDayTimes& day : f.dayTimes) {
        // Each day gets its own small gap in front of it, rather than one gap for the whole
        // section.
        blocks << sections.gap(4);
        blocks << sections.dayTimes(day, severalDays, secondWrap);
    }
    return blocks;
}

QStringList ProgressStyleOneDesign::setupTexts(const ProgressReportFigures& f, bool wildTracks) {
    QStringList texts;
    // Picks the wild-track list or the setup list; each line is its slate, followed by " - " and
    // the description when one is set.
    for (const ProgressSetupLine& setup : wildTracks ? f.wildTracks : f.setups) texts << setup.text();
    return texts;
}

}  // namespace kestrix
