/*
 * Builds a ParsedScript from paragraphs in one ordered pass. build() dispatches each paragraph by
 * kind through add(). The handlers share the current act, the part counter within the scene and
 * the open speech column m_speechSide, which decides whether a speech joins the last part. Scene
 * numbering runs last, over the finished scenes.
 */
#include "script/readers/ParsedScriptBuilder.h"

#include "script/readers/SceneNumbering.h"
#include "script/readers/ScreenplayText.h"

namespace kestrix {

ParsedScript ParsedScriptBuilder::build(const ScriptParagraphs& paragraphs) {
    m_script = ParsedScript();
    for (const ScriptParagraph& paragraph : paragraphs) add(paragraph);
    // Parts without any heading already carry sceneID 1 from currentSceneID(), which is the ID of
    // the scene added here.
    if (m_script.scenes.isEmpty() && !m_script.scriptParts.isEmpty()) addHeadinglessScene();
    m_foundSceneNumbers = SceneNumbering::numberScenes(m_script.scenes);
    return m_script;
}

void ParsedScriptBuilder::add(const ScriptParagraph& paragraph) {
    switch (paragraph.kind) {
        case ParagraphKind::SceneHeading: return startScene(paragraph);
        case ParagraphKind::Character: return startSpeech(paragraph);
        case ParagraphKind::Parenthetical:
        case ParagraphKind::Dialogue: return continueSpeech(paragraph);
        case ParagraphKind::Action:
        case ParagraphKind::Shot: return addPart(PartAction, paragraph);
        case ParagraphKind::Transition: return addPart(PartTransition, paragraph);
        case ParagraphKind::General: return addPart(PartGeneral, paragraph);
        // An act title closes any open speech, so a speech line after it becomes general text.
        case ParagraphKind::NewAct: m_act = paragraph.text.trimmed(); m_speechSide = -1; return;
        case ParagraphKind::EndOfAct: return endAct(paragraph);
    }
}

int ParsedScriptBuilder::currentSceneID() const {
    // Before the first heading, parts get ID 1, the ID the first scene will receive.
    return m_script.scenes.isEmpty() ? 1 : m_script.scenes.last().sceneID;
}

void ParsedScriptBuilder::startScene(const ScriptParagraph& heading) {
    ParsedScene scene;
    // IDs follow the order of appearance, so the third heading gets 3.
    scene.sceneID = int(m_script.scenes.size()) + 1;
    scene.sortOrder = scene.sceneID;
    scene.sceneNumber = ScreenplayText::sceneNumberText(heading.sceneNumber);
    scene.act = m_act;
    scene.scriptPageNumber = heading.pageNumber;
    scene.slug = ScreenplayText::withSingleSpaces(heading.text);
    scene.hasHeading = true;
    scene.headingMarkedInFile = true;
    scene.includedFlag = heading.omitted || ScreenplayText::marksOmittedScene(scene.slug) ? 0 : 1;
    const bool firstScene = m_script.scenes.isEmpty();
    m_script.scenes.append(scene);
    // For the first scene the counter keeps running. If "FADE IN:" is part 1, the first heading
    // becomes part 2.
    if (!firstScene) m_partsInScene = 0;  // parts before the first heading open the first scene
    reportScene(scene);
    // The heading is stored as a part, and addPart() keeps it even when its text is empty.
    addPart(PartSceneHeading, heading);
}

void ParsedScriptBuilder::startSpeech(const ScriptParagraph& cue) {
    const bool sideBySide = cue.dualSide != 0;
    ParsedScriptPart part;
    part.sceneID = currentSceneID();
    part.pageNumber = cue.pageNumber;
    part.pageOrder = ++m_partsInScene;
    part.partType = sideBySide ? PartDualDialogue : PartDialogue;
    part.character = ScreenplayText::cueWithoutContinuation(cue.text);
    m_script.scriptParts.append(part);
    // The cue's column (0 for ordinary dialogue) is recorded, so only speech lines from the same
    // column join this part.
    m_speechSide = cue.dualSide;
}

void ParsedScriptBuilder::continueSpeech(const ScriptParagraph& paragraph) {
    // A speech line from another column, or one arriving after any other part has reset the column
    // to -1, is kept as general text.
    if (m_speechSide != paragraph.dualSide || m_script.scriptParts.isEmpty()) {
        addPart(PartGeneral, paragraph);
        return;
    }
    ParsedScriptPart& part = m_script.scriptParts.last();
    // Each paragraph after the first goes on its own line within the part text.
    if (!part.scriptText.isEmpty()) part.scriptText += QLatin1Char('\n');
    part.scriptText += ScreenplayText::withSingleSpaces(paragraph.text);
}

void ParsedScriptBuilder::addPart(int partType, const ScriptParagraph& paragraph) {
    m_speechSide = -1;
    const QString text = ScreenplayText::withSingleSpaces(paragraph.text);
    // Empty parts are dropped, except headings, so every scene keeps its heading part.
    if (text.isEmpty() && partType != PartSceneHeading) return;
    ParsedScriptPart part;
    part.sceneID = currentSceneID();
    part.pageNumber = paragraph.pageNumber;
    part.pageOrder = ++m_partsInScene;
    part.partType = partType;
    part.scriptText = text;
    m_script.scriptParts.append(part);
}

void ParsedScriptBuilder::endAct(const ScriptParagraph& paragraph) {
    m_speechSide = -1;
    bool isNumber = false;
    const int page = paragraph.pageNumber.toInt(&isNumber);
    // The page must parse as an integer, and the same page as the last act end is not added twice.
    if (isNumber && (m_script.endOfActPages.isEmpty() || m_script.endOfActPages.last() != page))
        m_script.endOfActPages.append(page);
}

void ParsedScriptBuilder::addHeadinglessScene() {
    ParsedScene scene;
    scene.sceneID = 1;
    scene.sortOrder = 1;
    scene.act = m_act;
    // build() calls this only when there is at least one part, so first() exists.
    scene.scriptPageNumber = m_script.scriptParts.first().pageNumber;
    scene.hasHeading = false;
    m_script.scenes.append(scene);
}

void ParsedScriptBuilder::reportScene(const ParsedScene& scene) const {
    if (!m_progress) return;
    // The progress label uses the file's scene number, or the sceneID when there is none.
    const QString label = scene.sceneNumber.isEmpty() ? QString::number(scene.sceneID) : scene.sceneNumber;
    m_progress(QStringLiteral("Parsing Scene %1...").arg(label));
}

}  // namespace kestrix
