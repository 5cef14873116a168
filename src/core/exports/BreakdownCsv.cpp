/*
 * Writes the breakdown CSV. It starts with the production title, a line with the latest revision
 * and an empty row, then the header. One row follows for each current scene from
 * SceneExportQueries, built from a BreakdownScene. The short form has 13 columns. The long form
 * appends seven columns of department elements and public notes. Omitted scenes keep only their
 * number and an "OMITTED AS OF" note, padded to the header's width. sceneChronology is a separate
 * static export of included scenes that shares the date formatting.
 */
#include "exports/BreakdownCsv.h"

#include "exports/CsvText.h"
#include "exports/SceneExportQueries.h"
#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "script/scene/SceneFieldText.h"
#include "reports/layouts/BreakdownSceneQueries.h"

namespace kestrix {

namespace {

// Picks the revision with the highest importOrder. The >= means that on a tie the later one in the
// list wins. With no revisions, the result is empty.
std::optional<Record> latestRevision(Production& production, const QString& episodeUUID) {
    std::optional<Record> latest;
    for (const Record& revision : production.retainScriptRevisionsForEpisodeUUID(episodeUUID))
        if (!latest || revision.integer(QStringLiteral("importOrder")) >= latest->integer(QStringLiteral("importOrder")))
            latest = revision;
    return latest;
}

}  // namespace

BreakdownCsv::BreakdownCsv(Production& production, Form form, QLocale locale)
    : production_(production), form_(form), locale_(std::move(locale)) {}

QStringList BreakdownCsv::header() const {
    QStringList header = {QStringLiteral("SCENE #"),          QStringLiteral("HEADING"),
                          QStringLiteral("ACT"),              QStringLiteral("PAGE #"),
                          QStringLiteral("CHARACTER #'S"),    QStringLiteral("CHARACTER NAMES"),
                          QStringLiteral("SCRIPT DAY"),       QStringLiteral("SCRIPT DATE"),
                          QStringLiteral("SCRIPT DAY OF WEEK"), QStringLiteral("SCRIPT TIME"),
                          QStringLiteral("SCRIPTED PAGES"),   QStringLiteral("ESTIMATED RUNNING TIME"),
                          QStringLiteral("SLUG")};
    if (form_ == Form::Long)
        header << QStringLiteral("ELEMENTS") << QStringLiteral("EXTRAS") << QStringLiteral("SET") << QStringLiteral("EFFECTS")
               << QStringLiteral("TRANSITION") << QStringLiteral("TRACKING") << QStringLiteral("QUESTIONS");
    return header;
}

QString BreakdownCsv::revisionLine(const QString& episodeUUID) const {
    const auto revision = latestRevision(production_, episodeUUID);
    // Without a revision the line is empty, but text() still writes it as its own row.
    if (!revision) return {};
    return QStringLiteral("%1 - %2").arg(revision->text(QStringLiteral("title")), revision->text(QStringLiteral("revisionDate")));
}

QByteArray BreakdownCsv::text(const QString& episodeUUID) const {
    CsvText csv;
    csv.row({production_.title()});
    csv.row({revisionLine(episodeUUID)});
    csv.emptyRow();
    csv.plainRow(header());
    const auto revision = latestRevision(production_, episodeUUID);
    BreakdownSceneQueries queries(production_);
    for (const Record& record : SceneExportQueries(production_).currentScenes(episodeUUID)) {
        // The scene is built even for omitted records, because their row needs its revision title.
        // With no revision, an empty UUID is passed.
        const BreakdownScene scene = queries.scene(record, revision ? revision->uuid() : QString());
        QStringList fields = sceneFields(scene);
        // The omitted row replaces all fields, in the long form too, so no breakdown columns are
        // added for it.
        if (record.integer(QStringLiteral("includedFlag")) != 1)
            fields = {scene.text("sceneNumber"), QStringLiteral("OMITTED AS OF %1").arg(scene.revisionTitle)};
        else if (form_ == Form::Long)
            fields << breakdownFields(scene);
        while (fields.size() < header().size()) fields << QString();
        csv.row(fields);
    }
    return csv.bytes();
}

QStringList BreakdownCsv::sceneFields(const BreakdownScene& scene) const {
    QStringList names;
    // Names follow the order SceneExportQueries returns. The character numbers come separately
    // from the BreakdownScene.
    for (const ExportedCharacter& character : SceneExportQueries(production_).characters(scene.scene.uuid()))
        names << character.name;
    return {scene.text("sceneNumber"),
            scene.text("sceneHeading"),
            scene.text("act"),
            scene.text("scriptPageNumber"),
            scene.characterNumbers.join(QStringLiteral(", ")),
            names.join(QStringLiteral(", ")),
            scene.text("scriptDay"),
            localizedScriptDate(scene.text("scriptDate"), locale_),
            SceneFieldText::dayOfWeekName(scene.integer("scriptDayOfWeek")),
            scene.text("scriptTime"),
            MeasureText::stringWithPages(int(scene.integer("scriptedEighths"))) + QStringLiteral(" pages"),
            MeasureText::stringWithMinSec(int(scene.integer("estimatedRunningTime"))),
            scene.text("slug").trimmed()};
}

QStringList BreakdownCsv::breakdownFields(const BreakdownScene& scene) const {
    QString elements;
    QStringList generalNotes;
    // Each department with elements adds a block such as "\nProps: cup; lamp; ". Notes from every
    // department collect into one "General Notes" line. The final trim removes the leading break
    // and trailing blank, leaving "Props: cup; lamp;".
    for (const BreakdownDepartment& department : scene.departments) {
        if (!department.elements.isEmpty()) {
            elements += QStringLiteral("\n%1: ").arg(department.title);
            for (const QString& element : department.elements) elements += element + QStringLiteral("; ");
        }
        generalNotes << department.notes;
    }
    if (!generalNotes.isEmpty()) elements += QStringLiteral("\nGeneral Notes: ") + generalNotes.join(QStringLiteral("; "));
    // Public notes are keyed by the integer value of the note type. Each note goes on its own
    // line, and a type with no notes gives an empty cell.
    const auto notes = [&scene](SceneNoteType type) {
        return scene.publicNotes.value(int(type)).join(QLatin1Char('\n'));
    };
    return {elements.trimmed(),          notes(SceneNoteType::Extras),   notes(SceneNoteType::Set),
            notes(SceneNoteType::Effects), notes(SceneNoteType::Transition), notes(SceneNoteType::Tracking),
            notes(SceneNoteType::Questions)};
}

QString BreakdownCsv::localizedScriptDate(const QString& stored, const QLocale& locale) {
    // Stored dates must read "MM/dd/yyyy" after trimming. Anything else gives an empty cell rather
    // than the raw text.
    const QDate date = QDate::fromString(stored.trimmed(), QStringLiteral("MM/dd/yyyy"));
    return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
}

QByteArray BreakdownCsv::sceneChronology(Production& production, const QString& episodeUUID, const QLocale& locale) {
    CsvText csv;
    csv.plainRow({QStringLiteral("Scene Number"), QStringLiteral("Script Day"), QStringLiteral("Script Date"),
                  QStringLiteral("Weekday"), QStringLiteral("Time")});
    for (const Record& scene : SceneExportQueries(production).currentScenes(episodeUUID)) {
        // Unlike text(), the chronology leaves omitted scenes out entirely.
        if (scene.integer(QStringLiteral("includedFlag")) != 1) continue;
        csv.row({scene.text(QStringLiteral("sceneNumber")), scene.text(QStringLiteral("scriptDay")),
                 localizedScriptDate(scene.text(QStringLiteral("scriptDate")), locale),
                 SceneFieldText::dayOfWeekName(scene.integer(QStringLiteral("scriptDayOfWeek"))), scene.text(QStringLiteral("scriptTime"))});
    }
    return csv.bytes();
}

}  // namespace kestrix
