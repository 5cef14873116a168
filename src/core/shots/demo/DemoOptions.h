#pragma once

#include <QDate>
#include <QtGlobal>

namespace kestrix {

// What a generated production is made of.
struct DemoOptions {
    int days = 5;
    quint32 seed = 20250303;
    QDate firstDay = QDate(2025, 3, 3);  // a Monday; days follow on weekdays
    int scenes = 90;                    // made when the production has no script
};

// What was generated.
struct DemoSummary {
    int scenes = 0;
    int days = 0;
    int setups = 0;
    int takes = 0;
    int clips = 0;
};

}  // namespace kestrix
