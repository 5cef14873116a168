/*
 * Builds an episode's breakdown report. The constructor gathers the scenes of each section up
 * front: the uncaptioned main list, the wish list and the scenes owed, or one character's scenes.
 * It also gathers the questions from scene notes and, when asked, the character list. paginate
 * copies the scene-row layout's fields plus extra locked lines for each scene, has
 * BreakdownReportUtilities fill them, places the rows through a RowPaginator, then adds captions,
 * questions and characters. Column headers are redrawn on every page from the same layout.
 */
#include "reports/lists/ReportBreakdown.h"

#include <algorithm>

#include "app/scenes/SceneQueries.h"
#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "model/SettingsKeys.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/ReportText.h"
#include "reports/engine/RowPaginator.h"
#include "reports/engine/TextMeasure.h"
#include "reports/layouts/BreakdownReportUtilities.h"
#include "reports/layouts/BreakdownSceneQueries.h"
#include "reports/layouts/ReportFieldKinds.h"
#include "reports/layouts/ReportLayoutSeeds.h"
#include "reports/layouts/ReportLayoutStore.h"
#include "reports/layouts/ReportRowLayout.h"

namespace kestrix {

namespace {

// Field types of the two lines emptyRow adds beneath the layout's own fields.
constexpr int kCharacterNumbersField = 25;
constexpr int kBreakdownField = 26;
// Begins with " AND" because it is appended to other conditions.
const QString kLive = QStringLiteral(" AND DeletedFlag = 0");

// The production's first saved scene-row layout, else the first built-in default of that family,
// else an empty layout.
ReportLayout sceneRowLayout(Production& production) {
    const QList<ReportLayout> layouts = ReportLayoutStore(production).layouts(ReportFamily::SceneRows);
    if (!layouts.isEmpty()) return layouts.first();
    for (const ReportLayout& layout : ReportLayoutSeeds::defaultLayouts())
        if (layout.family() == ReportFamily::SceneRows) return layout;
    return {};
}

// A setting counts as on only when stored as exactly "1"; if it is missing or holds any other
// value, it is off.
bool flagSet(const Production& production, const char* key) {
    return production.settingValueForKey(QString::fromLatin1(key)) == QLatin1String("1");
}

}  // namespace

ReportBreakdown::ReportBreakdown(Production& production, const QString& episodeUUID, Form form, const QString& characterUUID,
                                 const ReportPageSetup& setup, const QDateTime& printedAt)
    : BaseReport(&production, setup, 1, printedAt), form_(form), episodeUUID_(episodeUUID), layout_(sceneRowLayout(production)) {
    showCharacterNumbers_ = flagSet(production, keys::ShowCharacterNumberOnBreakdownFlag);
    // Scene data is queried against the latest script revision; with no revision the uuid stays
    // empty.
    if (const auto revision = SceneQueries(production).latestScriptRevisionForEpisodeUUID(episodeUUID))
        currentRevisionUUID_ = revision->uuid();
    if (production.episodes().size() >= 2)
        if (const auto episode = production.get(QStringLiteral("tblEpisode"), episodeUUID))
            setScreenplayTitle(QStringLiteral("%1 - EP: %2").arg(production.title(), episode->text(QStringLiteral("episodeNumber"))));
    setIncludeRevision(true);

    BreakdownSceneQueries queries(production);
    // Keeps sections_ and sectionScenes_ parallel, one entry each per call, which paginate relies
    // on when it indexes both by s.
    const auto addSection = [&](const QString& caption, const QList<Record>& scenes) {
        Section section{caption, {}};
        for (const Record& scene : scenes) section.sceneNumbers << scene.text(QStringLiteral("sceneNumber"));
        sections_ << section;
        sectionScenes_ << queries.scenes(scenes, currentRevisionUUID_);
    };
    // The character form makes one uncaptioned section of the non-wish-list scenes linked live to
    // the character, then returns, so it gets no wish list, owed scenes, questions or character
    // list.
    if (form == Form::Character) {
        const auto character = production.get(QStringLiteral("tblCharacter"), characterUUID);
        setReportTitle(QStringLiteral("CHARACTER BREAKDOWN"));
        setSubHeading(character ? character->text(QStringLiteral("characterName")) : QString());
        addSection({}, scenesWhere(QStringLiteral("wishListFlag = 0 AND sceneUUID IN (SELECT sceneUUID FROM tblCharacterInScene WHERE "
                                                  "characterUUID = ? AND DeletedFlag = 0)"),
                                   {characterUUID}));
        return;
    }
    setReportTitle(form == Form::Short ? QStringLiteral("SHORT FORM BREAKDOWN") : QStringLiteral("LONG FORM BREAKDOWN"));
    addSection({}, scenesWhere(QStringLiteral("wishListFlag = 0"), {}));
    addSection(ReportText::caption("WISHLISTSCENES"), scenesWhere(QStringLiteral("wishListFlag = 1"), {}));
    QList<Record> owed;
    // A scene is owed when it has a public, non-blank owed-shots note or oweInsertsFlag is 1.
    // Questions come from the same scenes, each printed as "<sceneNumber> - <question>".
    for (const Record& scene : scenesWhere(QStringLiteral("wishListFlag = 0"), {})) {
        if (!notesOf(scene.uuid(), int(SceneNoteType::OwedShots)).isEmpty() || scene.integer(QStringLiteral("oweInsertsFlag")) == 1)
            owed << scene;
        for (const QString& question : notesOf(scene.uuid(), int(SceneNoteType::Questions)))
            questions_ << QStringLiteral("%1 - %2").arg(scene.text(QStringLiteral("sceneNumber")), question);
    }
    addSection(ReportText::caption("SCENESOWED"), owed);
    // Lists the characters of this episode together with those that have no episode.
    if (flagSet(production, keys::IncludeCharacterListWithBreakdownFlag))
        for (const Record& character : production.store().select(
                 QStringLiteral("tblCharacter"), QStringLiteral("(episodeUUID = ? OR IFNULL(episodeUUID, '') = '')") + kLive,
                 {episodeUUID}, QStringLiteral("CAST(characterNumber AS INTEGER), characterName")))
            characterList_ << QStringLiteral("%1  %2").arg(character.text(QStringLiteral("characterNumber")),
                                                           character.text(QStringLiteral("characterName")));
}

// The caller's condition sits between the fixed episode and current-version filter and kLive. Its
// values are bound after the episode uuid, so its placeholders must come in that order.
QList<Record> ReportBreakdown::scenesWhere(const QString& condition, const QVariantList& values) const {
    return production()->store().select(QStringLiteral("tblScene"),
                                        QStringLiteral("episodeUUID = ? AND currentVersionFlag = 1 AND ") + condition + kLive,
                                        QVariantList{episodeUUID_} + values, QStringLiteral("sortOrder, rowid"));
}

// Private notes are skipped; blank notes are dropped and the rest are trimmed.
QStringList ReportBreakdown::notesOf(const QString& sceneUUID, int noteType) const {
    QStringList texts;
    for (const Record& note : production()->store().select(
             QStringLiteral("tblSceneNote"), QStringLiteral("sceneUUID = ? AND sceneNoteType = ? AND IFNULL(privateFlag, 0) = 0") + kLive,
             {sceneUUID, noteType}, QStringLiteral("sortOrder, rowid")))
        if (!note.text(QStringLiteral("noteText")).trimmed().isEmpty()) texts << note.text(QStringLiteral("noteText")).trimmed();
    return texts;
}

// The layout's fields, then on lines of their own the character numbers (when
// the production shows them) and, in the long form, the breakdown.
QList<ReportField> ReportBreakdown::emptyRow() const {
    QList<ReportField> row = BreakdownReportUtilities::buildView(layout_, printableWidth());
    // Extra lines start 14 below the lowest field top, or at 2 when there is none. Example: fields
    // at tops 0 and 14 put the character numbers at 28 and the breakdown at 42.
    double next = 2;
    for (const ReportField& field : row) next = std::max(next, field.frame().top() + 14);
    const auto addLine = [&](int type) {
        ReportField field(ReportFamily::SceneRows, type);
        field.setFrame(QRectF(0, next, printableWidth(), ReportField::kDefaultHeight));
        field.locked = true;
        row << field;
        next += 14;
    };
    if (showCharacterNumbers_) addLine(kCharacterNumbersField);
    if (form_ == Form::Long) addLine(kBreakdownField);
    return row;
}

void ReportBreakdown::paginate() {
    RowPaginator paginator(*this, leftMargin(), printableWidth());
    const BreakdownReportUtilities::Options options = BreakdownReportUtilities::Options::of(*production());
    const QList<ReportField> empty = emptyRow();
    // A captioned section with no scenes is skipped with its caption; the uncaptioned main section
    // proceeds even when empty and places nothing.
    for (int s = 0; s < sections_.size(); ++s) {
        const QList<BreakdownScene>& scenes = sectionScenes_[s];
        if (!sections_[s].caption.isEmpty()) {
            if (scenes.isEmpty()) continue;
            placeCaption(paginator, sections_[s].caption);
        }
        for (int i = 0; i < scenes.size(); ++i) {
            // Every scene starts from a fresh copy of the template, so filled text never carries
            // over to the next row.
            Row row{{}, empty};
            double height = BreakdownReportUtilities::fillInReportView(row.fields, scenes, i, options);
            // A row taller than an empty page is cut to the page height so it can still be placed.
            if (!paginator.fitsOnEmptyPage(height)) height = paginator.bodyHeight();
            row.rect = paginator.place(height);
            placeRow(row);
            rows_ << row;
        }
    }
    const QFont body = ReportFonts::helvetica(10);
    // Questions come first, then characters, each under its caption and skipped when empty; each
    // line wraps to the printable width with 2 added, capped at the body height.
    for (const auto& [caption, lines] : {std::pair{ReportText::caption("QUESTIONS"), questions_},
                                         std::pair{ReportText::caption("CHARACTERS"), characterList_}}) {
        if (lines.isEmpty()) continue;
        placeCaption(paginator, caption);
        for (const QString& line : lines) {
            const double height = std::min(TextMeasure::height(line, body, printableWidth()) + 2, paginator.bodyHeight());
            const QRectF rect = paginator.place(height);
            mutableCanvas().addText(rect, line, body, Qt::AlignLeft | Qt::AlignTop, true);
        }
    }
    setPageCount(paginator.pageCount());
}

void ReportBreakdown::placeCaption(RowPaginator& paginator, const QString& caption) {
    const QFont bold = ReportFonts::helvetica(10, true);
    const double height = TextMeasure::lineHeight(bold) + 8;
    // Asks for room for the caption plus 14 more, starting a new page otherwise, so a caption is
    // not left alone at a page foot.
    if (!paginator.fits(height + 14)) paginator.startNewPage();
    const QRectF rect = paginator.place(height);
    // The text sits 6 below the slot's top, leaving a gap above the caption.
    mutableCanvas().addText(QRectF(rect.left(), rect.top() + 6, rect.width(), height - 6), caption, bold);
}

void ReportBreakdown::placeRow(const Row& row) {
    // A grey rule across the top of each row separates scenes.
    mutableCanvas().addLine(row.rect.topLeft(), row.rect.topRight(), 0.5, QColor(180, 180, 180));
    for (const ReportField& field : row.fields) {
        if (!field.hasText()) continue;
        // Field frames are relative to the row, so they are moved to the row's top-left and inset
        // on both sides.
        const QRectF rect = field.frame()
                                .translated(row.rect.topLeft())
                                .adjusted(ReportRowLayout::kTextInset, 0, -ReportRowLayout::kTextInset, 0);
        mutableCanvas().addText(rect, field.displayText(), ReportFonts::system(field.fontSize, field.boldFont),
                                qtAlignment(field.textAlignment), field.wraps,
                                field.textColor.isValid() ? field.textColor : QColor(Qt::black));
    }
}

void ReportBreakdown::drawColumnHeadersForPage(int pageIndex) {
    const QFont font = ReportFonts::system(9, true);
    const double top = columnHeaderTop(pageIndex);
    for (const ReportField& field : BreakdownReportUtilities::buildView(layout_, printableWidth())) {
        const ReportFieldKind& kind = ReportFieldKinds::kind(ReportFamily::SceneRows, field.fieldType());
        // Headers are drawn only for fields whose kind is a bare value with a non-empty column
        // header; the text is fitted to the field's inset width.
        if (!kind.bareValue || kind.columnHeader.isEmpty()) continue;
        const QRectF rect(leftMargin() + field.frame().left() + ReportRowLayout::kTextInset, top,
                          field.frame().width() - 2 * ReportRowLayout::kTextInset, 12);
        mutableCanvas().addText(rect, kind.columnHeader, TextMeasure::fitted(kind.columnHeader, font, rect.width(), 6),
                                qtAlignment(field.textAlignment));
    }
}

}  // namespace kestrix
