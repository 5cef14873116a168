#pragma once

#include "shots/forms/CompleteClipEditWindowController.h"

namespace kestrix {

// A form over one wild-track clip: description, comments, sound roll, times,
// timecodes, and the recorded time as minutes and seconds.
class WildTrackEditWindowController : public CompleteClipEditWindowController {
    Q_OBJECT
public:
    WildTrackEditWindowController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                                  QString completeClipUUID, QStringList allClips, int timecodeType = 0,
                                  QObject* parent = nullptr);

    QString description() const;
    bool setDescription(const QString& text);
    QString minutes() const;
    QString seconds() const;
    // Whole minutes of 0 or more and seconds from 0 to under 60 (hundredths
    // kept); anything else is refused and nothing is stored.
    bool setRecordedTime(const QString& minutes, const QString& seconds);

private:
    UserInterface& ui_;
};

}  // namespace kestrix
