#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "model/Record.h"

namespace kestrix {

// One department of a scene's breakdown: its elements and its notes.
struct BreakdownDepartment {
    QString title;
    QStringList elements;
    QStringList notes;
};

// One scene as a scene-row report prints it, its lists read once.
struct BreakdownScene {
    explicit BreakdownScene(Record sceneRecord) : scene(std::move(sceneRecord)) {}

    Record scene;
    // The scene is in the current script revision and that revision is not
    // the first import: its number is starred.
    bool changedInCurrentRevision = false;
    QString revisionTitle;  // of the scene's own revision
    QString revisionDate;   // "MM/dd/yyyy"
    QStringList characterNumbers;
    QHash<int, QStringList> publicNotes;  // by scene note type
    QList<BreakdownDepartment> departments;

    QString text(const char* column) const { return scene.text(QString::fromLatin1(column)); }
    qint64 integer(const char* column) const { return scene.integer(QString::fromLatin1(column)); }
};

}  // namespace kestrix
