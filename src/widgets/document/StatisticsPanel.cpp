/*
 * Lays out a grid of bold headings and empty value labels, and registers each value label under a
 * name so callers can fetch it with value() and fill it. The panel itself writes no figures.
 */
#include "document/StatisticsPanel.h"

#include <QGridLayout>
#include <QLabel>

namespace kestrix {

namespace {

QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : QGroupBox(QStringLiteral("Statistics"), parent) {
    setObjectName(QStringLiteral("statistics"));
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(18);
    const QStringList columns{QStringLiteral("Scripted"), QStringLiteral("Credited"), QStringLiteral("Remaining")};
    const QStringList rows{QStringLiteral("Scenes"), QStringLiteral("Eighths"), QStringLiteral("Pages")};
    const QStringList rowNames{QStringLiteral("scenes"), QStringLiteral("eighths"), QStringLiteral("pages")};
    // A label's name is the row name plus the column name, so "scenes" and "Total" give
    // "scenesTotal"; the column shown as "Scripted" is named "Total".
    const QStringList columnNames{QStringLiteral("Total"), QStringLiteral("Credited"), QStringLiteral("Remaining")};
    for (int c = 0; c < columns.size(); ++c) grid->addWidget(heading(columns[c], this), 0, c + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(heading(rows[r], this), r + 1, 0);
        for (int c = 0; c < columns.size(); ++c) grid->addWidget(addValue(rowNames[r] + columnNames[c]), r + 1, c + 1);
    }
    const QStringList times{QStringLiteral("ERT"), QStringLiteral("ART"), QStringLiteral("Variance")};
    // The three times sit in columns 5 and 6 on rows 1 to 3, beside the table, and are named by
    // their lowercased headings: "ert", "art", "variance".
    for (int t = 0; t < times.size(); ++t) {
        grid->addWidget(heading(times[t], this), t + 1, 5);
        grid->addWidget(addValue(times[t].toLower()), t + 1, 6);
    }
    // Column 4 is left empty as a gap of at least 24 pixels, and column 7 takes the spare width so
    // the figures stay packed to the left.
    grid->setColumnMinimumWidth(4, 24);
    grid->setColumnStretch(7, 1);
}

QLabel* StatisticsPanel::addValue(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setMinimumWidth(60);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // insert replaces any earlier label of the same name; all of the names built here are
    // distinct.
    values_.insert(name, label);
    return label;
}

}  // namespace kestrix
