#pragma once

#include "script/ParsedScript.h"
#include "script/readers/ScriptParagraph.h"
#include "script/readers/ScriptReadResult.h"

namespace kestrix {

// Groups a screenplay's paragraphs, whose pages are known, into the scenes
// and script parts of a parsed script.
//
// - A scene heading starts a scene (part type 1); its text is the slug, and
//   an "OMITTED" heading or one the file marks omitted leaves the scene out
//   (includedFlag 0).
// - A character cue and the parentheticals and speeches after it form one
//   dialogue part (type 3, or 5 for each column of side-by-side dialogue):
//   the cue is its `character`, the other paragraphs its text, one per line.
//   A speech without a cue is kept as general text.
// - Action and shots are action (2), transitions 4, anything else general (8).
// - An act title names the act of the scenes after it and is not a part; an
//   act end adds its page to the end-of-act pages.
// - What comes before the first heading ("FADE IN:", an opening image) opens
//   the first scene. A script without any heading is one scene without one.
// - Scenes are numbered by SceneNumbering; sceneID and sortOrder count 1, 2,
//   ... and every part's pageOrder counts from 1 within its scene.
// - Every reader's text comes out alike: runs of spaces become one, a scene
//   number loses its trailing "." ("9." is scene 9), a cue its printed
//   "(CONT'D)" or "(MORE)"; every heading is marked as the file's own.
class ParsedScriptBuilder {
public:
    explicit ParsedScriptBuilder(ScriptReadProgress progress = {}) : m_progress(std::move(progress)) {}

    ParsedScript build(const ScriptParagraphs& paragraphs);
    // Whether the script gave scene numbers of its own (after build()).
    bool foundSceneNumbers() const { return m_foundSceneNumbers; }

private:
    void add(const ScriptParagraph& paragraph);
    void startScene(const ScriptParagraph& heading);
    void startSpeech(const ScriptParagraph& cue);
    void continueSpeech(const ScriptParagraph& paragraph);
    void addPart(int partType, const ScriptParagraph& paragraph);
    void endAct(const ScriptParagraph& paragraph);
    int currentSceneID() const;
    void addHeadinglessScene();
    void reportScene(const ParsedScene& scene) const;

    ScriptReadProgress m_progress;
    ParsedScript m_script;
    QString m_act;
    int m_partsInScene = 0;
    int m_speechSide = -1;  // column of the open dialogue part, -1 when none is open
    bool m_foundSceneNumbers = false;
};

}  // namespace kestrix
