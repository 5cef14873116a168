#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kestrix {

// What a grid cell is and where its value lives.
struct ClipGridColumn {
    enum class Cell { ReadOnly, Text, Combo, CheckBox, Button };
    enum class Target { None, Clip, Take, Shot, Camera, Setting };

    QString identifier;  // "soundRoll", "lens", ...
    QString title;       // the column heading
    Cell cell = Cell::ReadOnly;
    Target target = Target::None;
    QString field;        // the record's column ("" for computed cells)
    QString lookupTable;  // combo cells over a list: "tblISOType"
    QString listName;     // the list's name in the "not in the list" question
    bool addsToList = false;  // a typed title not in the list may be added
    bool fixed = false;       // shown in the fixed left part of the grid

    bool editable() const { return cell == Cell::Text || cell == Cell::Combo || cell == Cell::CheckBox; }
    bool isSetting() const { return target == Target::Setting; }
};

// Every column of the clip grids, in display order.
class ClipGridColumns {
public:
    static const QList<ClipGridColumn>& all();
    static std::optional<ClipGridColumn> find(const QString& identifier);
    // The columns a grid shows: clip numbers hidden by the production option,
    // and the shot or the editor description as the option says.
    static QList<ClipGridColumn> visible(bool hideClipNumbers, bool useEditorDescription);
    // The columns whose value the slate grid may be ordered by, and "openShot".
    static QStringList orderIdentifiers();
    // The columns a cut stamps: not edited while the clip rolls.
    static bool stampedByRollOrCut(const QString& identifier);
};

}  // namespace kestrix
