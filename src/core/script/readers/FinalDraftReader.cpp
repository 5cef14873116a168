/*
 * Reads an .fdx in one QXmlStreamReader pass. read checks size limits, readDocument moves to the
 * root, and readRootChildren hands each child to its reader and picks up the watermark on the way.
 * Paragraphs are collected as XmlParagraph and resolved against the element formats only after the
 * whole file is read, so settings that come after Content still apply. The resolved paragraphs are
 * then paginated and built into the parsed script.
 */
#include "script/readers/FinalDraftReader.h"

#include "script/readers/CourierPaginator.h"
#include "script/readers/ParagraphFormatAttributes.h"
#include "script/readers/ParsedScriptBuilder.h"
#include "script/readers/XmlLimits.h"
#include "script/readers/XmlRootGuard.h"

namespace kestrix {

ScriptReadResult FinalDraftReader::read(const QByteArray& data, const ScriptReadProgress& progress) {
    // Data over the XML limits is refused before any parsing.
    if (const std::optional<QString> problem = XmlLimits::problem(data)) return ScriptReadResult::overLimit(*problem);
    FinalDraftReader reader(data);
    return reader.readDocument(progress);
}

ScriptReadResult FinalDraftReader::readDocument(const ScriptReadProgress& progress) {
    ScriptReadResult result;
    if (progress) progress(QStringLiteral("Reading File..."));
    if (!XmlRootGuard::moveToRoot(m_xml)) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    result.isFinalDraft = m_xml.name() == QLatin1String("FinalDraft");
    result.isScript = result.isFinalDraft && m_xml.attributes().value(QLatin1String("DocumentType")) == QLatin1String("Script");
    // A well-formed file with another root returns here without reading any children.
    if (!result.isFinalDraft) return result;
    readRootChildren();
    // An XML error anywhere in the children makes the whole file unreadable, and the gathered
    // paragraphs are discarded.
    if (m_xml.hasError()) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    ScriptParagraphs paragraphs = XmlParagraph::resolved(m_paragraphs, m_formats);
    CourierPaginator paginator(m_startingPage);
    // A file with no paragraphs reports 0 pages and no page offsets.
    const int pages = paragraphs.isEmpty() ? 0 : paginator.paginate(paragraphs);
    ParsedScriptBuilder builder(progress);
    result.script = builder.build(paragraphs);
    result.script.elements = m_formats.parsedElements();
    result.script.waterMark = m_watermark;
    result.script.fullPagesCount = pages;
    result.hasPageOffsets = !paragraphs.isEmpty();
    // Missing scene numbers are reported only when there are scenes.
    if (!builder.foundSceneNumbers() && !result.script.scenes.isEmpty()) result.code = ScriptReadNoSceneNumbers;
    return result;
}

void FinalDraftReader::readRootChildren() {
    bool contentRead = false;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        // Only the first Content element is read; any later one is skipped.
        if (name == QLatin1String("Content") && !contentRead) {
            readContent();
            contentRead = true;
        } else if (name == QLatin1String("ElementSettings")) {
            readElementSettings();
        } else if (name == QLatin1String("HeaderAndFooter")) {
            readHeaderAndFooter();
        } else {
            // The watermark is read from the element's attributes before the element is skipped.
            if (name == QLatin1String("Watermarking")) m_watermark = m_xml.attributes().value(QLatin1String("Text")).toString();
            m_xml.skipCurrentElement();
        }
    }
}

void FinalDraftReader::readContent() {
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Paragraph"))
            readParagraph(0);
        else
            m_xml.skipCurrentElement();
    }
}

// dualBlock 0 means the paragraph is outside any DualDialogue.
void FinalDraftReader::readParagraph(int dualBlock) {
    XmlParagraph fileParagraph =
        XmlParagraph::fromAttributes(m_xml.attributes(), QLatin1String("Type"), QLatin1String("Number"));
    ScriptParagraph& paragraph = fileParagraph.paragraph;
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("Text")) {
            const bool allCaps = ParagraphFormatAttributes::isAllCapsStyle(m_xml.attributes());
            // IncludeChildElements joins the text of nested elements; the all-caps style
            // upper-cases only this run.
            const QString run = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
            paragraph.text += allCaps ? run.toUpper() : run;
        } else if (name == QLatin1String("DualDialogue") && dualBlock == 0) {
            readDualDialogue();  // its paragraphs come before whatever text the wrapper has
        } else {
            if (name == QLatin1String("SceneProperties"))
                paragraph.statedPage = m_xml.attributes().value(QLatin1String("Page")).toString();
            m_xml.skipCurrentElement();
        }
    }
    if (dualBlock != 0) {
        // Each character cue switches the column: the first cue sets 1 and later cues set 2.
        // Paragraphs before any cue go to column 1. Cue A, line, cue B, line give sides 1, 1, 2,
        // 2.
        if (paragraph.kind == ParagraphKind::Character) m_dualSide = m_dualSide == 0 ? 1 : 2;
        paragraph.dualBlock = dualBlock;
        paragraph.dualSide = qMax(1, m_dualSide);
    }
    // Paragraphs with empty text are dropped, except scene headings, which keep their number and
    // page.
    if (paragraph.kind != ParagraphKind::SceneHeading && paragraph.text.trimmed().isEmpty()) return;
    m_paragraphs.append(fileParagraph);
}

void FinalDraftReader::readDualDialogue() {
    // Block numbers start at 1, leaving 0 for paragraphs outside a block.
    const int block = ++m_dualBlocks;
    m_dualSide = 0;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Paragraph"))
            readParagraph(block);
        else
            m_xml.skipCurrentElement();
    }
    m_dualSide = 0;
}

void FinalDraftReader::readElementSettings() {
    const QString elementName = m_xml.attributes().value(QLatin1String("Type")).toString();
    // Starts from the format currently held for this name, so attributes the file leaves out keep
    // their values.
    ParagraphFormat format = m_formats.format(elementName);
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("ParagraphSpec") || name == QLatin1String("FontSpec"))
            ParagraphFormatAttributes::apply(m_xml.attributes(), format);
        // Only the attributes are used; whatever a child element contains is skipped.
        m_xml.skipCurrentElement();
    }
    // Settings with no Type are read but not stored.
    if (!elementName.isEmpty()) m_formats.set(elementName, format);
}

void FinalDraftReader::readHeaderAndFooter() {
    bool ok = false;
    const int startingPage = m_xml.attributes().value(QLatin1String("StartingPage")).toInt(&ok);
    // A non-number, zero or a negative value keeps the current starting page.
    if (ok && startingPage > 0) m_startingPage = startingPage;
    m_xml.skipCurrentElement();
}

}  // namespace kestrix
