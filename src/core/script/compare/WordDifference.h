#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kestrix {

// The words of two texts lined up: the longest run of words both share in
// order stays, the rest is marked removed (only in the earlier text) or added
// (only in the later one). Words are the runs between blanks; a removed run
// comes before the added run that replaced it.
class WordDifference {
public:
    enum class Mark { Same, Removed, Added };
    struct Run {
        Mark mark = Mark::Same;
        QString text;  // the run's words joined by single spaces

        bool operator==(const Run&) const = default;
    };

    static QList<Run> compare(const QString& before, const QString& after);
    static QStringList words(const QString& text);
};

}  // namespace kestrix
