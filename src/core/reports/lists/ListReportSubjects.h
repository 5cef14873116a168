#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace kestrix {

class Production;

// The records the list reports are about, offered by their printed names
// (menus fill their choices from here) and found again from those names.
class ListReportSubjects {
public:
    struct Choice {
        QString uuid;
        QString name;
    };

    explicit ListReportSubjects(Production& production) : production_(production) {}

    // Camera rolls as the reports print them ("A-7", "A007"), by camera then roll.
    QList<Choice> cameraRolls() const;
    QList<Choice> characters() const;
    QList<Choice> departments() const;
    QList<Choice> scratchPads() const;
    QList<Choice> scriptRevisions(const QString& episodeUUID) const;

    // The one choice whose name matches (case and outer spaces ignored);
    // nothing when none or several match.
    static std::optional<QString> find(const QList<Choice>& choices, const QString& name);

private:
    Production& production_;
};

}  // namespace kestrix
