/*
 * Reads a script saved in a Screenwriter XML format, gzip-compressed or plain. read decompresses
 * if needed, readXml checks the size limits, and readDocument walks the root's Settings,
 * ElementFormats and Script children into m_startingPage, m_watermark, m_formats and m_paragraphs,
 * then resolves paragraph kinds against the formats and gives each paragraph a page. Page elements
 * stamp their number on the paragraphs read inside them; DualDialogue elements number their
 * paragraphs by block and side. Without Page elements, pages are counted by a Courier paginator.
 */
#include "script/readers/ScreenwriterReader.h"

#include "script/readers/CourierPaginator.h"
#include "script/readers/GzipDecompressor.h"
#include "script/readers/ParagraphFormatAttributes.h"
#include "script/readers/ParsedScriptBuilder.h"
#include "script/readers/XmlLimits.h"
#include "script/readers/XmlRootGuard.h"

namespace kestrix {

ScriptReadResult ScreenwriterReader::read(const QByteArray& data, const ScriptReadProgress& progress) {
    if (progress) progress(QStringLiteral("Reading File..."));
    // Data that does not look gzip-compressed is read as XML as it is; data that looks compressed
    // but fails to decompress is unreadable.
    if (!GzipDecompressor::looksCompressed(data)) return readXml(data, progress);
    const std::optional<QByteArray> xml = GzipDecompressor::decompress(data);
    if (!xml) {
        ScriptReadResult result;
        result.code = ScriptReadUnreadable;
        return result;
    }
    return readXml(*xml, progress);
}

ScriptReadResult ScreenwriterReader::readXml(const QByteArray& xml, const ScriptReadProgress& progress) {
    // The limits are checked before a reader is built, so oversized XML is never parsed.
    if (const std::optional<QString> problem = XmlLimits::problem(xml)) return ScriptReadResult::overLimit(*problem);
    ScreenwriterReader reader(xml);
    return reader.readDocument(progress);
}

ScriptReadResult ScreenwriterReader::readDocument(const ScriptReadProgress& progress) {
    ScriptReadResult result;
    if (!XmlRootGuard::moveToRoot(m_xml)) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    // Any other root element gives a result with both flags false and the default code, and
    // nothing more is read.
    result.isMovieMagic = m_xml.name() == QLatin1String("ScreenwriterDocument");
    const QStringView format = m_xml.attributes().value(QLatin1String("Format"));
    result.isScript = result.isMovieMagic && (format.isEmpty() || format == QLatin1String("Script"));
    if (!result.isMovieMagic) return result;
    readRootChildren();
    if (m_xml.hasError()) {
        result.code = ScriptReadUnreadable;
        return result;
    }
    // Formats are applied only after the whole file is read, so an ElementFormats element that
    // comes after Script still applies.
    ScriptParagraphs paragraphs = XmlParagraph::resolved(m_paragraphs, m_formats);
    const int pages = paragraphs.isEmpty() ? 0 : assignPages(paragraphs);
    ParsedScriptBuilder builder(progress);
    result.script = builder.build(paragraphs);
    result.script.elements = m_formats.parsedElements();
    result.script.waterMark = m_watermark;
    result.script.fullPagesCount = pages;
    result.hasPageOffsets = !paragraphs.isEmpty();
    // An empty script is not flagged for missing scene numbers.
    if (!builder.foundSceneNumbers() && !result.script.scenes.isEmpty()) result.code = ScriptReadNoSceneNumbers;
    return result;
}

void ScreenwriterReader::readRootChildren() {
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("Settings"))
            readSettings();
        else if (name == QLatin1String("ElementFormats"))
            readElementFormats();
        else if (name == QLatin1String("Script"))
            readScript();
        else
            m_xml.skipCurrentElement();
    }
}

void ScreenwriterReader::readSettings() {
    const QXmlStreamAttributes attributes = m_xml.attributes();
    bool ok = false;
    const int startingPage = attributes.value(QLatin1String("StartingPage")).toInt(&ok);
    // Only a positive StartingPage replaces the stored starting page; zero, negative or
    // non-numeric values are ignored.
    if (ok && startingPage > 0) m_startingPage = startingPage;
    m_watermark = attributes.value(QLatin1String("Watermark")).toString();
    m_xml.skipCurrentElement();
}

void ScreenwriterReader::readElementFormats() {
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Format")) {
            const QString elementName = m_xml.attributes().value(QLatin1String("Element")).toString();
            // The stored format for the name is the starting point, so a second Format for the
            // same element overlays the first one's attributes.
            ParagraphFormat format = m_formats.format(elementName);
            ParagraphFormatAttributes::apply(m_xml.attributes(), format);
            if (!elementName.isEmpty()) m_formats.set(elementName, format);
        }
        // Reached for every child, Format or not, so the reader leaves each one at its end tag
        // before moving on.
        m_xml.skipCurrentElement();
    }
}

void ScreenwriterReader::readScript() {
    while (m_xml.readNextStartElement()) {
        const QStringView name = m_xml.name();
        if (name == QLatin1String("Page")) {
            readPage();
        } else if (name == QLatin1String("Paragraph")) {
            readParagraph(0);
        } else if (name == QLatin1String("DualDialogue")) {
            // Each DualDialogue starts a new block numbered from 1 and resets the side, so cues of
            // one block never carry over into the next.
            m_dualSide = 0;
            readParagraphsUntilEnd(++m_dualBlocks);
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

void ScreenwriterReader::readPage() {
    ++m_pageCount;
    const QString number = m_xml.attributes().value(QLatin1String("Number")).toString().trimmed();
    // Paragraphs appended from here on, including those inside DualDialogue, belong to this page.
    const qsizetype first = m_paragraphs.size();
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Paragraph")) {
            readParagraph(0);
        } else if (m_xml.name() == QLatin1String("DualDialogue")) {
            m_dualSide = 0;
            readParagraphsUntilEnd(++m_dualBlocks);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // A page without a Number attribute is counted: with starting page 5, the third page read is
    // "7".
    const QString page = number.isEmpty() ? QString::number(m_startingPage + m_pageCount - 1) : number;
    for (qsizetype i = first; i < m_paragraphs.size(); ++i) m_paragraphs[i].paragraph.statedPage = page;
}

int ScreenwriterReader::assignPages(ScriptParagraphs& paragraphs) const {
    // No Page elements at all: pages are laid out by a Courier paginator from the starting page.
    if (m_pageCount == 0) {
        CourierPaginator paginator(m_startingPage);
        return paginator.paginate(paragraphs);
    }
    // Paragraphs carry the last stated page forward; any before the first one get the starting
    // page.
    QString page = QString::number(m_startingPage);
    for (ScriptParagraph& paragraph : paragraphs) {
        if (!paragraph.statedPage.isEmpty()) page = paragraph.statedPage;
        paragraph.pageNumber = page;
    }
    return m_pageCount;
}

void ScreenwriterReader::readParagraphsUntilEnd(int dualBlock) {
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("Paragraph"))
            readParagraph(dualBlock);
        else
            m_xml.skipCurrentElement();
    }
}

void ScreenwriterReader::readParagraph(int dualBlock) {
    XmlParagraph fileParagraph =
        XmlParagraph::fromAttributes(m_xml.attributes(), QLatin1String("Element"), QLatin1String("SceneNumber"));
    ScriptParagraph& paragraph = fileParagraph.paragraph;
    // Text inside child elements is included, so a paragraph's text spans its nested markup.
    paragraph.text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (dualBlock != 0) {
        // The first cue of a block is side 1 and every later cue side 2; qMax puts paragraphs
        // before the first cue on side 1.
        if (paragraph.kind == ParagraphKind::Character) m_dualSide = m_dualSide == 0 ? 1 : 2;
        paragraph.dualBlock = dualBlock;
        paragraph.dualSide = qMax(1, m_dualSide);
    }
    // Empty scene headings are kept as scene breaks; other empty paragraphs are dropped after
    // their text is read, so the stream still moves past them.
    if (paragraph.kind != ParagraphKind::SceneHeading && paragraph.text.trimmed().isEmpty()) return;
    m_paragraphs.append(fileParagraph);
}

}  // namespace kestrix
