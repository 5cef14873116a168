#pragma once

#include <QHash>
#include <QWidget>

class QLineEdit;

namespace kestrix {

class ShootDaysViewController;

// The clock times of the selected day, each with a field to type a time and
// a button that records the present moment, and the two meal lengths.
class ClockTimesPanel : public QWidget {
    Q_OBJECT
public:
    ClockTimesPanel(ShootDaysViewController& controller, QWidget* parent = nullptr);

    // Rewrites every field from the day.
    void refreshAll();
    void refreshField(const QString& column);
    QLineEdit* fieldFor(const QString& column) const { return fields_.value(column); }

private:
    QLineEdit* addField(const QString& column);
    void fieldEdited(const QString& column);

    ShootDaysViewController& controller_;
    QHash<QString, QLineEdit*> fields_;
};

}  // namespace kestrix
