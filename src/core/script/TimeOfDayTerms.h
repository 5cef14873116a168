#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace kestrix {

// The words a scene heading gives its time of day with. Time terms proper
// ("DAY", "NIGHT", "MAGIC HOUR", and the titles the production's day/night
// list adds) name when a scene plays; continuity words ("CONTINUOUS",
// "MOMENTS LATER") only tie it to the scene before.
class TimeOfDayTerms {
public:
    // The built-in words and, as time terms, every given title that is not
    // one of the built-in continuity words.
    explicit TimeOfDayTerms(const QStringList& dayNightTitles = {});

    bool isTimeTerm(const QString& segment) const { return !timeTermOf(segment).isEmpty(); }
    // The time term a segment gives: the segment itself ("MAGIC HOUR"), the
    // term of a "DAY / DRIVING" or the term after "ANOTHER", "PRESENT",
    // "THE NEXT" ...; "" when it gives none.
    QString timeTermOf(const QString& segment) const;
    bool isContinuityWord(const QString& segment) const;
    bool isTerm(const QString& segment) const { return isTimeTerm(segment) || isContinuityWord(segment); }

    // A heading segment as its term: bracketed notes before and after it
    // ("(PRESENT) DAY", "NIGHT (1998)") and punctuation taken off.
    static QString termText(const QString& segment);

    static const QStringList& builtInTimeTerms();
    static const QStringList& builtInContinuityWords();

private:
    static QString key(const QString& segment);

    QSet<QString> timeTerms_;
};

}  // namespace kestrix
