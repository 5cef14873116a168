/*
 * Loads the scene record once at construction and lists its earlier versions, each with the title
 * and import date of its script revision, then compares against the first of them. selectVersion
 * reads the scene's current parts again, hands the comparison to the owned view controller and
 * emits comparisonChanged. statusText then reads the view's summary. When the scene UUID finds no
 * record, the methods return empty text and nothing is compared.
 */
#include "script/compare/ScriptComparisonWindowController.h"

#include "model/Production.h"
#include "script/compare/SceneScriptComparison.h"
#include "script/import/ScriptQueries.h"

namespace kestrix {

ScriptComparisonWindowController::ScriptComparisonWindowController(Production& production, const QString& sceneUUID,
                                                                   QObject* parent)
    : QObject(parent), production_(production), scene_(production.get(QStringLiteral("tblScene"), sceneUUID)) {
    // With no scene, versions_ stays empty and selectVersion is never reached here.
    if (!scene_) return;
    const ScriptQueries queries(production_, scene_->text(QStringLiteral("episodeUUID")));
    for (const Record& version : queries.earlierVersionsOfScene(*scene_)) {
        const std::optional<Record> revision =
            production_.get(QStringLiteral("tblScriptRevision"), version.text(QStringLiteral("scriptRevisionUUID")));
        // A version whose revision record can't be found keeps an empty title and date.
        versions_ << Version{version.uuid(), revision ? revision->text(QStringLiteral("title")) : QString(),
                             revision ? revision->text(QStringLiteral("importDate")) : QString()};
    }
    // Index 0 is the first version the queries return. With no versions, selectVersion takes its
    // out-of-range branch.
    selectVersion(0);
}

QString ScriptComparisonWindowController::sceneNumber() const {
    return scene_ ? scene_->text(QStringLiteral("sceneNumber")) : QString();
}

QString ScriptComparisonWindowController::windowTitle() const {
    // With no scene the number is empty, giving " - Script Changes".
    return QStringLiteral("%1 - Script Changes").arg(sceneNumber());
}

QString ScriptComparisonWindowController::revisionTitleOf(const Record& scene) const {
    const std::optional<Record> revision =
        production_.get(QStringLiteral("tblScriptRevision"), scene.text(QStringLiteral("scriptRevisionUUID")));
    return revision ? revision->text(QStringLiteral("title")) : QString();
}

QString ScriptComparisonWindowController::revisionTitle() const {
    return scene_ ? revisionTitleOf(*scene_) : QString();
}

void ScriptComparisonWindowController::selectVersion(int index) {
    if (!scene_) return;
    const ScriptQueries queries(production_, scene_->text(QStringLiteral("episodeUUID")));
    // The current parts are read again at each selection, not kept between calls.
    const QList<Record> now = queries.scriptParts(scene_->uuid());
    // An out-of-range index, which is every index when there are no versions, compares the parts
    // with themselves, so every part comes out Same and selected_ becomes -1.
    if (index < 0 || index >= versions_.size()) {
        selected_ = -1;
        view_.setParts(SceneScriptComparison::compare(now, now));
    } else {
        selected_ = index;
        view_.setParts(SceneScriptComparison::compare(queries.scriptParts(versions_[index].sceneUUID), now));
    }
    emit comparisonChanged();
}

QString ScriptComparisonWindowController::statusText() const {
    if (!scene_) return {};
    if (selected_ < 0) return QStringLiteral("Scene %1 has no earlier version.").arg(sceneNumber());
    // An empty revision title reads as "now", giving for example "now against White: 2 changed, 1
    // added, 0 removed".
    const QString now = revisionTitle().isEmpty() ? QStringLiteral("now") : revisionTitle();
    return QStringLiteral("%1 against %2: %3")
        .arg(now, versions_[selected_].revisionTitle, view_.summary());
}

}  // namespace kestrix
