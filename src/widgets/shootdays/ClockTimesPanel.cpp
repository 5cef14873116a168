/*
 * A grid of line edits, one for each clock-time column and one for each meal length, stored in
 * fields_ under their column name. Typed text reaches ShootDaysViewController only when editing
 * finishes with a real change. The controller's clockTimeChanged signal rewrites that field from
 * the day, so each field ends up showing what the controller kept. Each "Now" button asks the
 * controller to record the present time for its column.
 */
#include "shootdays/ClockTimesPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "shootdays/ClockTimeFields.h"
#include "shootdays/MealDurationFields.h"
#include "shootdays/ShootDaysViewController.h"

namespace kestrix {

ClockTimesPanel::ClockTimesPanel(ShootDaysViewController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const ClockTimeField& time : ClockTimeFields::all()) {
        grid->addWidget(new QLabel(time.label, this), row, 0);
        grid->addWidget(addField(time.column), row, 1);
        auto* stamp = new QToolButton(this);
        stamp->setObjectName(QStringLiteral("record_") + time.column);
        stamp->setText(QStringLiteral("Now"));
        stamp->setToolTip(QStringLiteral("Record the present time as ") + time.label);
        // The column is copied into the lambda because time refers to an entry of the list being
        // iterated.
        connect(stamp, &QToolButton::clicked, this, [this, column = time.column] { controller_.recordTime(column); });
        grid->addWidget(stamp, row++, 2);
    }
    // Meal lengths are typed as minutes and have no "Now" button.
    const std::pair<QString, QString> meals[] = {{MealDurationFields::kLunch, QStringLiteral("Lunch (minutes)")},
                                                 {MealDurationFields::kDinner, QStringLiteral("Dinner (minutes)")}};
    for (const auto& [column, label] : meals) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(addField(column), row++, 1);
    }
    connect(&controller_, &ShootDaysViewController::clockTimeChanged, this, &ClockTimesPanel::refreshField);
}

QLineEdit* ClockTimesPanel::addField(const QString& column) {
    auto* field = new QLineEdit(this);
    field->setObjectName(column);
    field->setMaximumWidth(120);
    connect(field, &QLineEdit::editingFinished, this, [this, column] { fieldEdited(column); });
    fields_.insert(column, field);
    return field;
}

void ClockTimesPanel::fieldEdited(const QString& column) {
    QLineEdit* field = fields_.value(column);
    // editingFinished also fires when focus leaves an unchanged field; the modified flag filters
    // those out, and it is cleared before the controller is called.
    if (!field->isModified()) return;
    field->setModified(false);
    // The column decides how the text is interpreted: a meal column is entered as a duration, any
    // other column as a time.
    if (MealDurationFields::isMealDuration(column))
        controller_.enterMealDuration(column, field->text());
    else
        controller_.enterTime(column, field->text());
}

void ClockTimesPanel::refreshAll() {
    for (auto it = fields_.begin(); it != fields_.end(); ++it) refreshField(it.key());
}

void ClockTimesPanel::refreshField(const QString& column) {
    QLineEdit* field = fields_.value(column);
    // A column with no field is ignored.
    if (!field) return;
    // Signals are blocked and the modified flag is cleared, so text set by code is never sent back
    // to the controller as an edit.
    const QSignalBlocker blocker(field);
    field->setText(MealDurationFields::isMealDuration(column) ? controller_.mealDurationText(column)
                                                              : controller_.displayedTime(column));
    field->setModified(false);
}

}  // namespace kestrix
