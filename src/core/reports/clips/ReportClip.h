#pragma once

#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "model/Record.h"
#include "shots/CompleteClip.h"

namespace kestrix {

// One clip as the printed reports and the editor exports see it: the clip
// with its take, setup, camera, settings, rolls, day and scenes, every lookup
// resolved to its title once.
struct ReportClip {
    ReportClip(CompleteClip completeClip, Record shotRecord, Record setting, Record day)
        : complete(std::move(completeClip)), shot(std::move(shotRecord)), cameraSetting(std::move(setting)),
          shootDay(std::move(day)) {}

    CompleteClip complete;  // take, take camera setting and clip records; run and pick-up
    Record shot;
    Record cameraSetting;
    Record shootDay;

    QString slates;
    QString shotType;
    int shotOrder = 0;
    QString cameraUUID;
    QString cameraSetupUUID;  // the camera this one shares a setup with, if any
    QString cameraTypeTitle;
    int cameraTypeSortOrder = 0;
    QString cameraRollNumber;
    QString cameraModeTitle;
    QString shotLookTitle;
    QString forTStopTitle;
    QString frameRateTitle;
    QString shutterAngleTitle;
    QString colorTemperatureTitle;
    QString isoTitle;
    QString selectTypeTitle;
    QString dayTitle;
    QDate dayDate;
    QString unitUUID;
    QString unitTitle;
    QStringList sceneNumbers;
    QStringList sceneUUIDs;
    QStringList episodeUUIDs;

    int clipsOfTakeOnCamera = 1;
    int setupNumber = 0;
    QRectF reportRect;  // where pagination placed the clip's row

    QString clipText(const char* column) const { return complete.clip.text(QString::fromLatin1(column)); }
    QString settingText(const char* column) const { return cameraSetting.text(QString::fromLatin1(column)); }
    QString status() const { return clipText("clipStatus"); }
    bool isVfx() const { return cameraSetting.integer(QStringLiteral("vFXFlag")) == 1; }
    bool isWildTrack() const { return shotType.toUpper() == QLatin1String("WILD TRACK"); }
    bool isMos() const { return complete.clip.integer(QStringLiteral("mOSFlag")) == 1; }
    bool hasTailSlate() const { return complete.clip.integer(QStringLiteral("tailSlate")) == 1; }
    QString shotUUID() const { return shot.uuid(); }
    QString takeUUID() const { return complete.takeUUID(); }
    int takeNumber() const { return complete.takeNumber(); }

    // "3"; "3.2" for the second clip of take 3 on a camera that made two or
    // more; " PU" after a pick-up's ordinal; "*" after a VFX clip's number.
    QString takeText() const;
    // "A-7" for a purely numeric roll 7 on camera A, "A007" unchanged.
    QString cameraRollText() const;
    QString sceneList() const { return sceneNumbers.join(QStringLiteral(", ")); }
    // The editor description when the production uses it and it is set, else
    // the camera's shot description, else the setup's.
    QString descriptionForReport(bool useEditorDescription) const;
};

}  // namespace kestrix
