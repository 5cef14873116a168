/*
 * Edits one breakdown link, a tblStripDepartmentElement row, together with the tblElement it
 * points to, both loaded once at construction. The getters read from these two records; the scene
 * is found from the link's strip department, through that strip's first tblStripScene row. save
 * checks the title against the department's other live elements and the character name against the
 * scene's characters, alerting through refuse on failure. It then writes only the records that
 * changed, in one transaction, and emits editElementViewDidSave. cancel only emits a signal.
 */
#include "script/scene/EditElementViewController.h"

#include "model/Production.h"
#include "model/SqliteDatabase.h"
#include "ui/UserInterface.h"

namespace kestrix {

namespace {
const QString kTitle = QStringLiteral("title");
// kLive is appended to WHERE clauses so that soft-deleted rows are left out.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
}  // namespace

EditElementViewController::EditElementViewController(Production& production, UserInterface& ui,
                                                     const QString& stripDepartmentElementUUID, QObject* parent)
    : QObject(parent),
      production_(production),
      ui_(ui),
      link_(production.get(QStringLiteral("tblStripDepartmentElement"), stripDepartmentElementUUID)) {
    // The element is looked up only when the link exists; if either record is missing, isValid is
    // false and save does nothing.
    if (link_) element_ = production_.get(QStringLiteral("tblElement"), link_->text(QStringLiteral("elementUUID")));
}

QString EditElementViewController::title() const { return element_ ? element_->text(kTitle) : QString(); }
QString EditElementViewController::description() const {
    return element_ ? element_->text(QStringLiteral("description")) : QString();
}
QString EditElementViewController::notes() const { return link_ ? link_->text(QStringLiteral("notes")) : QString(); }

QString EditElementViewController::characterName() const {
    if (!link_) return {};
    const std::optional<Record> character =
        production_.get(QStringLiteral("tblCharacter"), link_->text(QStringLiteral("characterUUID")));
    return character ? character->text(QStringLiteral("characterName")) : QString();
}

QString EditElementViewController::departmentTitle() const {
    if (!element_) return {};
    const std::optional<Record> department =
        production_.get(QStringLiteral("tblDepartment"), element_->text(QStringLiteral("departmentUUID")));
    return department ? department->text(kTitle) : QString();
}

// The scene comes from link, then strip department, then strip, then the first live tblStripScene
// row by rowid; it is empty when there is no link or no such row.
QString EditElementViewController::sceneUUID() const {
    if (!link_) return {};
    const QList<Record> scenes = production_.store().select(
        QStringLiteral("tblStripScene"),
        QStringLiteral("stripUUID IN (SELECT stripUUID FROM tblStripDepartment WHERE stripDepartmentUUID = ?)") + kLive,
        {link_->text(QStringLiteral("stripDepartmentUUID"))}, QStringLiteral("rowid"));
    return scenes.isEmpty() ? QString() : scenes.first().text(QStringLiteral("sceneUUID"));
}

// Names follow the rowid order of the scene's character links; a link whose character record is
// missing is skipped.
QStringList EditElementViewController::characterNames() const {
    QStringList names;
    for (const Record& link : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                         QStringLiteral("sceneUUID = ?") + kLive, {sceneUUID()},
                                                         QStringLiteral("rowid")))
        if (const std::optional<Record> character =
                production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID"))))
            names << character->text(QStringLiteral("characterName"));
    return names;
}

std::optional<QString> EditElementViewController::characterUUIDNamed(const QString& name) const {
    // A blank name returns an empty UUID, meaning the element is for no character, which differs
    // from nullopt, meaning the named character is not in the scene. Matching is trimmed and
    // case-insensitive, so "anna " finds "ANNA".
    if (name.trimmed().isEmpty()) return QString();
    for (const Record& link : production_.store().select(QStringLiteral("tblCharacterInScene"),
                                                         QStringLiteral("sceneUUID = ?") + kLive, {sceneUUID()}))
        if (const std::optional<Record> character =
                production_.get(QStringLiteral("tblCharacter"), link.text(QStringLiteral("characterUUID"))))
            if (character->text(QStringLiteral("characterName")).trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return character->uuid();
    return std::nullopt;
}

// refuse returns false so callers can return its result directly after the alert.
bool EditElementViewController::refuse(const QString& message) {
    ui_.alert(QStringLiteral("Edit Element"), message, {QStringLiteral("OK")});
    return false;
}

bool EditElementViewController::save(const QString& title, const QString& description, const QString& notes,
                                     const QString& characterName) {
    // An invalid controller refuses silently, without an alert.
    if (!isValid()) return false;
    const QString newTitle = title.trimmed();
    if (newTitle.isEmpty()) return refuse(QStringLiteral("Please enter the element."));
    // Only live elements of the same department, other than this one, are checked, and the
    // comparison ignores case and outer blanks.
    for (const Record& other : production_.store().select(QStringLiteral("tblElement"),
                                                          QStringLiteral("departmentUUID = ? AND elementUUID <> ?") + kLive,
                                                          {element_->text(QStringLiteral("departmentUUID")), element_->uuid()}))
        if (other.text(kTitle).trimmed().compare(newTitle, Qt::CaseInsensitive) == 0)
            return refuse(QStringLiteral("%1 is already an element of %2.").arg(newTitle, departmentTitle()));
    const std::optional<QString> characterUUID = characterUUIDNamed(characterName);
    // Only a non-blank name that matches no character of the scene is refused here.
    if (!characterUUID) return refuse(QStringLiteral("%1 is not in this scene.").arg(characterName.trimmed()));

    Transaction transaction(production_.database());
    // The description is compared and stored as given, untrimmed; the shared element is saved only
    // when its title or description differs.
    if (element_->text(kTitle) != newTitle || element_->text(QStringLiteral("description")) != description) {
        element_->setValue(kTitle, newTitle);
        element_->setValue(QStringLiteral("description"), description);
        production_.save(*element_);
    }
    // The link is saved only when its notes or character change, so an unchanged form writes
    // nothing inside the transaction.
    if (link_->text(QStringLiteral("notes")) != notes || link_->text(QStringLiteral("characterUUID")) != *characterUUID) {
        link_->setValue(QStringLiteral("notes"), notes);
        link_->setValue(QStringLiteral("characterUUID"), *characterUUID);
        production_.save(*link_);
    }
    transaction.commit();
    // The signal is emitted only after the commit, so listeners see the stored values.
    emit editElementViewDidSave();
    return true;
}

void EditElementViewController::cancel() { emit editElementViewWantsToCancel(); }

}  // namespace kestrix
