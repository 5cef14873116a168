#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

#include "model/Record.h"
#include "shots/grid/ClipEdit.h"
#include "shots/grid/ClipGridColumns.h"
#include "shots/grid/ClipGridRow.h"

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// Stores one typed or chosen value of a clip grid cell (or of a clip form)
// with every rule of its column: rolls, times, timecodes, lookup lists,
// check boxes and camera settings copied on write. A refusal shows its
// message and writes nothing; a stored edit is one transaction.
class ClipCellEditor {
public:
    // `timecodeType`: the timecode type in use (0 when none is set).
    ClipCellEditor(Production& production, UserInterface& ui, NotificationCenter& notifications, int timecodeType);

    ClipEdit edit(const QString& clipUUID, const QString& column, const QString& text);

    // The items a combo cell offers.
    QStringList comboItems(const QString& column) const;

    static const QStringList& clipStatuses();

    // The list item of a typed title (trimmed, any case); a title not in a
    // list that may grow is added when the user says YES. "" clears;
    // nullopt when refused or declined.
    std::optional<Record> lookupItem(const QString& table, const QString& title) const;
    std::optional<QString> lookupOrAdd(const ClipGridColumn& column, const QString& text);
    // "camera mode - shot look" of the setting, as far as they are set.
    QString builtShotDescription(const Record& setting) const;

    // Reading typed values; nullopt when unreadable.
    static std::optional<double> readRecordedTime(const QString& text);
    static std::optional<QString> readTimecode(const QString& text, int timecodeType);
    // The frames per second a timecode's frames count up to.
    static int framesPerSecond(int timecodeType);

private:
    class Writer;

    bool refuse(const char* titleKey, const QString& message);
    void store(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column, const QString& text);

    void storeCameraRoll(Writer& writer, const ClipGridRow& row, const QString& text);
    void storeSoundRoll(Writer& writer, const ClipGridRow& row, const QString& text);
    void storeTime(Writer& writer, const ClipGridRow& row, const QString& column, const QString& text);
    void storeTimecode(Writer& writer, const ClipGridRow& row, const QString& column, const QString& text);
    void storeRecordedTime(Writer& writer, const ClipGridRow& row, const QString& text);
    void storeCheckBox(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column, const QString& text);
    void storeListItem(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column, const QString& text);
    void storeCameraType(Writer& writer, const ClipGridRow& row, const QString& text);
    void storeSlate(Writer& writer, const ClipGridRow& row, const QString& text);
    void storeSettingValue(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column, const QVariant& value);

    // The setting the row's edit goes to: its own, or a copy when another
    // take still uses it and the row is not the setup's first take.
    Record settingForEdit(Writer& writer, const ClipGridRow& row);
    QString titleOf(const QString& table, const QString& uuid) const;
    QStringList clipsWhere(const QString& join, const QString& where, const QVariantList& values) const;

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    int timecodeType_;
};

// A refused cell edit; its message was shown.
struct EditRefused : std::runtime_error {
    EditRefused() : std::runtime_error("refused") {}
};

}  // namespace kestrix
