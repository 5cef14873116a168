/*
 * Keeps the two note colours as colour names in the user defaults and turns colour-change
 * notifications into coloursChanged. The setters go through store, which writes or removes the key
 * and then posts a notification. The constructor connects each instance to its centre's posted
 * signal, and observe filters those posts by name.
 */
#include "script/notes/NoteColours.h"

#include "settings/UserDefaults.h"
#include "ui/NotificationCenter.h"
#include "ui/NotificationNames.h"

namespace kestrix {

NoteColours::NoteColours(UserDefaults& defaults, NotificationCenter& notifications, QObject* parent)
    : QObject(parent), defaults_(defaults), notifications_(notifications) {
    connect(&notifications_, &NotificationCenter::posted, this, &NoteColours::observe);
}

QColor NoteColours::stored(const QString& key, const QColor& fallback) const {
    // An empty or unparsable stored string makes an invalid QColor, so the built-in default is
    // returned instead.
    const QColor colour = QColor::fromString(defaults_.string(key));
    return colour.isValid() ? colour : fallback;
}

QColor NoteColours::dialogueColor() const { return stored(kDialogueKey, defaultDialogueColor()); }
QColor NoteColours::actionColor() const { return stored(kActionKey, defaultActionColor()); }

void NoteColours::store(const QString& key, const QColor& colour, const char* notification) {
    if (colour.isValid()) defaults_.setValue(key, colour.name());
    else defaults_.remove(key);
    // The notification carries the colour name, or an empty string when the key was removed to
    // restore the default.
    notifications_.post(QString::fromLatin1(notification), colour.isValid() ? colour.name() : QString());
}

void NoteColours::setDialogueColor(const QColor& colour) {
    store(kDialogueKey, colour, notifications::DialogueNoteColorChanged);
}

void NoteColours::setActionColor(const QColor& colour) {
    store(kActionKey, colour, notifications::ActionNoteColorChanged);
}

// The payload is ignored; listeners re-read both colours through the getters.
void NoteColours::observe(const QString& name, const QVariant&) {
    if (name == QLatin1String(notifications::DialogueNoteColorChanged) ||
        name == QLatin1String(notifications::ActionNoteColorChanged))
        emit coloursChanged();
}

}  // namespace kestrix
