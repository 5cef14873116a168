#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "model/Record.h"

namespace kestrix {

class Production;
class UserInterface;

// Editing a scene's script parts in the scene window: add, edit, delete and
// move. Each change re-measures the parts it touched, keeps page orders
// consecutive and renumbers the dialogue when the production numbers it. The
// scene's length stays as it is. A part that camera lines, dialogue or action
// notes or breakdown selections hang on is not deleted.
class SceneScriptParts {
public:
    SceneScriptParts(Production& production, UserInterface& ui, QString sceneUUID);

    QList<Record> parts() const;
    // Inserts after `row` (-1: at the start); returns the new part's row.
    int addScriptPart(int row, int partType, const QString& text, const QString& character = {});
    bool editScriptPart(int row, const QString& text, const QString& character);
    bool deleteScriptPart(int row);
    bool scriptPartUp(int row);
    bool scriptPartDown(int row);

    // The setups ("Day 2 slate 14") whose camera lines or notes use a part;
    // "breakdown" when a breakdown selection does.
    QStringList usesOfScriptPart(const QString& scriptPartUUID) const;

private:
    bool validRow(int row, const QList<Record>& parts) const;
    bool swap(int row, int other);
    void renumber(QList<Record>& parts);
    void measure(Record& part) const;
    void numberDialogueWhenOn();
    QString setupName(const QString& shotUUID) const;

    Production& production_;
    UserInterface& ui_;
    QString sceneUUID_;
};

}  // namespace kestrix
