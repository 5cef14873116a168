#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace kestrix {

class Document;

// The sharing side of one open production: the Publish command (first
// publish or sending and receiving changes), the two indicators (changes
// waiting here, changes waiting on the service) and the timer that checks or
// publishes by the KXPublishFrequency preference. An automatic publish asks
// nothing and waits while a take rolls. After changes were applied the
// DataSharingChangesApplied notification tells the windows to reload.
class DataSharingController : public QObject {
    Q_OBJECT
public:
    enum class Trigger { User, Automatic };
    static inline const QString kPublishTitle = QStringLiteral("Publish");

    explicit DataSharingController(Document& document, QObject* parent = nullptr);

    bool publishEnabled() const { return !publishing_; }
    bool changesToUpload() const { return changesToUpload_; }
    bool changesToDownload() const { return changesToDownload_; }
    bool isShared() const;

    // The Publish command; false when nothing was sent (refused, cancelled or
    // failed, each told to the user unless automatic).
    bool publish(Trigger trigger = Trigger::User);
    // Refreshes the two indicators.
    void checkForDataUpdates();
    void startCheckForUpdatesTimer();
    void publishFrequencyChanged();
    // On opening: publishes when the preference asks for it and changes wait.
    void shouldUpdatesBeDownloaded();

    // The running timer's period in seconds, 0 when none runs.
    int timerSeconds() const { return timer_.isActive() ? timer_.interval() / 1000 : 0; }
    // Seconds between tries of an automatic publish while a take rolls.
    static constexpr int kRollingRetrySeconds = 5;

signals:
    void stateChanged();

private:
    void timerFired();
    bool confirmPublish();
    bool runPublish(Trigger trigger);
    void failed(Trigger trigger, const QString& title, const QString& message);
    void refreshChangesToUpload();
    void reloadAfterSync(int applied);

    Document& document_;
    QTimer timer_;
    QTimer rollingRetry_;
    bool timerPublishes_ = false;
    bool publishing_ = false;
    bool changesToUpload_ = false;
    bool changesToDownload_ = false;
};

}  // namespace kestrix
