#pragma once

#include <QDate>
#include <QString>

namespace kestrix {

// The date texts of the script records: revision and import dates and the
// change dates of the eighths-change log without a shoot day, "MM/dd/yyyy".
class ScriptDates {
public:
    static QString text(const QDate& date) { return date.toString(QStringLiteral("MM/dd/yyyy")); }
};

}  // namespace kestrix
