/*
 * Turns a typed grid cell into stored values. edit finds the column and the clip's grid row, and
 * refuses changes to roll- or cut-stamped columns while the clip is rolling. It then runs store
 * inside one transaction with a Writer, which saves each changed field and records its before and
 * after values and the clips that now look different. store sends each column to its own rule:
 * camera and sound rolls, times, timecodes, recorded time, camera type, slate, check boxes, list
 * items and camera-setting values. A refusal alerts the user and throws EditRefused, which edit
 * turns into an empty ClipEdit that was not stored.
 */
#include "shots/grid/ClipCellEditor.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>

#include "lists/LookupListDescriptor.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "shots/ShotKinds.h"
#include "shots/ShotQueries.h"
#include "shots/SlateChange.h"
#include "shots/grid/CameraSettingCopy.h"
#include "shots/grid/ClipGridSource.h"
#include "ui/Messages.h"
#include "ui/NotificationCenter.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

// This is the date part of stored clip date-times. storeTime writes it, then a space, then
// HH:mm:ss.
const QString kClipDate = QStringLiteral("MM/dd/yyyy");

QString key(const char* name) { return QString::fromLatin1(name); }

// Values are compared as text, so 1 and "1" count as equal and are not written again.
bool sameValue(const QVariant& a, const QVariant& b) { return a.toString() == b.toString(); }

// The digits of a roll with its letters trimmed from both ends, as a number.
std::optional<qint64> rollNumber(const QString& roll) {
    // Only the first run of digits counts. For example, "S12" gives 12, "1A2" gives 1, and a roll
    // with no digit gives nullopt.
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = digits.match(roll);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toLongLong();
}

std::optional<bool> readBox(const QString& text) {
    // Case and surrounding spaces are ignored. Anything else, an empty text among them, gives
    // nullopt so that the caller can refuse.
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("yes")) return true;
    if (value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("no")) return false;
    return std::nullopt;
}

QString dateOf(const QString& stored) {
    const QDate date = QDate::fromString(stored.left(10), kClipDate);
    // The first ten characters are returned only when they form a valid month/day/year. Otherwise
    // the result is empty and tells the callers to fall back.
    return date.isValid() ? stored.left(10) : QString();
}

// What the sound-roll follow-on needs of each clip of a day.
struct DayClip {
    QString clipUUID;
    QString takeUUID;
    QString soundRoll;
    bool mos = false;
    QString startKey;  // "yyyyMMddHHmmss", "" until rolled
    // The clip's rowid, used to break ties between clips with the same start.
    qint64 order = 0;
};

// The day's clips, slates and wild tracks, by start (unrolled last).
QList<DayClip> dayClipsByStart(Production& production, const QString& stripBoardDayUUID) {
    // Only rows that are not deleted count, at every step from clip through take-camera setting
    // and take to a shot on the day.
    SqliteStatement& query = production.database().statement(QStringLiteral(
        "SELECT c.clipUUID, t.takeUUID, c.soundRoll, c.mOSFlag, c.startDateTime, c.rowid FROM tblClip c "
        "JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = c.takeCameraSettingUUID AND tcs.DeletedFlag = 0 "
        "JOIN tblTake t ON t.takeUUID = tcs.takeUUID AND t.DeletedFlag = 0 "
        "JOIN tblShot s ON s.shotUUID = t.shotUUID AND s.DeletedFlag = 0 "
        "WHERE s.stripBoardDayUUID = ? AND c.DeletedFlag = 0"));
    query.bindAll({stripBoardDayUUID});
    QList<DayClip> clips;
    while (query.step()) {
        const QString start = query.text(4);
        // For a value of the expected length, the year, month and day are moved in front of the
        // time, so that comparing keys as text orders them in time. Any other length gives an
        // empty key, which marks the clip as not yet rolled.
        const QString key = start.size() == shotkinds::kClipDateTimeFormat.size()
                                ? start.mid(6, 4) + start.left(2) + start.mid(3, 2) + start.mid(11)
                                : QString();
        clips << DayClip{query.text(0), query.text(1), query.text(2), query.integer(3) != 0, key, query.integer(5)};
    }
    query.reset();
    // The stable sort puts rolled clips before clips that have not rolled, orders them by key, and
    // breaks ties by rowid.
    std::stable_sort(clips.begin(), clips.end(), [](const DayClip& a, const DayClip& b) {
        if (a.startKey.isEmpty() != b.startKey.isEmpty()) return !a.startKey.isEmpty();
        if (a.startKey != b.startKey) return a.startKey < b.startKey;
        return a.order < b.order;
    });
    return clips;
}

}  // namespace

// Writes values and remembers what each was, for the changed notification
// and for undo.
class ClipCellEditor::Writer {
public:
    explicit Writer(Production& production) : production_(production) {}

    Record get(const QString& table, const QString& uuid) {
        std::optional<Record> record = production_.get(table, uuid);
        if (!record) throw std::runtime_error("The record to change is missing.");
        return *record;
    }
    // An unchanged value is neither saved nor recorded. A changed one is saved at once, inside the
    // transaction that edit opened.
    void set(Record& record, const QString& field, const QVariant& value) {
        const QVariant before = record.value(field);
        if (sameValue(before, value)) return;
        record.setValue(field, value);
        production_.save(record);
        // The after value is read back from the record, so the recorded change holds what setValue
        // actually kept.
        edit.changes << FieldChange{record.tableName(), record.uuid(), field, before, record.value(field)};
    }
    void changedClips(const QStringList& clips) {
        // Clips are kept in the order they were first seen, and a repeated clip is added only
        // once.
        for (const QString& clip : clips)
            if (!edit.changedClips.contains(clip)) edit.changedClips << clip;
    }

    ClipEdit edit;

private:
    Production& production_;
};

ClipCellEditor::ClipCellEditor(Production& production, UserInterface& ui, NotificationCenter& notifications,
                               int timecodeType)
    : production_(production), ui_(ui), notifications_(notifications), timecodeType_(timecodeType) {}

const QStringList& ClipCellEditor::clipStatuses() {
    static const QStringList statuses{QStringLiteral("Active"), QStringLiteral("Circle"), QStringLiteral("Hold"),
                                      QStringLiteral("Ignore")};
    return statuses;
}

int ClipCellEditor::framesPerSecond(int timecodeType) {
    // Timecode types 1 and 5 allow 24 frames, type 2 allows 25, and every other type allows 30.
    // readTimecode and the timecode refusal message both use this.
    switch (timecodeType) {
    case 1:
    case 5: return 24;
    case 2: return 25;
    default: return 30;
    }
}

std::optional<double> ClipCellEditor::readRecordedTime(const QString& text) {
    // Both forms give seconds: "90.5" and "1:30.5" both give 90.5. In the minutes form, the
    // seconds start with a digit from 0 to 5, so they stay under 60. Signs, blanks and other text
    // give nullopt.
    static const QRegularExpression seconds(QStringLiteral("^(\\d+(?:\\.\\d+)?)$"));
    static const QRegularExpression minutes(QStringLiteral("^(\\d+):([0-5]?\\d(?:\\.\\d+)?)$"));
    const QString typed = text.trimmed();
    if (const QRegularExpressionMatch match = seconds.match(typed); match.hasMatch())
        return match.captured(1).toDouble();
    if (const QRegularExpressionMatch match = minutes.match(typed); match.hasMatch())
        return match.captured(1).toDouble() * 60.0 + match.captured(2).toDouble();
    return std::nullopt;
}

std::optional<QString> ClipCellEditor::readTimecode(const QString& text, int timecodeType) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})[:.](\\d{1,2})[:.](\\d{1,2})[:;.](\\d{1,2})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch()) return std::nullopt;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    const int frames = match.captured(4).toInt();
    if (hours > 23 || minutes > 59 || seconds > 59 || frames >= framesPerSecond(timecodeType)) return std::nullopt;
    return QString::asprintf("%02d:%02d:%02d:%02d", hours, minutes, seconds, frames);
}

bool ClipCellEditor::refuse(const char* titleKey, const QString& message) {
    ui_.alert(Messages::text(titleKey), message, {QStringLiteral("OK")});
    // The function always throws after the alert, so code after a refuse call runs only for
    // accepted input.
    throw EditRefused();
}

ClipEdit ClipCellEditor::edit(const QString& clipUUID, const QString& columnId, const QString& text) {
    const std::optional<ClipGridColumn> column = ClipGridColumns::find(columnId);
    // An unknown or read-only column, or a missing clip, gives an empty ClipEdit with stored
    // false.
    if (!column || !column->editable()) return {};
    const QList<ClipGridRow> rows = ClipGridSource(production_).clipRows({clipUUID});
    if (rows.isEmpty()) return {};
    const ClipGridRow& row = rows.first();
    try {
        // This check runs before the transaction opens, so a refusal while rolling writes nothing.
        if (production_.isClipRolling(clipUUID) && ClipGridColumns::stampedByRollOrCut(column->identifier))
            refuse("MESSAGE145TITLE", Messages::text("MESSAGE145"));
        // Everything store writes is committed together once it returns. This includes rolls and
        // list items that were inserted outside the Writer. A throw from store skips the commit.
        Transaction transaction(production_.database());
        Writer writer(production_);
        writer.edit.column = column->identifier;
        store(writer, row, *column, text);
        transaction.commit();
        writer.edit.stored = true;
        // An edit that changed nothing still counts as stored, but it names no clips, so its
        // caller posts nothing.
        if (writer.edit.changes.isEmpty()) writer.edit.changedClips.clear();
        return writer.edit;
    } catch (const EditRefused&) {
        return {};
    }
}

void ClipCellEditor::store(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column, const QString& text) {
    const QString& id = column.identifier;
    // The order of these checks matters. Named columns come first, then cell kinds, then settings.
    // So a check box that is a setting goes through storeCheckBox, which sends it on to
    // storeSettingValue.
    if (id == QLatin1String("cameraRoll")) return storeCameraRoll(writer, row, text);
    if (id == QLatin1String("soundRoll")) return storeSoundRoll(writer, row, text);
    if (id == QLatin1String("startDateTime") || id == QLatin1String("endDateTime")) return storeTime(writer, row, id, text);
    if (id == QLatin1String("timecodeIn") || id == QLatin1String("timecodeOut")) return storeTimecode(writer, row, id, text);
    if (id == QLatin1String("recordedTime")) return storeRecordedTime(writer, row, text);
    if (id == QLatin1String("cameraTypeDescription")) return storeCameraType(writer, row, text);
    if (id == QLatin1String("setup")) return storeSlate(writer, row, text);
    if (column.cell == ClipGridColumn::Cell::CheckBox) return storeCheckBox(writer, row, column, text);
    if (column.cell == ClipGridColumn::Cell::Combo) return storeListItem(writer, row, column, text);
    if (column.isSetting()) return storeSettingValue(writer, row, column, text);
    // Clip texts: clip number and comments, stored as typed.
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, column.field, text);
    writer.changedClips({row.clipUUID});
}

void ClipCellEditor::storeCameraRoll(Writer& writer, const ClipGridRow& row, const QString& text) {
    // Roll numbers are stored in upper case. A blank entry stores an empty roll uuid, which
    // unlinks the roll.
    const QString number = text.trimmed().toUpper();
    QString rollUUID;
    if (!number.isEmpty()) {
        std::optional<Record> roll = ShotQueries(production_).cameraRollForRollNumber(row.cameraTypeUUID, number);
        if (!roll) {
            // A roll number not yet known for the camera type becomes a new roll. It is inserted
            // directly, so it is not among the recorded changes.
            Record created = production_.newRecord(QStringLiteral("tblCameraRoll"));
            created.setValue(QStringLiteral("cameraTypeUUID"), row.cameraTypeUUID);
            created.setValue(QStringLiteral("rollNumber"), number);
            production_.insert(created);
            roll = created;
        }
        rollUUID = roll->uuid();
    }
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, QStringLiteral("cameraRollUUID"), rollUUID);
    writer.changedClips({row.clipUUID});
}

void ClipCellEditor::storeSoundRoll(Writer& writer, const ClipGridRow& row, const QString& text) {
    const QString roll = text.trimmed().toUpper();
    // The previous roll comes from the grid row read before this edit.
    const QString previous = row.value(QStringLiteral("soundRoll")).trimmed();
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, QStringLiteral("soundRoll"), roll);
    writer.changedClips({row.clipUUID});

    // The take's other clips and the day's later clips, slates and wild tracks
    // alike, that were on the previous roll follow it, MOS clips excepted.
    if (!previous.isEmpty() && !roll.isEmpty() && previous.compare(roll, Qt::CaseInsensitive) != 0) {
        const QList<DayClip> day = dayClipsByStart(production_, row.stripBoardDayUUID);
        const auto self = std::find_if(day.begin(), day.end(),
                                       [&](const DayClip& other) { return other.clipUUID == row.clipUUID; });
        // When the clip is not found among the day's clips, the position is the end of the list.
        // Then only clips of the same take can follow.
        const qsizetype position = self == day.end() ? day.size() : self - day.begin();
        for (qsizetype i = 0; i < day.size(); ++i) {
            const DayClip& other = day[i];
            if (other.clipUUID == row.clipUUID || other.mos) continue;
            // Earlier clips follow only when they belong to the same take. Later clips of any take
            // follow. For example, with day clips A (take 1), B (this clip, take 2) and C (take
            // 3), A is passed over and C follows if it is on the previous roll.
            if (i < position && other.takeUUID != row.takeUUID) continue;
            // Only clips still on the previous roll change, compared trimmed and ignoring case.
            if (other.soundRoll.trimmed().compare(previous, Qt::CaseInsensitive) != 0) continue;
            Record later = writer.get(QStringLiteral("tblClip"), other.clipUUID);
            writer.set(later, QStringLiteral("soundRoll"), roll);
            writer.changedClips({other.clipUUID});
        }
    }

    const QString lastKey = key(keys::LastSoundRoll);
    const QString last = production_.settingValueForKey(lastKey);
    const std::optional<qint64> typed = rollNumber(roll);
    const std::optional<qint64> lastNumber = rollNumber(last);
    // The last sound roll moves forward only. For example, with the last roll "S4", typing "S5"
    // replaces it and typing "S3" keeps it. A last roll with no number is always replaced, and a
    // roll typed without a number never replaces it.
    if (typed && (!lastNumber || *typed >= *lastNumber) && last != roll) {
        // The setting is remembered by undo like any other stored value.
        writer.edit.changes << FieldChange{QStringLiteral("setting"), lastKey, lastKey, last, roll};
        // The setting is written outside the Writer, so its change is added to the edit by hand
        // above.
        production_.setSettingValue(roll, lastKey);
    }
}

void ClipCellEditor::storeTime(Writer& writer, const ClipGridRow& row, const QString& column, const QString& text) {
    // Only a time is typed. The date is worked out below.
    QTime time = QTime::fromString(text.trimmed(), QStringLiteral("HH:mm:ss"));
    if (!time.isValid()) time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
    if (!time.isValid()) refuse("MESSAGE141TITLE", Messages::text("MESSAGE141"));

    const QDate dayDate = QDate::fromString(row.shootDate, Qt::ISODate);
    const bool isStart = column == QLatin1String("startDateTime");
    // A start keeps the date already stored in its own column.
    QString date = dateOf(isStart ? row.startDateTime : row.endDateTime);
    if (!isStart && !dateOf(row.startDateTime).isEmpty()) {
        // The end is on the start's day, or the next day when it is earlier.
        const QDateTime start = QDateTime::fromString(row.startDateTime, shotkinds::kClipDateTimeFormat);
        QDate endDate = start.date();
        // For example, a start at 23:50:00 with an end typed as 00:10:00 puts the end on the day
        // after the start.
        if (time < start.time()) endDate = endDate.addDays(1);
        date = endDate.toString(kClipDate);
    }
    // The fallbacks run in order: the other column's date, then the shoot day's date, then today.
    if (date.isEmpty()) date = dateOf(isStart ? row.endDateTime : row.startDateTime);
    if (date.isEmpty() && dayDate.isValid()) date = dayDate.toString(kClipDate);
    if (date.isEmpty()) date = QDate::currentDate().toString(kClipDate);

    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, column, date + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm:ss")));
    writer.changedClips({row.clipUUID});
}

void ClipCellEditor::storeTimecode(Writer& writer, const ClipGridRow& row, const QString& column, const QString& text) {
    QString stored;
    // A blank entry clears the timecode without being checked.
    if (!text.trimmed().isEmpty()) {
        const std::optional<QString> timecode = readTimecode(text, timecodeType_);
        if (!timecode)
            refuse("MESSAGE142TITLE", Messages::text("MESSAGE142").arg(framesPerSecond(timecodeType_)));
        stored = *timecode;
    }
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, column, stored);
    writer.changedClips({row.clipUUID});
}

void ClipCellEditor::storeRecordedTime(Writer& writer, const ClipGridRow& row, const QString& text) {
    const std::optional<double> seconds = readRecordedTime(text);
    if (!seconds) refuse("MESSAGE143TITLE", Messages::text("MESSAGE143"));
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    // The value is stored as a number of seconds, not as the typed text.
    writer.set(clip, QStringLiteral("recordedTime"), *seconds);
    writer.changedClips({row.clipUUID});
}

// The shot window's slate rules; the takes renumbered with it are part of the edit.
void ClipCellEditor::storeSlate(Writer& writer, const ClipGridRow& row, const QString& text) {
    // The setup's clips are gathered before the change so that all of them can be reported
    // afterwards.
    const QStringList clips = clipsWhere({}, QStringLiteral("t.shotUUID = ?"), {row.shotUUID});
    // A slate change is refused while any clip of the setup is rolling, not only the edited one.
    if (std::any_of(clips.begin(), clips.end(), [this](const QString& clip) { return production_.isClipRolling(clip); }))
        refuse("MESSAGE145TITLE", Messages::text("MESSAGE148"));
    SlateChange change(production_, ui_, writer.get(QStringLiteral("tblShot"), row.shotUUID));
    const QString slate = SlateChange::normalised(text);
    // A slate that is the same once normalised is neither stored nor refused.
    if (slate == change.currentSlate()) return;
    const std::optional<int> firstTakeNumber = change.confirm(slate);
    // A confirmation without a first take number ends the edit as refused, with nothing stored.
    if (!firstTakeNumber) throw EditRefused();
    change.store(slate, *firstTakeNumber,
                 [&writer](Record& record, const QString& field, const QVariant& value) { writer.set(record, field, value); });
    writer.changedClips(clips);
}

void ClipCellEditor::storeCheckBox(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column,
                                   const QString& text) {
    const std::optional<bool> on = readBox(text);
    if (!on) refuse("MESSAGE144TITLE", Messages::text("MESSAGE144").arg(text));
    // A check box that is a camera setting is stored as 1 or 0 on the setting, following the
    // setting's copy rule.
    if (column.isSetting()) return storeSettingValue(writer, row, column, *on ? 1 : 0);
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, column.field, *on ? 1 : 0);
    writer.changedClips({row.clipUUID});
}

void ClipCellEditor::storeCameraType(Writer& writer, const ClipGridRow& row, const QString& text) {
    const std::optional<Record> type = lookupItem(QStringLiteral("tblCameraType"), text);
    if (!type) refuse("MESSAGE144TITLE", Messages::text("MESSAGE144").arg(text.trimmed()));
    // Choosing the camera's current type changes nothing.
    if (type->uuid() == row.cameraTypeUUID) return;
    const int onSetup = production_.store().count(
        QStringLiteral("tblCamera"), QStringLiteral("shotUUID = ? AND cameraTypeUUID = ? AND DeletedFlag = 0"),
        {row.shotUUID, type->uuid()});
    // A setup cannot have two cameras of the same type, so a type already on another camera of the
    // shot is refused.
    if (onSetup > 0)
        refuse("MESSAGE146TITLE", Messages::text("MESSAGE146").arg(type->text(QStringLiteral("title"))));
    Record camera = writer.get(QStringLiteral("tblCamera"), row.cameraUUID);
    writer.set(camera, QStringLiteral("cameraTypeUUID"), type->uuid());
    // Every clip filmed through any setting of this camera is reported, because all of them now
    // show the new type.
    writer.changedClips(clipsWhere(
        QStringLiteral("JOIN tblCameraSetting cs ON cs.cameraSettingUUID = tcs.cameraSettingUUID"),
        QStringLiteral("cs.cameraUUID = ?"), {row.cameraUUID}));
}

void ClipCellEditor::storeListItem(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column,
                                   const QString& text) {
    const QString& id = column.identifier;
    if (id == QLatin1String("clipStatus")) {
        // The match ignores case, and the list's own spelling is stored. For example, "circle" is
        // stored as "Circle".
        const auto found = std::find_if(clipStatuses().begin(), clipStatuses().end(), [&](const QString& status) {
            return status.compare(text.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (found == clipStatuses().end()) refuse("MESSAGE144TITLE", Messages::text("MESSAGE144").arg(text.trimmed()));
        Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
        writer.set(clip, column.field, *found);
        writer.changedClips({row.clipUUID});
        return;
    }
    if (id == QLatin1String("shotType")) {
        const QStringList types{shotkinds::kRegular, shotkinds::kWildTrack};
        const auto found = std::find_if(types.begin(), types.end(), [&](const QString& type) {
            return type.compare(text.trimmed(), Qt::CaseInsensitive) == 0;
        });
        if (found == types.end()) refuse("MESSAGE144TITLE", Messages::text("MESSAGE144").arg(text.trimmed()));
        Record shot = writer.get(QStringLiteral("tblShot"), row.shotUUID);
        writer.set(shot, column.field, *found);
        // The shot type shows on every clip of the setup, so all of them are reported.
        writer.changedClips(clipsWhere({}, QStringLiteral("t.shotUUID = ?"), {row.shotUUID}));
        return;
    }
    const std::optional<QString> item = lookupOrAdd(column, text);
    // nullopt means the user declined to add the item. An empty string is a valid item and clears
    // the field.
    if (!item) throw EditRefused();
    if (column.isSetting()) return storeSettingValue(writer, row, column, *item);
    // A field on the take is shown by every clip of that take.
    if (column.target == ClipGridColumn::Target::Take) {
        Record take = writer.get(QStringLiteral("tblTake"), row.takeUUID);
        writer.set(take, column.field, *item);
        writer.changedClips(clipsWhere({}, QStringLiteral("t.takeUUID = ?"), {row.takeUUID}));
        return;
    }
    Record clip = writer.get(QStringLiteral("tblClip"), row.clipUUID);
    writer.set(clip, column.field, *item);
    writer.changedClips({row.clipUUID});
}

std::optional<Record> ClipCellEditor::lookupItem(const QString& table, const QString& title) const {
    const QString typed = title.trimmed();
    if (typed.isEmpty()) return std::nullopt;
    // The SQL pass returns the match with the lowest sort order.
    const QList<Record> found = production_.store().select(
        table, QStringLiteral("DeletedFlag = 0 AND lower(trim(title)) = lower(?)"), {typed}, QStringLiteral("sortOrder"));
    if (!found.isEmpty()) return found.first();
    // lower() only folds ASCII; compare other titles here.
    for (const Record& item : production_.store().select(table, QStringLiteral("DeletedFlag = 0")))
        if (item.text(QStringLiteral("title")).trimmed().compare(typed, Qt::CaseInsensitive) == 0) return item;
    return std::nullopt;
}

std::optional<QString> ClipCellEditor::lookupOrAdd(const ClipGridColumn& column, const QString& text) {
    const QString typed = text.trimmed();
    // A blank entry gives an empty uuid, which clears the field rather than refusing it.
    if (typed.isEmpty()) return QString();
    if (std::optional<Record> item = lookupItem(column.lookupTable, typed)) return item->uuid();
    if (!column.addsToList) refuse("MESSAGE144TITLE", Messages::text("MESSAGE144").arg(typed));
    const int answer = ui_.alert(column.listName,
                                 QStringLiteral("%1 is not in the list. Would you like to add it?").arg(typed),
                                 {QStringLiteral("YES"), QStringLiteral("NO")});
    // Only an answer of 1 adds the item. Any other answer ends the edit as refused.
    if (answer != 1) return std::nullopt;

    Record item = production_.newRecord(column.lookupTable);
    SqliteStatement& highest = production_.database().statement(
        QStringLiteral("SELECT COALESCE(MAX(sortOrder), 0) FROM ") + column.lookupTable +
        QStringLiteral(" WHERE DeletedFlag = 0"));
    // The new item goes after the highest sort order in use, or gets 1 when the list is empty.
    const qint64 top = highest.step() ? highest.integer(0) : 0;
    highest.reset();
    item.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    item.setValue(QStringLiteral("title"), typed);
    item.setValue(QStringLiteral("sortOrder"), top + 1);
    if (item.hasColumn(QStringLiteral("zone"))) item.setValue(QStringLiteral("zone"), 5);
    production_.insert(item);
    // Every list descriptor for this table posts its added notification with the new item's uuid.
    for (const LookupListDescriptor& list : LookupListDescriptor::all())
        if (list.table == column.lookupTable) notifications_.post(list.addedNotification, item.uuid());
    return item.uuid();
}

Record ClipCellEditor::settingForEdit(Writer& writer, const ClipGridRow& row) {
    CameraSettingCopy copies(production_);
    Record setting = writer.get(QStringLiteral("tblCameraSetting"), row.cameraSettingUUID);
    // The setup's first take edits the shared setting itself, and so does a take whose setting no
    // other take uses. Any other take gets a copy, and only this take's row is pointed at it,
    // through the Writer, so the change is recorded.
    if (row.takeNumber == copies.firstTakeNumber(row.shotUUID) ||
        !copies.takeCameraSettingUUID(setting.uuid(), row.takeUUID))
        return setting;
    Record copy = copies.copyCameraSetting(setting.uuid());
    Record takeSetting = writer.get(QStringLiteral("tblTakeCameraSetting"), row.takeCameraSettingUUID);
    writer.set(takeSetting, QStringLiteral("cameraSettingUUID"), copy.uuid());
    return copy;
}

QString ClipCellEditor::titleOf(const QString& table, const QString& uuid) const {
    if (uuid.isEmpty()) return {};
    const std::optional<Record> item = production_.get(table, uuid);
    return item ? item->text(QStringLiteral("title")) : QString();
}

QString ClipCellEditor::builtShotDescription(const Record& setting) const {
    QStringList parts;
    // For example, mode "A" and look "B" give "A - B". A missing title is left out without a
    // separator.
    for (const QString& part : {titleOf(QStringLiteral("tblCameraModeType"), setting.text(QStringLiteral("cameraModeTypeUUID"))),
                                titleOf(QStringLiteral("tblShotLookType"), setting.text(QStringLiteral("shotLookTypeUUID")))})
        if (!part.isEmpty()) parts << part;
    return parts.join(QStringLiteral(" - "));
}

void ClipCellEditor::storeSettingValue(Writer& writer, const ClipGridRow& row, const ClipGridColumn& column,
                                       const QVariant& value) {
    if (row.cameraSettingUUID.isEmpty()) throw std::runtime_error("The clip has no camera setting.");
    Record setting = settingForEdit(writer, row);
    const QString before = builtShotDescription(setting);
    writer.set(setting, column.field, value);
    // Camera mode and shot look rebuild a description that is empty or was
    // built from them; a typed description is kept.
    if (column.identifier == QLatin1String("cameraMode") || column.identifier == QLatin1String("shotLookDescription")) {
        const QString description = setting.text(QStringLiteral("shotDescription"));
        // For example, with the description "A - B" built from the old values, changing the look
        // to "C" gives "A - C", while a typed "Wide" is kept.
        if (description.isEmpty() || description == before)
            writer.set(setting, QStringLiteral("shotDescription"), builtShotDescription(setting));
    }
    // Every clip using the setting that was edited, which may be the new copy, is reported, and
    // the edited clip always is.
    writer.changedClips(clipsWhere({}, QStringLiteral("tcs.cameraSettingUUID = ?"), {setting.uuid()}));
    writer.changedClips({row.clipUUID});
}

QStringList ClipCellEditor::clipsWhere(const QString& join, const QString& where, const QVariantList& values) const {
    // The join and where texts are pasted into the SQL, and only the values are bound. A where
    // clause may use the aliases c, tcs and t. Clips come back in rowid order.
    SqliteStatement& query = production_.database().statement(
        QStringLiteral("SELECT c.clipUUID FROM tblClip c JOIN tblTakeCameraSetting tcs ON tcs.takeCameraSettingUUID = "
                       "c.takeCameraSettingUUID JOIN tblTake t ON t.takeUUID = tcs.takeUUID ") +
        join + QStringLiteral(" WHERE c.DeletedFlag = 0 AND tcs.DeletedFlag = 0 AND ") + where +
        QStringLiteral(" ORDER BY c.rowid"));
    query.bindAll(values);
    QStringList clips;
    while (query.step()) clips << query.text(0);
    query.reset();
    return clips;
}

QStringList ClipCellEditor::comboItems(const QString& columnId) const {
    const std::optional<ClipGridColumn> column = ClipGridColumns::find(columnId);
    // Only combo columns have items. Any other column gives an empty list.
    if (!column || column->cell != ClipGridColumn::Cell::Combo) return {};
    if (column->identifier == QLatin1String("clipStatus")) return clipStatuses();
    if (column->identifier == QLatin1String("shotType")) return {shotkinds::kRegular, shotkinds::kWildTrack};
    QStringList titles;
    // List titles come from rows that are not deleted, in sortOrder, the same order lookupItem
    // prefers.
    for (const Record& item :
         production_.store().select(column->lookupTable, QStringLiteral("DeletedFlag = 0"), {}, QStringLiteral("sortOrder")))
        titles << item.text(QStringLiteral("title"));
    return titles;
}

}  // namespace kestrix
