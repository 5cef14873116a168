#pragma once

#include <QString>

namespace kestrix {

// The slate sequences of the three slate numbering methods. Pure text
// arithmetic; which slates are free is SlateRegistry's business.
//
// 1  Scene slates: the first setup of scene 24 is "24", the next ones "24A",
//    "24B", ... Letters that read as digits on a slate (I, O, S, Z) are
//    skipped; after "24Y" come "24AA", "24BB", ... and then "24AAA".
// 2  Running slates: 1, 2, 3 ... across the whole production (per episode).
// 3  Day slates: running numbers that start again every shoot day, prefixed
//    by the day's number: "12-1", "12-2" on day 12.
class SlateNumbering {
public:
    enum Method { SceneSlates = 1, RunningSlates = 2, DaySlates = 3 };

    // The setting's text as a method; anything unreadable is scene slates.
    static Method methodFromSetting(const QString& value);

    // The slate that follows `slate` under the method.
    static QString nextSlate(Method method, const QString& slate);

    // Method 1.
    static QString sceneSlate(const QString& sceneNumber) { return sceneNumber.trimmed().toUpper(); }
    static QString nextSceneSlate(const QString& slate);
    // The scene part of a scene slate: "24B" -> "24".
    static QString sceneOf(const QString& slate);
    // The setup letters allowed on a slate, in order.
    static const QString& setupLetters();

    // Method 2: the number a running slate starts with, 0 when none.
    static int runningNumberOf(const QString& slate);

    // Method 3.
    static QString daySlate(int dayNumber, int number);
    // The number after the day prefix, 0 when the slate is not of that day.
    static int numberOnDay(const QString& slate, int dayNumber);

    // Wild tracks: "WT1", "WT2", ...
    static QString wildTrackSlate(int number);
    static int wildTrackNumberOf(const QString& slate);

private:
    static QString nextLetters(const QString& letters);
};

}  // namespace kestrix
