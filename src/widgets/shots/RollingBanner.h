#pragma once

#include <QDateTime>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <optional>

namespace kestrix {

// The large red "ROLLING" banner of the shot window with the time the take
// has been rolling; hidden while no take rolls.
class RollingBanner : public QLabel {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit RollingBanner(Clock clock, QWidget* parent = nullptr);

    // Shows the banner from `since` on, or hides it.
    void showRolling(const std::optional<QDateTime>& since);
    static QString bannerText(double seconds);

private:
    void refresh();

    Clock clock_;
    std::optional<QDateTime> since_;
    QTimer timer_;
};

}  // namespace kestrix
