/*
 * Builds one episode's editor report as six ReportTables, all computed in the constructor from
 * store queries. The tables are scene notes, scenes added, scenes cut, wild tracks, scenes owed
 * and the wish list, and they print in that order. paginate() then lays them out one after another
 * through a single RowPaginator. Every query ends with kLive, so deleted rows never appear. The
 * scene-based tables share currentScenes(), which is run again on each call.
 */
#include "reports/editorlog/EditorReport.h"

#include <QSet>

#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/RowPaginator.h"

namespace kestrix {

namespace {

// Begins with " AND", so it can only extend a WHERE clause that already has a condition.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");
// Matched against tblEighthsChanged.changeType, and chooses which column set changedScenes builds.
constexpr int kSceneAdded = 1;
constexpr int kSceneCut = 2;

QString caption(const char* key) { return ReportText::caption(key); }

}  // namespace

EditorReport::EditorReport(Production& production, const QString& episodeUUID, const ReportPageSetup& setup,
                           const QDateTime& printedAt)
    : BaseReport(&production, setup, 0, printedAt), episodeUUID_(episodeUUID) {
    setReportTitle(QStringLiteral("EDITOR REPORT"));
    // The header reads "Title - Ep. N" only when there are at least two episodes and the episode
    // record is found; otherwise BaseReport falls back to the production title.
    if (production.episodes().size() >= 2)
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), episodeUUID))
            setScreenplayTitle(QStringLiteral("%1 - Ep. %2").arg(production.title(), episode->text(QStringLiteral("episodeNumber"))));
    // The order of appending is the order of printing.
    tables_ << sceneNotes() << changedScenes(kSceneAdded) << changedScenes(kSceneCut) << wildTracks() << scenesOwed()
            << wishList();
}

void EditorReport::paginate() {
    // One paginator for all tables, so each table starts where the previous one ended rather than
    // on a new page.
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    for (const ReportTable& table : tables_) table.place(paginator, mutableCanvas(), leftMargin(), printableWidth());
    // setPageCount clamps to at least 1, so an empty report still has one page.
    setPageCount(paginator.pageCount());
}

// Current versions only, in sortOrder then rowid; every scene-based table lists rows in this
// order.
QList<Record> EditorReport::currentScenes() const {
    return production()->store().select(QStringLiteral("tblScene"),
                                        QStringLiteral("episodeUUID = ? AND currentVersionFlag = 1") + kLive,
                                        {episodeUUID_}, QStringLiteral("sortOrder, rowid"));
}

// An empty UUID or a missing day gives an empty string, which becomes a blank cell.
QString EditorReport::dayTitle(const QString& stripBoardDayUUID) const {
    if (stripBoardDayUUID.isEmpty()) return {};
    const auto day = production()->get(QStringLiteral("tblStripBoardDay"), stripBoardDayUUID);
    return day ? day->text(QStringLiteral("title")) : QString();
}

// Public means a privateFlag of null or 0; the text is trimmed and blank notes are skipped.
QStringList EditorReport::publicNotes(const QString& sceneUUID, int noteType) const {
    QStringList texts;
    for (const Record& note : production()->store().select(
             QStringLiteral("tblSceneNote"), QStringLiteral("sceneUUID = ? AND sceneNoteType = ? AND IFNULL(privateFlag, 0) = 0") + kLive,
             {sceneUUID, noteType}, QStringLiteral("sortOrder, rowid")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty()) texts << note.text(QStringLiteral("noteText")).trimmed();
    return texts;
}

ReportTable EditorReport::sceneNotes() const {
    ReportTable table(caption("SCENENOTES"), {{caption("SCENE"), 0.12}, {caption("DESCRIPTION"), 0.88}});
    // One row per note, so a scene with three editor notes gets three rows that repeat its number.
    for (const Record& scene : currentScenes())
        for (const QString& note : publicNotes(scene.uuid(), int(SceneNoteType::Editor)))
            table.addRow({scene.text(QStringLiteral("sceneNumber")), note});
    return table;
}

// Scenes of the episode's eighths-change records of one type made on a shoot
// day, each once, as the scene's current version now reads. The records of the
// first import (no day) are the script as written, not changes to it.
ReportTable EditorReport::changedScenes(int changeType) const {
    const bool added = changeType == kSceneAdded;
    // The added table has four columns, including the day the scene was shot; the cut table has
    // three. Each set of widths sums to 1.
    ReportTable table = added ? ReportTable(caption("ADDEDSCENES"), {{caption("SCENE"), 0.12}, {caption("DAYADDED"), 0.16},
                                                                     {caption("DAYSHOT"), 0.16}, {caption("DESCRIPTION"), 0.56}})
                              : ReportTable(caption("CUTSCENES"), {{caption("SCENE"), 0.12}, {caption("DAYCUT"), 0.16},
                                                                   {caption("DESCRIPTION"), 0.72}});
    // Only records with a non-empty day, from script revisions of this episode, in rowid order, so
    // the earliest record for a scene is met first.
    const QList<Record> changes = production()->store().select(
        QStringLiteral("tblEighthsChanged"),
        QStringLiteral("changeType = ? AND IFNULL(stripBoardDayUUID, '') <> '' AND scriptRevisionUUID IN (SELECT scriptRevisionUUID FROM tblScriptRevision WHERE "
                       "episodeUUID = ?)") + kLive,
        {changeType, episodeUUID_}, QStringLiteral("rowid"));
    // Keyed by scene number; if two current scenes share a number, the later one in board order
    // replaces the earlier.
    QHash<QString, Record> sceneByNumber;
    for (const Record& scene : currentScenes()) {
        // A cut scene is no longer included; an added one must still be.
        if (added && scene.integer(QStringLiteral("includedFlag")) != 1) continue;
        sceneByNumber.insert(scene.text(QStringLiteral("sceneNumber")), scene);
    }
    QSet<QString> listed;
    QList<std::pair<int, QStringList>> rows;
    for (const Record& change : changes) {
        const QString number = change.text(QStringLiteral("sceneNumber"));
        const auto scene = sceneByNumber.constFind(number);
        // Records whose number matches no kept scene are skipped, and so are repeats, so the day
        // shown is that of the earliest record.
        if (scene == sceneByNumber.constEnd() || listed.contains(number)) continue;
        listed.insert(number);
        const QString day = dayTitle(change.text(QStringLiteral("stripBoardDayUUID")));
        const QString slug = scene->text(QStringLiteral("slug")).trimmed();
        QStringList cells = added ? QStringList{number, day, dayTitle(scene->text(QStringLiteral("stripBoardDayShootingStartedUUID"))), slug}
                                  : QStringList{number, day, slug};
        // Rows are tagged with the scene's sortOrder so they can be sorted into board order.
        rows.append({int(scene->integer(QStringLiteral("sortOrder"))), cells});
    }
    // A stable sort by board order: change records for scenes with sortOrder 5 and then 2 print as
    // 2, then 5, and equal keys keep rowid order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& row : rows) table.addRow(row.second);
    return table;
}

ReportTable EditorReport::wildTracks() const {
    // "Slate" and "Day" are literal headers, not captions.
    ReportTable table(caption("WILDTRACKS"),
                      {{QStringLiteral("Slate"), 0.14}, {QStringLiteral("Day"), 0.16}, {caption("DESCRIPTION"), 0.70}});
    // Matches the shot type without regard to case. A shot counts if it belongs to the episode
    // itself or is linked, through an undeleted shot-scene row, to one of the episode's scenes.
    // Each tblShot row appears at most once, even when it matches both ways.
    const QList<Record> shots = production()->store().select(
        QStringLiteral("tblShot"),
        QStringLiteral("UPPER(shotType) = 'WILD TRACK' AND (episodeUUID = ? OR shotUUID IN (SELECT ss.shotUUID FROM "
                       "tblShotScene ss JOIN tblScene s ON s.sceneUUID = ss.sceneUUID WHERE s.episodeUUID = ? AND "
                       "ss.DeletedFlag = 0))") + kLive,
        {episodeUUID_, episodeUUID_}, QStringLiteral("rowid"));
    for (const Record& shot : shots)
        table.addRow({shot.text(QStringLiteral("slates")), dayTitle(shot.text(QStringLiteral("stripBoardDayUUID"))),
                      shot.text(QStringLiteral("description"))});
    return table;
}

ReportTable EditorReport::scenesOwed() const {
    ReportTable table(caption("SCENESOWED"), {{caption("SCENE"), 0.12}, {caption("DESCRIPTION"), 0.88}});
    for (const Record& scene : currentScenes()) {
        // All owed-shot notes of a scene are joined with newlines into one cell, so each scene
        // gets at most one row, unlike sceneNotes.
        const QStringList owed = publicNotes(scene.uuid(), int(SceneNoteType::OwedShots));
        if (!owed.isEmpty()) table.addRow({scene.text(QStringLiteral("sceneNumber")), owed.join(QLatin1Char('\n'))});
    }
    return table;
}

ReportTable EditorReport::wishList() const {
    ReportTable table(caption("WISHLISTSCENES"), {{caption("SCENE"), 0.12}, {caption("DESCRIPTION"), 0.88}});
    // Queries tblScene directly on wishListFlag and shows sceneHeading rather than the slug.
    const QList<Record> scenes = production()->store().select(
        QStringLiteral("tblScene"), QStringLiteral("episodeUUID = ? AND wishListFlag = 1") + kLive, {episodeUUID_},
        QStringLiteral("sortOrder, rowid"));
    for (const Record& scene : scenes)
        table.addRow({scene.text(QStringLiteral("sceneNumber")), scene.text(QStringLiteral("sceneHeading"))});
    return table;
}

}  // namespace kestrix
