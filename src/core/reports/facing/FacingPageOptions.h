#pragma once

#include <QList>
#include <QString>

namespace kestrix {

// The options of the facing pages and of the detailed editor's log, kept as
// one production setting: the title and 27 states joined with "|".
class FacingPageOptions {
public:
    static constexpr int kStateCount = 27;

    // Positions of the states in the stored string (the title is 0).
    enum State {
        TodaysShotsOnly = 1,
        OneSlatePerPage = 2,
        KeepSlatesTogether = 3,
        CameraInformation = 4,
        VfxEffectsNotes = 5,
        ShowSceneNumbers = 6,
        ShowShootDay = 7,
        // The camera values of the information line, in line order.
        Lens = 8,
        LensHeight = 9,
        Filter = 10,
        ForTStop = 11,
        CharacterDistance = 12,
        FrameRate = 13,
        ShutterAngle = 14,
        ColorTemperature = 15,
        Iso = 16,
        ClipNumber = 17,
        Interocular = 18,
        Inclination = 19,
        Tilt = 20,
        Gps = 21,
        VfxNotes = 22,
    };

    static QString facingPagesKey();
    static QString detailedEditorsLogKey();
    static QString defaultTitle() { return QStringLiteral("SCRIPT FACING PAGE"); }

    // Reads a stored string. A string of 27 elements gains "|0"; states that
    // are missing or not "1" read as off.
    static FacingPageOptions fromSetting(const QString& stored);
    // The string to store: "|" is dropped from the title so that it cannot
    // shift the states; an empty title is written as the default one.
    QString toSetting() const;

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    bool isOn(int state) const;
    void setOn(int state, bool on);

private:
    QString title_;
    QList<bool> states_ = QList<bool>(kStateCount, false);
};

}  // namespace kestrix
