/*
 * Reads and edits the breakdown of one scene. The scene reaches a strip through tblStripScene, the
 * strip reaches departments through tblStripDepartment, and each of these reaches elements through
 * tblStripDepartmentElement links, optionally for a character. addElements creates any missing
 * strip, element, strip department and link on demand, and can tie each link to a selected range
 * of a script part. Deletions go through Production::deleteRecord, with a shared group UUID when
 * several records go together. Characters of the scene are tblCharacterInScene rows. Title and
 * name lookups use sameTitle, and writes of more than one record run in a Transaction.
 */
#include "script/scene/SceneBreakdown.h"

#include "model/Production.h"
#include "model/RecordStore.h"
#include "model/SqliteDatabase.h"
#include "ui/Messages.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {

const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
const QString kTitle = QStringLiteral("title");
const QString kOK = QStringLiteral("OK");

// Two titles match when they are equal after trimming and ignoring case, so " Gun" matches "gun ".
bool sameTitle(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

}  // namespace

SceneBreakdown::SceneBreakdown(Production& production, UserInterface& ui, QString sceneUUID)
    : production_(production), ui_(ui), sceneUUID_(std::move(sceneUUID)) {}

// The scene's strip is that of its first live tblStripScene row by rowid; it is empty while the
// scene has none.
QString SceneBreakdown::stripUUID() const {
    const QList<Record> links = production_.store().select(QStringLiteral("tblStripScene"),
                                                           QStringLiteral("sceneUUID = ?") + kLive, {sceneUUID_},
                                                           QStringLiteral("rowid"));
    return links.isEmpty() ? QString() : links.first().text(QStringLiteral("stripUUID"));
}

// Reuses the existing strip or creates one together with its scene link. A new strip copies the
// scene's scriptedEighths when the scene record exists. addElements calls this inside its
// transaction, so a new strip is rolled back with the rest.
QString SceneBreakdown::makeStrip() {
    const QString existing = stripUUID();
    if (!existing.isEmpty()) return existing;
    const std::optional<Record> scene = production_.get(QStringLiteral("tblScene"), sceneUUID_);
    Record strip = production_.newRecord(QStringLiteral("tblStrip"));
    strip.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    if (scene) strip.setValue(QStringLiteral("stripEighths"), scene->integer(QStringLiteral("scriptedEighths")));
    production_.insert(strip);
    Record link = production_.newRecord(QStringLiteral("tblStripScene"));
    link.setValue(QStringLiteral("stripUUID"), strip.uuid());
    link.setValue(QStringLiteral("sceneUUID"), sceneUUID_);
    production_.insert(link);
    return strip.uuid();
}

// The first live department whose title matches by sameTitle, taken in whatever order the store
// returns them.
std::optional<Record> SceneBreakdown::departmentTitled(const QString& title) const {
    for (const Record& department :
         production_.store().select(QStringLiteral("tblDepartment"), QStringLiteral("DeletedFlag = 0")))
        if (sameTitle(department.text(kTitle), title)) return department;
    return std::nullopt;
}

// Pairs of department UUID and title for a chooser, ordered by sortOrder, then title.
QList<std::pair<QString, QString>> SceneBreakdown::departmentChoices() const {
    QList<std::pair<QString, QString>> choices;
    for (const Record& department : production_.store().select(QStringLiteral("tblDepartment"),
                                                               QStringLiteral("DeletedFlag = 0"), {},
                                                               QStringLiteral("sortOrder, title")))
        choices.append({department.uuid(), department.text(kTitle)});
    return choices;
}

// Builds one Department entry per live strip department, in rowid order; the title is empty when
// the department record is missing. For each entry, elements[i] is the label shown for links[i],
// for example "Sword (ANNA)" when the link has a character, or just "Sword" when it has none.
QList<SceneBreakdown::Department> SceneBreakdown::departments() const {
    QList<Department> list;
    const QString strip = stripUUID();
    if (strip.isEmpty()) return list;
    for (const Record& stripDepartment : production_.store().select(
             QStringLiteral("tblStripDepartment"), QStringLiteral("stripUUID = ?") + kLive, {strip}, QStringLiteral("rowid"))) {
        const QString departmentUUID = stripDepartment.text(QStringLiteral("departmentUUID"));
        const std::optional<Record> department = production_.get(QStringLiteral("tblDepartment"), departmentUUID);
        Department entry{departmentUUID, department ? department->text(kTitle) : QString(), {}, {}};
        for (const Record& link : production_.store().select(QStringLiteral("tblStripDepartmentElement"),
                                                             QStringLiteral("stripDepartmentUUID = ?") + kLive,
                                                             {stripDepartment.uuid()}, QStringLiteral("rowid"))) {
            const std::optional<Record> element =
                production_.get(QStringLiteral("tblElement"), link.text(QStringLiteral("elementUUID")));
            const std::optional<Record> character =
                production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID")));
            // A link whose element is missing is skipped before anything is appended, so elements
            // and links keep equal length and stay index-aligned.
            if (!element) continue;
            entry.elements << (character ? QStringLiteral("%1 (%2)").arg(element->text(kTitle),
                                                                          character->text(QStringLiteral("characterName")))
                                         : element->text(kTitle));
            entry.links << link.uuid();
        }
        list << entry;
    }
    return list;
}

// Characters are searched across the whole production, not only this scene, and compared with
// sameTitle.
std::optional<Record> SceneBreakdown::characterNamed(const QString& name) const {
    for (const Record& character :
         production_.store().select(QStringLiteral("tblCharacter"), QStringLiteral("DeletedFlag = 0")))
        if (sameTitle(character.text(QStringLiteral("characterName")), name)) return character;
    return std::nullopt;
}

bool SceneBreakdown::addCharacter(const QString& name) {
    const std::optional<Record> character = characterNamed(name);
    if (!character) {
        ui_.alert(QStringLiteral("Add Character"), QStringLiteral("%1 is not a character of the production.").arg(name),
                  {kOK});
        return false;
    }
    // A character already in the scene counts as success and adds no second row, so repeated adds
    // are harmless.
    if (production_.store().count(QStringLiteral("tblCharacterInScene"),
                                  QStringLiteral("sceneUUID = ? AND characterUUID = ?") + kLive,
                                  {sceneUUID_, character->uuid()}) > 0)
        return true;
    Record link = production_.newRecord(QStringLiteral("tblCharacterInScene"));
    link.setValue(QStringLiteral("sceneUUID"), sceneUUID_);
    link.setValue(QStringLiteral("characterUUID"), character->uuid());
    link.setValue(QStringLiteral("characterInSceneType"), 3);
    production_.insert(link);
    return true;
}

bool SceneBreakdown::removeCharacter(const QString& name) {
    const std::optional<Record> character = characterNamed(name);
    // An unknown name and a character not in this scene both lead to the same "not in this scene"
    // alert.
    const QList<Record> links =
        character ? production_.store().select(QStringLiteral("tblCharacterInScene"),
                                               QStringLiteral("sceneUUID = ? AND characterUUID = ?") + kLive,
                                               {sceneUUID_, character->uuid()})
                  : QList<Record>();
    if (links.isEmpty()) {
        ui_.alert(QStringLiteral("Remove Character"), QStringLiteral("%1 is not in this scene.").arg(name), {kOK});
        return false;
    }
    // Only the second button, YES, goes on; every live link for that character in the scene is
    // then deleted in one transaction.
    if (ui_.alert(Messages::text("MESSAGE1011TITLE"), Messages::text("MESSAGE1011"),
                  {QStringLiteral("NO"), QStringLiteral("YES")}) != 2)
        return false;
    Transaction transaction(production_.database());
    for (const Record& link : links) production_.deleteRecord(link, QString());
    transaction.commit();
    return true;
}

// Only the exact setting "Y" means one element; an unset or any other value means the entry is
// split at commas.
bool SceneBreakdown::saveMultipleItemsAsOneElement() const {
    return production_.settingValueForKey(QStringLiteral("KESTRIXSaveMultipleItemsAsOneElement")) == QLatin1String("Y");
}

// Reuses the first live element of the department, by rowid, whose title matches by sameTitle;
// otherwise it creates the element with the title as given. It also adds a tblElementDepartment
// row, and records the current user as owner when there is one.
Record SceneBreakdown::elementFor(const QString& title, const QString& departmentUUID) {
    for (const Record& element : production_.store().select(QStringLiteral("tblElement"),
                                                            QStringLiteral("departmentUUID = ?") + kLive,
                                                            {departmentUUID}, QStringLiteral("rowid")))
        if (sameTitle(element.text(kTitle), title)) return element;
    Record element = production_.newRecord(QStringLiteral("tblElement"));
    element.setValue(QStringLiteral("productionUUID"), production_.productionUUID());
    element.setValue(kTitle, title);
    element.setValue(QStringLiteral("departmentUUID"), departmentUUID);
    if (production_.currentUser()) element.setValue(QStringLiteral("elementOwnerUUID"), production_.currentUser()->uuid());
    production_.insert(element);
    Record link = production_.newRecord(QStringLiteral("tblElementDepartment"));
    link.setValue(QStringLiteral("elementUUID"), element.uuid());
    link.setValue(QStringLiteral("departmentUUID"), departmentUUID);
    production_.insert(link);
    return element;
}

// One strip department per strip and department: the first live match is reused, otherwise one is
// inserted.
Record SceneBreakdown::stripDepartmentFor(const QString& strip, const QString& departmentUUID) {
    const QList<Record> found = production_.store().select(QStringLiteral("tblStripDepartment"),
                                                           QStringLiteral("stripUUID = ? AND departmentUUID = ?") + kLive,
                                                           {strip, departmentUUID});
    if (!found.isEmpty()) return found.first();
    Record stripDepartment = production_.newRecord(QStringLiteral("tblStripDepartment"));
    stripDepartment.setValue(QStringLiteral("stripUUID"), strip);
    stripDepartment.setValue(QStringLiteral("departmentUUID"), departmentUUID);
    production_.insert(stripDepartment);
    return stripDepartment;
}

// A link is identified by strip department, element and character, so the same element for two
// characters in one department yields two links.
Record SceneBreakdown::elementLinkFor(const Record& stripDepartment, const Record& element, const QString& characterUUID) {
    const QList<Record> found = production_.store().select(
        QStringLiteral("tblStripDepartmentElement"),
        QStringLiteral("stripDepartmentUUID = ? AND elementUUID = ? AND characterUUID = ?") + kLive,
        {stripDepartment.uuid(), element.uuid(), characterUUID});
    if (!found.isEmpty()) return found.first();
    Record link = production_.newRecord(QStringLiteral("tblStripDepartmentElement"));
    link.setValue(QStringLiteral("stripDepartmentUUID"), stripDepartment.uuid());
    link.setValue(QStringLiteral("elementUUID"), element.uuid());
    link.setValue(QStringLiteral("characterUUID"), characterUUID);
    if (production_.currentUser())
        link.setValue(QStringLiteral("stripDepartmentElementOwnerUUID"), production_.currentUser()->uuid());
    production_.insert(link);
    return link;
}

// Returns the selected slice of the script part's text. It is empty when the part is missing or
// the selection is empty; mid clips at the end, so location 10 and length 5 over a 12-character
// text give 2 characters, and a location past the end gives an empty string.
QString SceneBreakdown::selectedText(const ScriptSelection& selection) const {
    const std::optional<Record> part = production_.get(QStringLiteral("tblScriptPart"), selection.scriptPartUUID);
    if (!part || selection.isEmpty()) return {};
    return part->text(QStringLiteral("scriptText")).mid(selection.location, selection.length);
}

// Ties a link to a selected range through three records: an element-to-part range, a strip script
// part for the strip, part and link, and a range selection under that strip part. Each is looked
// up before insertion, so saving the same selection again adds nothing.
void SceneBreakdown::tieToScript(const QString& strip, const Record& element, const Record& link,
                                 const ScriptSelection& selection) {
    const QString text = selectedText(selection);
    RecordStore& store = production_.store();
    if (store.count(QStringLiteral("tblElementScriptPart"),
                    QStringLiteral("elementUUID = ? AND scriptPartUUID = ? AND rangeLocation = ? AND rangeLength = ?") + kLive,
                    {element.uuid(), selection.scriptPartUUID, selection.location, selection.length}) == 0) {
        Record elementPart = production_.newRecord(QStringLiteral("tblElementScriptPart"));
        elementPart.setValue(QStringLiteral("elementUUID"), element.uuid());
        elementPart.setValue(QStringLiteral("scriptPartUUID"), selection.scriptPartUUID);
        elementPart.setValue(QStringLiteral("rangeLocation"), selection.location);
        elementPart.setValue(QStringLiteral("rangeLength"), selection.length);
        elementPart.setValue(QStringLiteral("selectedText"), text);
        production_.insert(elementPart);
    }
    const QList<Record> stripParts = store.select(
        QStringLiteral("tblStripScriptPart"),
        QStringLiteral("stripUUID = ? AND scriptPartUUID = ? AND stripDepartmentElementUUID = ?") + kLive,
        {strip, selection.scriptPartUUID, link.uuid()});
    QString stripPartUUID;
    if (stripParts.isEmpty()) {
        Record stripPart = production_.newRecord(QStringLiteral("tblStripScriptPart"));
        stripPart.setValue(QStringLiteral("stripUUID"), strip);
        stripPart.setValue(QStringLiteral("scriptPartUUID"), selection.scriptPartUUID);
        stripPart.setValue(QStringLiteral("stripDepartmentElementUUID"), link.uuid());
        production_.insert(stripPart);
        stripPartUUID = stripPart.uuid();
    } else {
        stripPartUUID = stripParts.first().uuid();
    }
    if (store.count(QStringLiteral("tblStripScriptPartSelection"),
                    QStringLiteral("stripScriptPartUUID = ? AND rangeLocation = ? AND rangeLength = ?") + kLive,
                    {stripPartUUID, selection.location, selection.length}) > 0)
        return;
    Record stripSelection = production_.newRecord(QStringLiteral("tblStripScriptPartSelection"));
    stripSelection.setValue(QStringLiteral("stripScriptPartUUID"), stripPartUUID);
    stripSelection.setValue(QStringLiteral("rangeLocation"), selection.location);
    stripSelection.setValue(QStringLiteral("rangeLength"), selection.length);
    stripSelection.setValue(QStringLiteral("selectedText"), text);
    production_.insert(stripSelection);
}

// Turns one typed entry into element titles. Unless saved as one, it is split at commas, so "hat,
// coat ,," gives "hat" and "coat"; saved as one, it stays a single trimmed title. All checks come
// before the transaction, so a refused entry writes nothing.
bool SceneBreakdown::addElements(const QString& entry, const QStringList& departmentUUIDs, const QString& characterUUID,
                                 std::optional<bool> asOne, const ScriptSelection& selection) {
    QStringList titles;
    // An explicit asOne from the caller overrides the stored setting; only nullopt falls back to
    // it.
    if (asOne.value_or(saveMultipleItemsAsOneElement())) {
        if (!entry.trimmed().isEmpty()) titles << entry.trimmed();
    } else {
        for (const QString& piece : entry.split(QLatin1Char(',')))
            if (!piece.trimmed().isEmpty()) titles << piece.trimmed();
    }
    if (titles.isEmpty()) {
        ui_.alert(QStringLiteral("Save Element"), QStringLiteral("Please enter the element."), {kOK});
        return false;
    }
    if (departmentUUIDs.isEmpty()) {
        ui_.alert(QStringLiteral("Save Element"), QStringLiteral("Please select at least one department."), {kOK});
        return false;
    }
    // A selection whose text comes out empty means its part is missing or its range lies outside
    // the part's text.
    if (!selection.isEmpty() && selectedText(selection).isEmpty()) {
        ui_.alert(QStringLiteral("Save Element"), QStringLiteral("The selected text is not in this scene's script."), {kOK});
        return false;
    }
    Transaction transaction(production_.database());
    const QString strip = makeStrip();
    // Each title is added to each chosen department: two titles and three departments give six
    // links, reusing any element, strip department or link that already exists.
    for (const QString& title : titles)
        for (const QString& departmentUUID : departmentUUIDs) {
            const Record element = elementFor(title, departmentUUID);
            const Record link = elementLinkFor(stripDepartmentFor(strip, departmentUUID), element, characterUUID);
            if (!selection.isEmpty()) tieToScript(strip, element, link, selection);
        }
    transaction.commit();
    return true;
}

void SceneBreakdown::setSaveMultipleItemsAsOneElement(bool asOne) {
    production_.setSettingValue(asOne ? QStringLiteral("Y") : QStringLiteral("N"),
                                QStringLiteral("KESTRIXSaveMultipleItemsAsOneElement"));
}

// Characters follow the rowid order of the scene's live links; a link whose character record is
// missing is skipped.
QList<Record> SceneBreakdown::charactersOfScene() const {
    QList<Record> characters;
    for (const Record& link : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                         QStringLiteral("sceneUUID = ?") + kLive, {sceneUUID_},
                                                         QStringLiteral("rowid")))
        if (const std::optional<Record> character =
                production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID"))))
            characters << *character;
    return characters;
}

// Returns the live links under this scene's live strip department for the department, in rowid
// order, or nothing when the scene has no strip.
QList<Record> SceneBreakdown::elementLinks(const QString& departmentUUID) const {
    const QString strip = stripUUID();
    if (strip.isEmpty()) return {};
    return production_.store().select(
        QStringLiteral("tblStripDepartmentElement"),
        QStringLiteral("stripDepartmentUUID IN (SELECT stripDepartmentUUID FROM tblStripDepartment WHERE "
                       "stripUUID = ? AND departmentUUID = ? AND DeletedFlag = 0)") + kLive,
        {strip, departmentUUID}, QStringLiteral("rowid"));
}

// Collects every link in the department whose element title matches by sameTitle, for example one
// per character, and deletes them all after a Yes.
bool SceneBreakdown::deleteElement(const QString& departmentUUID, const QString& title) {
    const QString strip = stripUUID();
    QList<Record> links;
    if (!strip.isEmpty())
        for (const Record& link : production_.store().select(
                 QStringLiteral("tblStripDepartmentElement"),
                 QStringLiteral("stripDepartmentUUID IN (SELECT stripDepartmentUUID FROM tblStripDepartment WHERE "
                                "stripUUID = ? AND departmentUUID = ?)") + kLive,
                 {strip, departmentUUID})) {
            const std::optional<Record> element =
                production_.get(QStringLiteral("tblElement"), link.text(QStringLiteral("elementUUID")));
            if (element && sameTitle(element->text(kTitle), title)) links << link;
        }
    if (links.isEmpty()) {
        ui_.alert(QStringLiteral("Delete Element"), QStringLiteral("%1 is not in this scene's breakdown.").arg(title), {kOK});
        return false;
    }
    if (ui_.alert(QStringLiteral("Delete Element"), QStringLiteral("Are you sure you want to delete this element?"),
                  {QStringLiteral("No"), QStringLiteral("Yes")}) != 2)
        return false;
    Transaction transaction(production_.database());
    // One group UUID covers every link deleted here, so they are recorded together.
    const QString group = RecordStore::newUuid();
    for (const Record& link : links) production_.deleteRecord(link, group);
    transaction.commit();
    return true;
}

// Deletes every link of the strip department, whether live or not, and then the strip department
// itself, all under the caller's group UUID.
void SceneBreakdown::removeStripDepartment(const Record& stripDepartment, const QString& deleteGroupUUID) {
    for (const Record& link : production_.store().select(QStringLiteral("tblStripDepartmentElement"),
                                                         QStringLiteral("stripDepartmentUUID = ?"),
                                                         {stripDepartment.uuid()}))
        production_.deleteRecord(link, deleteGroupUUID);
    production_.deleteRecord(stripDepartment, deleteGroupUUID);
}

bool SceneBreakdown::deleteDepartment(const QString& departmentUUID) {
    const QString strip = stripUUID();
    const QList<Record> here = strip.isEmpty() ? QList<Record>()
                                               : production_.store().select(QStringLiteral("tblStripDepartment"),
                                                                            QStringLiteral("stripUUID = ? AND departmentUUID = ?") + kLive,
                                                                            {strip, departmentUUID});
    if (here.isEmpty()) {
        ui_.alert(QStringLiteral("Delete Scene Department"), QStringLiteral("The department is not in this scene."), {kOK});
        return false;
    }
    // The buttons are numbered in order: 1 is this scene only, 2 is all scenes and 3 is cancel.
    const int answer = ui_.alert(
        QStringLiteral("Delete Scene Department"),
        QStringLiteral("Are you sure you want to remove this department from this scene?\n\nAnd, would you like to "
                       "remove it from every scene?"),
        {QStringLiteral("This Scene"), QStringLiteral("All Scenes"), QStringLiteral("Cancel")});
    if (answer == 3) return false;
    return removeDepartment(departmentUUID, answer == 2);
}

// With allScenes, every live strip department of this department across the production is removed;
// otherwise only this scene's strip. An empty target list returns false without an alert.
bool SceneBreakdown::removeDepartment(const QString& departmentUUID, bool allScenes) {
    const QString strip = stripUUID();
    const QList<Record> targets =
        allScenes ? production_.store().select(QStringLiteral("tblStripDepartment"),
                                               QStringLiteral("departmentUUID = ?") + kLive, {departmentUUID})
                  : production_.store().select(QStringLiteral("tblStripDepartment"),
                                               QStringLiteral("stripUUID = ? AND departmentUUID = ?") + kLive,
                                               {strip, departmentUUID});
    if (targets.isEmpty()) return false;
    Transaction transaction(production_.database());
    // One group UUID spans every strip department and link removed in this call, including across
    // scenes.
    const QString group = RecordStore::newUuid();
    for (const Record& stripDepartment : targets) removeStripDepartment(stripDepartment, group);
    transaction.commit();
    return true;
}

}  // namespace kestrix
