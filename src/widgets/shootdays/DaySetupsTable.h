#pragma once

#include <QTableWidget>

namespace kestrix {

class ShootDaysViewController;

// The setups of the selected day; each row's episode is chosen from a
// "Select Episode" drop-down menu.
class DaySetupsTable : public QTableWidget {
    Q_OBJECT
public:
    DaySetupsTable(ShootDaysViewController& controller, QWidget* parent = nullptr);

    void reload();

private:
    QWidget* episodeButton(const QString& shotUUID, const QString& episodeNumber);

    ShootDaysViewController& controller_;
};

}  // namespace kestrix
