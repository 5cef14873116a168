#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kestrix {

// Reading and writing the typed texts of the scene window's fields. Every
// reader answers nullopt for a text it refuses.
class SceneFieldText {
public:
    // Pages as typed: "2", "3/8", "1 3/8" (eighths below 8, whole pages
    // from 0); nothing negative.
    static std::optional<int> eighthsFromPages(const QString& text);
    // Eighths as a whole number from 0.
    static std::optional<int> eighthsFromEighths(const QString& text);
    // A running time from its minutes and seconds fields: whole numbers
    // from 0, seconds below 60; an empty field counts as 0.
    static std::optional<int> secondsFromMinutesAndSeconds(const QString& minutes, const QString& seconds);
    // A running time typed in one text: "m:ss" or whole minutes "m".
    static std::optional<int> secondsFromMinSec(const QString& text);
    // 1 Sunday ... 7 Saturday from a number or an English day name (or its
    // first three letters); 0 for an empty text.
    static std::optional<int> dayOfWeek(const QString& text);
    static QString dayOfWeekName(qint64 day);
    // A script date as stored ("MM/dd/yyyy") from "MM/dd/yyyy", "M/d/yyyy"
    // or "yyyy-MM-dd"; "" for an empty text.
    static std::optional<QString> scriptDate(const QString& text);
};

}  // namespace kestrix
