/*
 * Edits the ordered script parts of one scene: rows are the scene's live tblScriptPart records
 * sorted by pageOrder then rowid, and a row number is a position in that list. Every insert,
 * delete and move rewrites pageOrder to run 1..n and renumbers all dialogue when the production
 * setting asks for it. Each change runs inside one transaction, and adding or editing a part
 * recounts its lines. A part still used by camera lines, dialog changes, action notes or the
 * breakdown is not deleted, and the user is told where it is used.
 */
#include "script/scene/SceneScriptParts.h"

#include "model/Production.h"
#include "model/SettingsKeys.h"
#include "model/SqliteDatabase.h"
#include "script/import/ScriptElementFormats.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kScriptPart = QStringLiteral("tblScriptPart");
const QString kPageOrder = QStringLiteral("pageOrder");
// Appended to each filter so soft-deleted rows are never listed or counted.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
}  // namespace

SceneScriptParts::SceneScriptParts(Production& production, UserInterface& ui, QString sceneUUID)
    : production_(production), ui_(ui), sceneUUID_(std::move(sceneUUID)) {}

QList<Record> SceneScriptParts::parts() const {
    return production_.store().select(kScriptPart, QStringLiteral("sceneUUID = ?") + kLive, {sceneUUID_},
                                      QStringLiteral("pageOrder, rowid"));
}

bool SceneScriptParts::validRow(int row, const QList<Record>& parts) const {
    return row >= 0 && row < parts.size();
}

void SceneScriptParts::measure(Record& part) const {
    // The stored line count is recomputed from the part's text and the production's formats, so it
    // must run after any change to the text or character.
    part.setValue(QStringLiteral("lines"), ScriptElementFormats(production_).scriptPartLines(part));
}

// Saves only rows whose pageOrder differs from their position plus one; after two rows of a
// consecutive list are swapped, just those two are written.
void SceneScriptParts::renumber(QList<Record>& parts) {
    for (int row = 0; row < parts.size(); ++row) {
        if (parts[row].integer(kPageOrder) == row + 1) continue;
        parts[row].setValue(kPageOrder, row + 1);
        production_.save(parts[row]);
    }
}

void SceneScriptParts::numberDialogueWhenOn() {
    // The setting counts as on only when its stored value is exactly "1".
    if (production_.settingValueForKey(QString::fromLatin1(keys::NumberDialogueFlag)) == QLatin1String("1"))
        production_.numberAllDialogue();
}

int SceneScriptParts::addScriptPart(int row, int partType, const QString& text, const QString& character) {
    Transaction transaction(production_.database());
    QList<Record> current = parts();
    // The new part goes after `row`: a row of -1 or less puts it first, and a row past the end
    // appends it. With three parts and row 1, at is 2 and the part gets pageOrder 3.
    const int at = std::clamp(row + 1, 0, int(current.size()));
    Record part = production_.newRecord(kScriptPart);
    part.setValue(QStringLiteral("sceneUUID"), sceneUUID_);
    part.setValue(QStringLiteral("partType"), partType);
    part.setValue(QStringLiteral("scriptText"), text);
    part.setValue(QStringLiteral("character"), character.trimmed().toUpper());
    part.setValue(QStringLiteral("characterOnly"), character.trimmed().toUpper());
    // Takes the page number of the part it follows, or of the first part when inserted at the top;
    // in an empty scene the page number stays empty.
    part.setValue(QStringLiteral("pageNumber"),
                  current.isEmpty() ? QString() : current[std::max(0, at - 1)].text(QStringLiteral("pageNumber")));
    part.setValue(kPageOrder, at + 1);
    measure(part);
    production_.insert(part);
    current.insert(at, part);
    // The new part already holds at + 1, so only the parts after it are shifted and saved.
    renumber(current);
    numberDialogueWhenOn();
    transaction.commit();
    // Returns the position the new part landed at.
    return at;
}

bool SceneScriptParts::editScriptPart(int row, const QString& text, const QString& character) {
    QList<Record> current = parts();
    if (!validRow(row, current)) return false;
    Record& part = current[row];
    Transaction transaction(production_.database());
    part.setValue(QStringLiteral("scriptText"), text);
    // Only part types 3 and 5 take a character; for other parts the argument is ignored.
    if (part.integer(QStringLiteral("partType")) == 3 || part.integer(QStringLiteral("partType")) == 5) {
        part.setValue(QStringLiteral("character"), character.trimmed().toUpper());
        part.setValue(QStringLiteral("characterOnly"), character.trimmed().toUpper());
    }
    measure(part);
    production_.save(part);
    transaction.commit();
    return true;
}

QString SceneScriptParts::setupName(const QString& shotUUID) const {
    const std::optional<Record> shot = production_.get(QStringLiteral("tblShot"), shotUUID);
    if (!shot) return {};
    const std::optional<Record> day =
        production_.get(QStringLiteral("tblStripBoardDay"), shot->text(QStringLiteral("stripBoardDayUUID")));
    const QString slate = shot->text(QStringLiteral("slates"));
    // Names the setup by its strip board day's title and its slates, or by the slates alone when
    // no day is found.
    return day ? QStringLiteral("%1 slate %2").arg(day->text(QStringLiteral("title")), slate)
               : QStringLiteral("slate %1").arg(slate);
}

QStringList SceneScriptParts::usesOfScriptPart(const QString& uuid) const {
    QStringList uses;
    // Adds each setup name once; a shot that can't be found adds nothing.
    const auto addSetup = [&](const QString& shotUUID) {
        const QString name = setupName(shotUUID);
        if (!name.isEmpty() && !uses.contains(name)) uses << name;
    };
    RecordStore& store = production_.store();
    // A camera line part counts when it starts at this part or links to it; its shot is reached
    // through its camera line and then its camera.
    for (const Record& linePart :
         store.select(QStringLiteral("tblCameraLinePart"),
                      QStringLiteral("(scriptPartUUIDStart = ? OR linkScriptPartUUID = ?)") + kLive, {uuid, uuid})) {
        const auto line = production_.get(QStringLiteral("tblCameraLine"), linePart.text(QStringLiteral("cameraLineUUID")));
        const auto camera =
            line ? production_.get(QStringLiteral("tblCamera"), line->text(QStringLiteral("cameraUUID"))) : std::nullopt;
        if (camera) addSetup(camera->text(QStringLiteral("shotUUID")));
    }
    for (const QString& table : {QStringLiteral("tblDialogChange"), QStringLiteral("tblActionNote")})
        for (const Record& note : store.select(table, QStringLiteral("scriptPartUUID = ?") + kLive, {uuid}))
            addSetup(note.text(QStringLiteral("shotUUID")));
    // Any strip or element link adds "breakdown" once, after the setup names.
    if (store.count(QStringLiteral("tblStripScriptPart"), QStringLiteral("scriptPartUUID = ?") + kLive, {uuid}) > 0 ||
        store.count(QStringLiteral("tblElementScriptPart"), QStringLiteral("scriptPartUUID = ?") + kLive, {uuid}) > 0)
        uses << QStringLiteral("breakdown");
    return uses;
}

bool SceneScriptParts::deleteScriptPart(int row) {
    QList<Record> current = parts();
    if (!validRow(row, current)) return false;
    const QStringList uses = usesOfScriptPart(current[row].uuid());
    // Any use blocks the delete, and the message lists the uses joined by commas.
    if (!uses.isEmpty()) {
        ui_.inform(Messages::text("DELETESCRIPTPARTTITLE"),
                   Messages::text("DELETESCRIPTPART").arg(uses.join(QStringLiteral(", "))));
        return false;
    }
    Transaction transaction(production_.database());
    production_.deleteRecord(current[row], QString());
    // The part is also removed from the local list so that renumber closes the gap: deleting row 1
    // of four moves the last two parts to pageOrder 2 and 3.
    current.removeAt(row);
    renumber(current);
    numberDialogueWhenOn();
    transaction.commit();
    return true;
}

bool SceneScriptParts::swap(int row, int other) {
    QList<Record> current = parts();
    // Moving the first row up or the last row down names a row outside the list, so the call
    // returns false and writes nothing.
    if (!validRow(row, current) || !validRow(other, current)) return false;
    Transaction transaction(production_.database());
    current.swapItemsAt(row, other);
    renumber(current);
    numberDialogueWhenOn();
    transaction.commit();
    return true;
}

bool SceneScriptParts::scriptPartUp(int row) { return swap(row, row - 1); }
bool SceneScriptParts::scriptPartDown(int row) { return swap(row, row + 1); }

}  // namespace kestrix
