#pragma once

#include <QRegularExpression>
#include <QStringList>

#include "script/TimeOfDayTerms.h"
#include "script/import/RecognizedHeading.h"

namespace kestrix {

// Reads a scene heading such as "INT. HOUSE - NIGHT" against the
// production's int/ext titles.
//
// After the int/ext, the heading falls into segments at " - " (or, without
// one, at "."): the first is the location. The time of day is the last
// segment that is a time term; the segments after it (continuity words,
// a "(1998)") stay out of both. A heading without a time term whose last
// segments are continuity words ("- LATER") takes the first of those as its
// time of day. A heading without either keeps every segment in its location.
class SceneHeadingRecognizer {
public:
    static RecognizedHeading recognize(const QString& heading, const QStringList& intExtTitles,
                                       const TimeOfDayTerms& terms = TimeOfDayTerms());

    // White space, then punctuation, then white space, off both ends;
    // brackets that pair with one inside the text stay.
    static QString trimmedLocation(const QString& text);

private:
    struct Split {
        QString location;
        QString timeOfDay;  // "" when the heading gives none
    };

    static RecognizedHeading withKnownIntExt(const QString& heading, const QString& title, int index,
                                             const TimeOfDayTerms& terms);
    static RecognizedHeading withNewIntExt(const QString& heading, const TimeOfDayTerms& terms);
    static int longestMatchingTitle(const QString& heading, const QStringList& titles);
    static Split splitAtTimeOfDay(const QString& rest, const QRegularExpression& separator,
                                  const TimeOfDayTerms& terms);
};

}  // namespace kestrix
