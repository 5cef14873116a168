#pragma once

#include <QWidget>

namespace kestrix {

class ShotScriptViewController;

// The script column of the shot window: one camera strip per camera on the
// left, the setup's scenes set in 12-point Courier, and the coverage of
// earlier setups on the right. One point is one pixel, as on a 72-dpi page.
class ShotScriptView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kTextWidth = 480.0;
    static constexpr double kCoverageGap = 20.0;

    explicit ShotScriptView(ShotScriptViewController& controller, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the coverage panel starts.
    double coverageLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintText(QPainter& painter, const QRect& area);
    void paintCoverage(QPainter& painter, const QRect& area);
    void relayout();

    ShotScriptViewController& controller_;
};

}  // namespace kestrix
