#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>

namespace kestrix {

class NotificationCenter;
class UserDefaults;

// The colours the script column draws dialogue and action notes in: the
// user's own choice, kept in the user defaults. Setting one posts
// "DialogueNoteColorChanged" or "ActionNoteColorChanged"; every NoteColours on
// the same notification centre then says coloursChanged, so that every open
// shot window redraws its notes.
class NoteColours : public QObject {
    Q_OBJECT
public:
    static inline const QString kDialogueKey = QStringLiteral("KXDialogueNoteColor");
    static inline const QString kActionKey = QStringLiteral("KXActionNoteColor");

    NoteColours(UserDefaults& defaults, NotificationCenter& notifications, QObject* parent = nullptr);

    static QColor defaultDialogueColor() { return {200, 40, 40}; }
    static QColor defaultActionColor() { return {30, 90, 200}; }

    QColor dialogueColor() const;
    QColor actionColor() const;
    // An invalid colour puts the default back.
    void setDialogueColor(const QColor& colour);
    void setActionColor(const QColor& colour);

signals:
    void coloursChanged();

private:
    QColor stored(const QString& key, const QColor& fallback) const;
    void store(const QString& key, const QColor& colour, const char* notification);
    void observe(const QString& name, const QVariant& object);

    UserDefaults& defaults_;
    NotificationCenter& notifications_;
};

}  // namespace kestrix
