#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace kestrix {

class AfterTakeNotes;
class NotificationCenter;
class Production;

// The after-take notes as a window over the clips of any take, opened from a
// grid row: status, complete, MOS, tail sticks and comments per camera or for
// the whole take. Done tells every grid which clips changed.
class ClipNotesWindowController : public QObject {
    Q_OBJECT
public:
    ClipNotesWindowController(Production& production, NotificationCenter& notifications, const QString& clipUUID,
                              QObject* parent = nullptr);

    QString windowTitle() const { return title_; }
    AfterTakeNotes& notes() { return *notes_; }
    std::shared_ptr<AfterTakeNotes> sharedNotes() const { return notes_; }
    bool isValid() const { return notes_ != nullptr; }

signals:
    void finished();

private:
    void done();

    Production& production_;
    NotificationCenter& notifications_;
    QString title_;
    std::shared_ptr<AfterTakeNotes> notes_;
    QStringList clips_;
};

}  // namespace kestrix
