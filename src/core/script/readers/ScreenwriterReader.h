#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include "script/readers/ElementFormats.h"
#include "script/readers/ScriptReadResult.h"
#include "script/readers/XmlParagraph.h"

namespace kestrix {

// Reads a Screenwriter script (.mmx): gzip-compressed XML. No specimen of
// the format is public, so this reader reads the layout below, which keeps
// what the import needs and follows the Screenwriter element names:
//
//   <ScreenwriterDocument Format="Script" Version="6">
//     <Settings StartingPage="1" Watermark="DRAFT"/>
//     <ElementFormats>
//       <Format Element="Scene Heading" LeftIndent="1.50" RightIndent="7.50" SpaceBefore="24"/>
//       ... indents in inches, space before in points ...
//     </ElementFormats>
//     <Script>
//       <Page Number="1">                      (optional: the file's own page breaks)
//         <Paragraph Element="Scene Heading" SceneNumber="1">INT. HOUSE - DAY</Paragraph>
//         <Paragraph Element="Action">Text, with <B>styled</B> runs.</Paragraph>
//         <Paragraph Element="Character">JOHN</Paragraph>
//         <Paragraph Element="Dialogue">Hello.</Paragraph>
//         <DualDialogue> Character/Parenthetical/Dialogue paragraphs of both columns </DualDialogue>
//         <Paragraph Element="Scene Heading" SceneNumber="2" Omitted="Yes">OMITTED</Paragraph>
//       </Page>
//     </Script>
//   </ScreenwriterDocument>
//
// Element names are those of Final Draft files ("Shot", "Transition", "New
// Act", ...). Without <Page> elements the pages are counted with
// CourierPaginator. A root other than <ScreenwriterDocument> reads with
// isMovieMagic false; data that does not unpack or parse is
// ScriptReadUnreadable; a script without scene numbers is numbered 1, 2, ...
// and reads with ScriptReadNoSceneNumbers, as Final Draft files do.
class ScreenwriterReader {
public:
    // `data` is the file as stored, compressed or already unpacked.
    static ScriptReadResult read(const QByteArray& data, const ScriptReadProgress& progress = {});

private:
    static ScriptReadResult readXml(const QByteArray& xml, const ScriptReadProgress& progress);
    explicit ScreenwriterReader(const QByteArray& xml) : m_xml(xml) {}

    ScriptReadResult readDocument(const ScriptReadProgress& progress);
    void readRootChildren();
    void readSettings();
    void readElementFormats();
    void readScript();
    void readPage();
    void readParagraphsUntilEnd(int dualBlock);
    void readParagraph(int dualBlock);
    // Pages from the file's <Page> elements, or counted when it has none;
    // returns the number of pages.
    int assignPages(ScriptParagraphs& paragraphs) const;

    QXmlStreamReader m_xml;
    ElementFormats m_formats;
    QList<XmlParagraph> m_paragraphs;
    QString m_watermark;
    int m_pageCount = 0;  // <Page> elements read
    int m_startingPage = 1;
    int m_dualBlocks = 0;
    int m_dualSide = 0;
};

}  // namespace kestrix
