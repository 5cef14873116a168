#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "script/compare/ComparedPart.h"

namespace kestrix {

// The text of a scene's script with its changes marked, as the comparison
// window shows it: one paragraph per part, set in from the left the way a
// screenplay sets its kinds of parts, removed words struck and added words
// marked. markedText() writes the marks as [-removed-] and {+added+} for the
// command line and for reading in tests.
class SceneScriptViewController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void setParts(QList<ComparedPart> parts);
    const QList<ComparedPart>& parts() const { return parts_; }

    // Characters set in from the left for the part's text and for its cue.
    static int textIndent(int partType);
    static int cueIndent();
    static QString stateName(ComparedPart::State state);
    // The cue as shown: "NEW (was OLD)" when it changed.
    static QString cueText(const ComparedPart& part);
    static QString markedText(const ComparedPart& part);

    int countOf(ComparedPart::State state) const;
    // "2 changed, 1 added, 0 removed".
    QString summary() const;

signals:
    void partsChanged();

private:
    QList<ComparedPart> parts_;
};

}  // namespace kestrix
