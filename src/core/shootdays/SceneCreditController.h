#pragma once

#include <QList>
#include <QString>

namespace kestrix {

class NotificationCenter;
class Production;
class UserInterface;

// The scene-credit window: a scene's credit history and the credits the user
// adds, marks fully credited or deletes. Every change posts
// KestrixSceneCreditedNotification with the scene's UUID.
class SceneCreditController {
public:
    struct CreditRow {
        QString sceneCreditedUUID;
        QString stripBoardDayUUID;
        QString day;  // "Day 3 - Main Unit"
        int eighths = 0;
        int seconds = 0;
        bool fullyCredited = false;
    };
    struct DayChoice {
        QString stripBoardDayUUID;
        QString title;  // "Day 3 - Main Unit"
    };

    SceneCreditController(Production& production, UserInterface& ui, NotificationCenter& notifications,
                          QString sceneUUID, QString defaultStripBoardDayUUID);

    const QString& sceneUUID() const { return sceneUUID_; }
    QString windowTitle() const;
    QList<DayChoice> dayChoices() const;
    const QString& defaultStripBoardDayUUID() const { return defaultStripBoardDayUUID_; }
    QList<CreditRow> creditHistory() const;

    // False when refused (no day, eighths or seconds); the refusal was shown.
    bool addCredit(const QString& stripBoardDayUUID, const QString& eighthsText, const QString& secondsText);
    void setFullyCredited(const QString& sceneCreditedUUID, bool fullyCredited);
    void deleteCredit(const QString& sceneCreditedUUID);

private:
    bool refuse(const char* messageKey) const;
    bool sceneIsCreditedToADay() const;
    void postSceneCredited();

    Production& production_;
    UserInterface& ui_;
    NotificationCenter& notifications_;
    QString sceneUUID_;
    QString defaultStripBoardDayUUID_;
};

}  // namespace kestrix
