#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "reports/layouts/BreakdownScene.h"

namespace kestrix {

class Production;

// Reads what a scene row prints: the scene's revision, character numbers,
// public notes and breakdown by department.
class BreakdownSceneQueries {
public:
    explicit BreakdownSceneQueries(Production& production);

    // `currentRevisionUUID` is the episode's current script revision.
    BreakdownScene scene(const Record& scene, const QString& currentRevisionUUID);
    QList<BreakdownScene> scenes(const QList<Record>& scenes, const QString& currentRevisionUUID);

private:
    QStringList characterNumbers(const QString& sceneUUID);
    QHash<int, QStringList> publicNotes(const QString& sceneUUID);
    QList<BreakdownDepartment> departments(const QString& sceneUUID);
    QString titleOf(const QString& table, const QString& uuid);

    Production& production_;
    QHash<QString, QString> titles_;
};

}  // namespace kestrix
