#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "reports/clips/ReportClip.h"
#include "reports/editorlog/EditorLogColumn.h"

namespace kestrix {

// The text of one cell, and whether it is circled or boxed.
struct EditorLogCell {
    QString text;
    bool circled = false;
    bool boxed = false;
};

// Forms the cells of the editor's log row by row. It remembers the rolls
// already printed (a roll is circled where it first appears) and the previous
// row (slates and repeated descriptions are left blank).
class EditorLogCells {
public:
    struct Options {
        bool showSceneNumbers = false;
        bool showShootDay = false;
        bool useEditorDescription = false;
        bool cameraDataUnderDescription = false;  // the timecode logs
    };

    explicit EditorLogCells(Options options) : options_(options) {}

    EditorLogCell cell(EditorLogColumn::Kind kind, const ReportClip& clip) const;
    // Call after the row of `clip` is formed.
    void advance(const ReportClip& clip);
    // Starts again, as at the top of a new group of rows.
    void reset();

    // The camera values a timecode log prints under the description.
    static QString cameraDataLine(const ReportClip& clip);
    static QString commentsText(const ReportClip& clip);

private:
    bool firstOfShot(const ReportClip& clip) const { return previousShotUUID_ != clip.shotUUID(); }
    EditorLogCell description(const ReportClip& clip, bool withCameraData) const;
    EditorLogCell cameraRoll(const ReportClip& clip) const;
    EditorLogCell soundRoll(const ReportClip& clip) const;
    EditorLogCell take(const ReportClip& clip) const;
    static QString timeOfDay(const QString& stored);

    Options options_;
    QSet<QString> cameraRolls_;
    QSet<QString> soundRolls_;
    QString previousShotUUID_;
    QString previousDescription_;
};

}  // namespace kestrix
