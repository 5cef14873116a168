#pragma once

#include <QGroupBox>
#include <QHash>

class QLabel;
class QTabBar;

namespace kestrix {

struct ProductionStatistics;

// The totals under the scene lists: scenes, eighths and pages scripted,
// credited and remaining; ERT, ART, variance, projected running time and the
// timing ratio; and the control that totals one episode or all of them.
class SceneStatisticsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SceneStatisticsPanel(QWidget* parent = nullptr);

    void showStatistics(const ProductionStatistics& statistics);
    void showTotalsControl(bool shown, int segment);

    // The value label of one figure, by object name: "totalScenes",
    // "creditedScenes", "remainingScenes", "totalEighths", "totalPages",
    // "creditedEighths", "creditedPages", "remainingEighths",
    // "remainingPages", "ert", "art", "variance", "projected", "ratio".
    QLabel* value(const QString& name) const { return values_.value(name); }
    QTabBar* totalsControl() const { return totals_; }

signals:
    void totalsSegmentChanged(int segment);

private:
    void addFigureGrid();
    QLabel* addValue(const QString& name);
    void setValue(const QString& name, const QString& text);

    QHash<QString, QLabel*> values_;
    QTabBar* totals_ = nullptr;
};

}  // namespace kestrix
