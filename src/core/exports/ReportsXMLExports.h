#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "reports/clips/ReportClip.h"

namespace kestrix {

class Production;

// The editor log of a list of clips as XML for post-production, in three
// dialects. Each file is written whole; a failure is returned, never hidden.
// The SIM Metabanq and Technicolor writers also make a folder beside the file,
// named after it without its extension; Technicolor puts take photos there.
class ReportsXMLExports {
public:
    using Error = std::optional<QString>;

    static Error editorLoginXML(const QList<ReportClip>& clips, const QString& path, Production& production,
                                const QDateTime& created = QDateTime::currentDateTime());
    static Error simMetabanqEditorLogXM(const QList<ReportClip>& clips, const QString& path, Production& production,
                                        const QDateTime& created = QDateTime::currentDateTime());
    static Error technicolorEditorLogXML(const QList<ReportClip>& clips, const QString& path, Production& production,
                                         const QDateTime& created = QDateTime::currentDateTime());

    // The folder beside `path`: the same name without its extension.
    static QString siblingFolder(const QString& path);
};

}  // namespace kestrix
