#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;

namespace kestrix {

// The episode's totals under the scene lists: scenes, eighths and pages
// scripted, credited and remaining, and the running times.
class StatisticsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);

    // The value label of one figure ("scenesTotal", "ert", ...).
    QLabel* value(const QString& name) const { return values_.value(name); }

private:
    QLabel* addValue(const QString& name);

    QHash<QString, QLabel*> values_;
};

}  // namespace kestrix
