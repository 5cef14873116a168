#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include "script/readers/ElementFormats.h"
#include "script/readers/ScriptReadResult.h"
#include "script/readers/XmlParagraph.h"

namespace kestrix {

// Reads a Final Draft file (.fdx): the paragraphs of <FinalDraft><Content>
// in order, with their Type, the scene Number of headings, the Page a
// heading's SceneProperties give and the <DualDialogue> blocks; the
// <ElementSettings> formats, the watermark and the starting page number.
// Title pages, script notes, synopses and everything else are left out.
//
// The file does not store its page breaks, so pages are counted with
// CourierPaginator from the element formats, following the heading pages
// the file states when it has them.
//
// Codes: ScriptReadUnreadable for a file that is not well-formed XML or
// declares a DTD; ScriptReadNoSceneNumbers when no heading has a number:
// the scenes are then numbered 1, 2, 3, ... and the script is complete, but
// the import refuses it ("The script must have scene numbers."). A
// well-formed file of another kind reads with isFinalDraft or isScript
// false.
class FinalDraftReader {
public:
    static ScriptReadResult read(const QByteArray& data, const ScriptReadProgress& progress = {});

private:
    explicit FinalDraftReader(const QByteArray& data) : m_xml(data) {}

    ScriptReadResult readDocument(const ScriptReadProgress& progress);
    void readRootChildren();
    void readContent();
    void readParagraph(int dualBlock);
    void readDualDialogue();
    void readElementSettings();
    void readHeaderAndFooter();

    QXmlStreamReader m_xml;
    ElementFormats m_formats;
    QList<XmlParagraph> m_paragraphs;
    QString m_watermark;
    int m_startingPage = 1;
    int m_dualBlocks = 0;
    int m_dualSide = 0;  // while inside <DualDialogue>: the column being read
};

}  // namespace kestrix
