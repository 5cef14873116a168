#pragma once

#include <QWidget>
#include <memory>

namespace kestrix {

class BaseReport;

// The pages of a report one below the other on a grey desk, at a zoom.
class ReportPagesView : public QWidget {
    Q_OBJECT
public:
    explicit ReportPagesView(QWidget* parent = nullptr);

    void setReport(std::shared_ptr<const BaseReport> report);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // The page (0-based) shown at a y of this widget.
    int pageAt(int y) const;
    int pageTop(int pageIndex) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect pageRect(int pageIndex) const;

    std::shared_ptr<const BaseReport> report_;
    double zoom_ = 1.0;
};

}  // namespace kestrix
