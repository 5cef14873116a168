#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "shots/grid/ClipCellEditor.h"
#include "shots/grid/ClipGridRow.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// A form over one clip with the grid's fields and rules (a camera setting
// shared with another take is copied before it changes), stepping through
// the clips of the grid it was opened from.
class CompleteClipEditWindowController : public QObject {
    Q_OBJECT
public:
    CompleteClipEditWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                     QString completeClipUUID, QStringList allClips, int timecodeType = 0,
                                     QObject* parent = nullptr);

    const ClipGridRow& clip() const { return row_; }
    QString value(const QString& column) const { return row_.value(column); }
    QString windowTitle() const;
    QStringList comboItems(const QString& column) const { return editor_.comboItems(column); }

    // Stores one field; false (the field shows the stored value) when refused.
    bool setValue(const QString& column, const QString& text);
    bool lineColorChanged(const QString& color);
    bool showNextClip();
    bool showPreviousClip();

signals:
    void clipChanged();

protected:
    void reload();
    void post(const ClipEdit& edit);

    Production& production_;
    NotificationCenter& notifications_;
    ClipCellEditor editor_;
    QString clipUUID_;
    QStringList allClips_;
    ClipGridRow row_;
};

}  // namespace kestrix
