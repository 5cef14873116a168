/*
 * Builds the statistics group box: a two-segment tab bar that picks episode or all-episode totals,
 * above a grid of bold headings and value labels. Each value label is kept in values_ under an
 * object name made from its column and row. showStatistics fills those labels by name from a
 * ProductionStatistics and colours the variance label by its state. showTotalsControl shows or
 * hides the tab bar and moves it without emitting totalsSegmentChanged, so listeners only hear
 * segment changes the user makes.
 */
#include "scenes/SceneStatisticsPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/scenes/ProductionStatistics.h"
#include "scenes/SceneRowColours.h"

namespace kestrix {

namespace {

// Headings share the label's own font, with only the weight changed to bold.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

SceneStatisticsPanel::SceneStatisticsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Statistics"), parent) {
    setObjectName(QStringLiteral("sceneStatistics"));
    auto* layout = new QVBoxLayout(this);
    // Segment 0 is "Episode" and segment 1 is "All Episodes"; showTotalsControl's segment argument
    // uses the same indices.
    totals_ = new QTabBar(this);
    totals_->setObjectName(QStringLiteral("totalsControl"));
    totals_->addTab(QStringLiteral("Episode"));
    totals_->addTab(QStringLiteral("All Episodes"));
    // Without the base line the bar sits flat above the grid instead of looking like tabs of a
    // page.
    totals_->setDrawBase(false);
    layout->addWidget(totals_, 0, Qt::AlignLeft);
    addFigureGrid();
    // The panel re-emits the bar's index as totalsSegmentChanged, so a click on "All Episodes"
    // emits 1.
    connect(totals_, &QTabBar::currentChanged, this, &SceneStatisticsPanel::totalsSegmentChanged);
}

// The grid must be added after the constructor has created the vertical layout, because it is
// appended to layout() at the end.
void SceneStatisticsPanel::addFigureGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    const QStringList columns{QStringLiteral("Total"), QStringLiteral("Credited"), QStringLiteral("Remaining")};
    const QStringList names{QStringLiteral("total"), QStringLiteral("credited"), QStringLiteral("remaining")};
    const QStringList rows{QStringLiteral("Scenes"), QStringLiteral("Eighths"), QStringLiteral("Pages")};
    // Column headings start at grid column 1, because column 0 holds the row headings.
    for (int c = 0; c < columns.size(); ++c) grid->addWidget(heading(columns[c], this), 0, c + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(heading(rows[r], this), r + 1, 0);
        // Each value name joins the lowercase column name to the row title, so c = 1 and r = 2
        // gives "creditedPages" at grid cell (3, 2).
        for (int c = 0; c < names.size(); ++c) grid->addWidget(addValue(names[c] + rows[r]), r + 1, c + 1);
    }
    // The five timing figures fill two more heading/value column pairs, three rows deep.
    const QStringList times{QStringLiteral("ERT"), QStringLiteral("ART"), QStringLiteral("Variance"),
                            QStringLiteral("Projected"), QStringLiteral("Ratio")};
    for (int t = 0; t < times.size(); ++t) {
        // t % 3 chooses the row and t / 3 chooses the pair. ERT, ART and Variance (t = 0..2) go to
        // rows 1 to 3 of columns 5/6, while Projected (t = 3) lands at row 1 of columns 7/8 and
        // Ratio (t = 4) at row 2.
        grid->addWidget(heading(times[t], this), t % 3 + 1, 5 + 2 * (t / 3));
        grid->addWidget(addValue(times[t].toLower()), t % 3 + 1, 6 + 2 * (t / 3));
    }
    // Empty column 4 keeps at least a 24-pixel gap between the scene counts and the timings.
    grid->setColumnMinimumWidth(4, 24);
    // Column 9 takes all the spare width, so the figures stay packed to the left.
    grid->setColumnStretch(9, 1);
    // layout() is the QVBoxLayout from the constructor, which makes the cast hold.
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

QLabel* SceneStatisticsPanel::addValue(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setMinimumWidth(60);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Registering the label lets both setValue and the public value() accessor find it by its
    // object name.
    values_.insert(name, label);
    return label;
}

void SceneStatisticsPanel::setValue(const QString& name, const QString& text) {
    // A name with no label is ignored.
    if (QLabel* label = values_.value(name)) label->setText(text);
}

// Every figure is rewritten on each call, and the variance background is set from the same
// statistics.
void SceneStatisticsPanel::showStatistics(const ProductionStatistics& statistics) {
    setValue(QStringLiteral("totalScenes"), QString::number(statistics.totalScenes));
    setValue(QStringLiteral("creditedScenes"), QString::number(statistics.wholeCreditedScenes()));
    setValue(QStringLiteral("remainingScenes"), QString::number(statistics.remainingScenes));
    setValue(QStringLiteral("totalEighths"), QString::number(statistics.totalEighths));
    setValue(QStringLiteral("creditedEighths"), QString::number(statistics.creditedEighths));
    setValue(QStringLiteral("remainingEighths"), QString::number(statistics.remainingEighths));
    setValue(QStringLiteral("totalPages"), statistics.totalPages());
    setValue(QStringLiteral("creditedPages"), statistics.creditedPages());
    setValue(QStringLiteral("remainingPages"), statistics.remainingPages());
    setValue(QStringLiteral("ert"), statistics.estimatedMinSec());
    setValue(QStringLiteral("art"), statistics.actualMinSec());
    setValue(QStringLiteral("variance"), statistics.varianceMinSec());
    setValue(QStringLiteral("projected"), statistics.projectedMinSec());
    setValue(QStringLiteral("ratio"), statistics.ratioText());
    // The variance label always exists, because addFigureGrid creates it.
    QLabel* variance = values_.value(QStringLiteral("variance"));
    // Auto-fill makes the label paint its palette's Window colour; for NothingTimed that colour is
    // white.
    variance->setAutoFillBackground(true);
    QPalette palette = variance->palette();
    palette.setColor(QPalette::Window, backgroundOf(statistics.varianceState()));
    // Black text stays readable on each of the coloured backgrounds.
    palette.setColor(QPalette::WindowText, Qt::black);
    variance->setPalette(palette);
}

void SceneStatisticsPanel::showTotalsControl(bool shown, int segment) {
    totals_->setVisible(shown);
    // Blocking the bar keeps setCurrentIndex from emitting currentChanged and with it
    // totalsSegmentChanged.
    const QSignalBlocker blocker(totals_);
    totals_->setCurrentIndex(segment);
}

}  // namespace kestrix
