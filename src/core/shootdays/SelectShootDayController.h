#pragma once

#include <QList>
#include <QLocale>
#include <QString>

namespace kestrix {

class Production;

// The shoot-day chooser other windows open: the counting days of the main
// unit's blocks in use, by report group and order; choosing one stores it.
class SelectShootDayController {
public:
    struct Row {
        QString stripBoardDayUUID;
        QString text;  // "Day 3 - 05/03/2024"
    };

    explicit SelectShootDayController(Production& production, QLocale locale = QLocale());

    const QList<Row>& rows() const { return rows_; }
    // Double-click or Select; false for a row that is no day.
    bool select(int row);
    const QString& selectedStripBoardDayUUID() const { return selectedStripBoardDayUUID_; }

private:
    QList<Row> rows_;
    QString selectedStripBoardDayUUID_;
};

}  // namespace kestrix
