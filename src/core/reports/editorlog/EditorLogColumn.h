#pragma once

#include <QList>
#include <QString>

#include "reports/editorlog/EditorLogForm.h"

namespace kestrix {

// One column of a fixed-column editor's log.
struct EditorLogColumn {
    enum Kind { ClipNumber, Slate, Take, TimecodeIn, TimecodeOut, Description, CameraRoll, SoundRoll, Time, Lens,
                Comments, Setup };

    Kind kind;
    QString header;
    double share;  // of the printable width
    double left = 0;
    double width = 0;

    // The columns of a form, laid out over `printableWidth` from `left`.
    static QList<EditorLogColumn> forForm(EditorLogRequest::Form form, double left, double printableWidth);
};

}  // namespace kestrix
