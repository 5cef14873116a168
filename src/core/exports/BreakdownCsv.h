#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "model/Record.h"

namespace kestrix {

class Production;
struct BreakdownScene;
class CsvText;

// The breakdown of an episode's current scenes for spreadsheets, in a short
// form and a long form that adds the breakdown by department and the notes.
// Omitted scenes keep a full row.
class BreakdownCsv {
public:
    enum class Form { Short, Long };

    BreakdownCsv(Production& production, Form form, QLocale locale = QLocale());

    QByteArray text(const QString& episodeUUID) const;
    QStringList header() const;

    // The scene chronology: script day, date, weekday and time of each
    // current scene in the script ("" for every episode).
    static QByteArray sceneChronology(Production& production, const QString& episodeUUID, const QLocale& locale = QLocale());

private:
    QStringList sceneFields(const BreakdownScene& scene) const;
    QStringList breakdownFields(const BreakdownScene& scene) const;
    QString revisionLine(const QString& episodeUUID) const;
    static QString localizedScriptDate(const QString& stored, const QLocale& locale);

    Production& production_;
    Form form_;
    QLocale locale_;
};

}  // namespace kestrix
