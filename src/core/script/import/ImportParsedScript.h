#pragma once

#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "model/Record.h"
#include "script/TimeOfDayTerms.h"
#include "script/import/ImportRequest.h"
#include "script/import/ImportResult.h"

namespace kestrix {

class EighthsChangeLog;
class ImportCharacters;
class OmittedRangeImport;
class Production;
class SceneVersionCheck;
class SceneVersionStore;
class ScriptElementFormats;
class ScriptPartMatcher;
class ScriptQueries;
class SelectionReanchor;
class TitleLookup;
struct ImportContext;
struct ImportedScene;

// Writes a parsed script into a revision of the production: scenes with their
// parts, characters, headings and lengths, new versions of changed scenes and
// the log of how their lengths changed. The whole import is one transaction,
// the choice of its revision included: when anything fails or the import is
// cancelled, the production is left exactly as it was.
class ImportParsedScript {
public:
    using StatusCallback = std::function<void(const QString&)>;

    ImportParsedScript(Production& production, ImportRequest request, StatusCallback status = {});
    ~ImportParsedScript();

    ImportResult run();

private:
    ImportResult importInTransaction();
    Record chooseRevision();
    void prepare(const Record& target, const QList<Record>& revisions);
    void importScenes();
    void importScene(const ParsedScene& parsed);
    ImportedScene startScene(const ParsedScene& parsed, const std::optional<Record>& current) const;
    void addParts(ImportedScene& incoming);
    void recognizeHeading(ImportedScene& incoming, Record& part);
    void keepUnrecognizedHeading(ImportedScene& incoming, const Record& part);
    QString dayNightUUIDFor(const QString& title);
    void addCue(ImportedScene& incoming, Record& part);
    void keepExistingVersion(Record& existing, const ParsedScene& parsed);
    void applyOmitAndRestoreMarks(ImportedScene& incoming) const;
    void finishCharacters();
    void stampRevision();
    QList<Record> scenesNotInScript() const;
    QStringList intExtTitles() const;
    QStringList scriptCues() const;

    Production& production_;
    ImportRequest request_;
    StatusCallback status_;

    QHash<int, QList<ParsedScriptPart>> partsBySceneID_;
    QList<Record> intExts_;
    TimeOfDayTerms timeOfDayTerms_;
    std::unique_ptr<ScriptQueries> queries_;
    std::unique_ptr<ScriptElementFormats> formats_;
    std::unique_ptr<ImportContext> context_;
    std::unique_ptr<ImportCharacters> characters_;
    std::unique_ptr<SceneVersionCheck> versionCheck_;
    std::unique_ptr<SelectionReanchor> reanchor_;
    std::unique_ptr<ScriptPartMatcher> matcher_;
    std::unique_ptr<SceneVersionStore> versionStore_;
    std::unique_ptr<OmittedRangeImport> ranges_;
    std::unique_ptr<TitleLookup> locations_;
    std::unique_ptr<TitleLookup> dayNights_;
};

}  // namespace kestrix
