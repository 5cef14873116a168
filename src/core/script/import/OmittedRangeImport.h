#pragma once

#include <QList>

#include "model/Record.h"
#include "script/ParsedScript.h"

namespace kestrix {

struct ImportContext;
class SceneVersionCheck;

// An omitted parsed scene numbered like "12-15" stands for the current
// scenes from 12 to 15 in sort order (only 12 when no 15 follows), when no
// current scene carries the full number. Each of them becomes an omitted
// version.
class OmittedRangeImport {
public:
    OmittedRangeImport(ImportContext& context, SceneVersionCheck& check) : context_(context), check_(check) {}

    // False when the parsed scene is no range; otherwise its scenes were
    // omitted and the parsed scene itself is not stored.
    bool importRange(const ParsedScene& range);

    // The current scenes a range covers, in sort order.
    static QList<Record> scenesInRange(const QList<Record>& currentScenes, const QString& rangeNumber);

private:
    bool isRange(const QString& rangeNumber) const;
    void omitScene(const Record& scene, const ParsedScene& range);
    void storeOmittedVersion(Record& version, Record& heading, const std::optional<Record>& existing);

    ImportContext& context_;
    SceneVersionCheck& check_;
};

}  // namespace kestrix
