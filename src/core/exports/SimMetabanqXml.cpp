/*
 * Builds the SIM Metabanq editor log as XML bytes from a list of clips, in three passes: the
 * scenes the clips cover, each shoot day once, then one shot_properties block per clip in list
 * order. document() gathers the scene and day UUIDs from the clips and hands each record to
 * scene(), shootDay() or shot(), which all write into the same XmlLines; shot() leaves the
 * per-clip values to shotValues(). A SceneExportQueries built from the context's production
 * supplies scene records, titles and characters throughout. Values that are not recorded are
 * written as empty elements, except the started and credited shoot-day elements, which scene()
 * omits.
 */
#include "exports/SimMetabanqXml.h"

#include <QLocale>

#include "measures/MeasureText.h"
#include "model/Production.h"
#include "model/SceneNoteType.h"
#include "script/scene/SceneFieldText.h"

namespace kestrix {

namespace {

// A stored clock time of the day as local "HH:mm"; "" when not recorded.
QString clockTime(const QString& stored) {
    // When the stored text does not parse, no time is written; a parsed instant is shown in the
    // machine's local time zone.
    const auto instant = MeasureText::dateFromTransportTimeString(stored);
    return instant ? instant->toLocalTime().toString(QStringLiteral("HH:mm")) : QString();
}

// Returns the scene's Questions-type notes in sortOrder, joined one per line, or "" when the scene
// has none.
QString questionsOf(Production& production, const QString& sceneUUID) {
    QStringList notes;
    for (const Record& note : production.store().select(
             QStringLiteral("tblSceneNote"), QStringLiteral("DeletedFlag = 0 AND sceneUUID = ? AND sceneNoteType = ?"),
             {sceneUUID, int(SceneNoteType::Questions)}, QStringLiteral("sortOrder")))
        notes << note.text(QStringLiteral("noteText"));
    return notes.join(QLatin1Char('\n'));
}

}  // namespace

QByteArray SimMetabanqXml::document(const QList<ReportClip>& clips, const ExportContext& context) {
    const SceneExportQueries queries(context.production());
    // Every element below goes into this one writer. The root is named KestrixSIMMetabanq, and
    // finish() at the end closes it.
    XmlLines xml(QStringLiteral("KestrixSIMMetabanq"));
    xml.field(1, QStringLiteral("UUID"), context.production().productionUUID());
    xml.field(1, QStringLiteral("created"), context.createdText());
    xml.field(2, QStringLiteral("source_type"), QStringLiteral("Kestrix"));
    xml.field(2, QStringLiteral("production_name"), context.production().title());

    // Clips may share scenes. The duplicates collected here are removed by queries.scenes(), which
    // also puts the scenes in script order.
    QStringList sceneUUIDs;
    for (const ReportClip& clip : clips) sceneUUIDs << clip.sceneUUIDs;
    xml.open(0, QStringLiteral("script"));
    for (const Record& record : queries.scenes(sceneUUIDs)) scene(xml, context, queries, record);
    xml.close(0);

    xml.open(1, QStringLiteral("shoot_days"));
    QStringList days;
    // Each shoot day is written once, at its first clip, and shootDay() takes the day's title,
    // unit and date from that clip.
    for (const ReportClip& clip : clips) {
        if (days.contains(clip.shootDay.uuid())) continue;
        days << clip.shootDay.uuid();
        shootDay(xml, queries, clip);
    }
    xml.close(1);

    xml.open(1, QStringLiteral("shots"));
    // Unlike scenes and days, shots are not deduplicated: every clip in the list gives one block,
    // in list order.
    for (const ReportClip& clip : clips) shot(xml, context, queries, clip);
    xml.close(1);
    return xml.finish();
}

void SimMetabanqXml::scene(XmlLines& xml, const ExportContext& context, const SceneExportQueries& queries,
                           const Record& scene) {
    const auto text = [&scene](const char* column) { return scene.text(QString::fromLatin1(column)); };
    xml.open(1, QStringLiteral("scene"));
    xml.field(2, QStringLiteral("scene_number"), text("sceneNumber"));
    // The episode number is written only when the production has episodes; otherwise the element
    // stays empty.
    xml.field(2, QStringLiteral("episode_number"), context.hasEpisodes() ? context.episodeNumber(text("episodeUUID")) : QString());
    xml.field(2, QStringLiteral("scene_heading"), text("sceneHeading"));
    xml.field(2, QStringLiteral("scene_act"), text("act"));
    xml.field(2, QStringLiteral("scene_script_revision"),
              queries.titleOf(QStringLiteral("tblScriptRevision"), text("scriptRevisionUUID")));
    xml.field(2, QStringLiteral("scene_script_page_number"), text("scriptPageNumber"));
    // Scripted eighths are stored as an integer and formatted as pages by MeasureText.
    xml.field(2, QStringLiteral("scene_scripted_eighths"), MeasureText::stringWithPages(int(scene.integer(QStringLiteral("scriptedEighths")))));
    xml.field(2, QStringLiteral("scene_estimated_running_time"),
              MeasureText::stringWithMinSec(int(scene.integer(QStringLiteral("estimatedRunningTime")))));
    // totalSecondsCredited is a real, and the int cast truncates it, so 90.7 seconds is formatted
    // as 90.
    xml.field(2, QStringLiteral("scene_actual_running_time"),
              MeasureText::stringWithMinSec(int(scene.real(QStringLiteral("totalSecondsCredited")))));
    xml.field(2, QStringLiteral("scene_script_script_day"), text("scriptDay"));
    xml.field(2, QStringLiteral("scene_script_script_date"), text("scriptDate"));
    xml.field(2, QStringLiteral("scene_script_script_time"), text("scriptTime"));
    xml.field(2, QStringLiteral("scene_script_day_of_week"), SceneFieldText::dayOfWeekName(scene.integer(QStringLiteral("scriptDayOfWeek"))));
    const QString started = queries.titleOf(QStringLiteral("tblStripBoardDay"), text("stripBoardDayShootingStartedUUID"));
    // Unlike most fields, this element is left out entirely when the day's title is empty,
    // including when no day UUID is stored.
    if (!started.isEmpty()) xml.field(2, QStringLiteral("scene_shoot_day_started"), started);
    const QString credited = queries.titleOf(QStringLiteral("tblStripBoardDay"), text("stripBoardDayCreditedUUID"));
    if (!credited.isEmpty()) {
        xml.field(2, QStringLiteral("scene_shoot_day_credited"), credited);
        xml.field(2, QStringLiteral("scene_shoot_day_credited"),
                  MeasureText::stringWithPages(int(scene.integer(QStringLiteral("totalEighthsCredited")))));
    }
    xml.field(2, QStringLiteral("scene_slug"), text("slug"));
    xml.field(2, QStringLiteral("scene_kestrix_questions"), questionsOf(context.production(), scene.uuid()));
    // Only a stored 1 reads as yes; any other flag value gives no.
    xml.field(2, QStringLiteral("scene_kestrix_owe_inserts"), ExportContext::yesNo(scene.integer(QStringLiteral("oweInsertsFlag")) == 1));
    xml.open(2, QStringLiteral("characters_in_scene"));
    // The characters arrive already sorted by number, then name.
    for (const ExportedCharacter& character : queries.characters(scene.uuid())) {
        xml.open(3, QStringLiteral("character_in_scene"));
        xml.field(4, QStringLiteral("character_in_scene_number"), character.number);
        xml.field(4, QStringLiteral("character_in_scene_name"), character.name);
        xml.close(3);
    }
    xml.close(2);
    xml.close(1);
}

void SimMetabanqXml::shootDay(XmlLines& xml, const SceneExportQueries& queries, const ReportClip& clip) {
    const Record& day = clip.shootDay;
    // Every clock field of the day goes through clockTime, so an empty or unparsable stored time
    // becomes an empty element.
    const auto time = [&day](const char* column) { return clockTime(day.text(QString::fromLatin1(column))); };
    xml.open(2, QStringLiteral("shoot_day"));
    xml.field(3, QStringLiteral("day_number"), clip.dayTitle);
    xml.field(3, QStringLiteral("production_unit"), queries.titleOf(QStringLiteral("tblUnit"), clip.unitUUID, "description"));
    // Here the shoot date follows the system locale's short format, while shotValues always writes
    // it as MM/dd/yyyy.
    xml.field(3, QStringLiteral("shoot_date"), QLocale().toString(clip.dayDate, QLocale::ShortFormat));
    xml.field(3, QStringLiteral("production_crewcall"), time("crewCallTime"));
    xml.field(3, QStringLiteral("production_secondcall"), time("secondCallTime"));
    xml.field(3, QStringLiteral("production_firstshot"), time("firstShotTime"));
    xml.field(3, QStringLiteral("production_lunch"), time("timeOutLunch"));
    // Lunch and dinner durations are written as the stored integer, without formatting.
    xml.field(3, QStringLiteral("production_lunch_duration"), QString::number(day.integer(QStringLiteral("lunchDuration"))));
    xml.field(3, QStringLiteral("production_back_from_lunch"), time("timeInLunch"));
    xml.field(3, QStringLiteral("production_afterlunch_firstshot"), time("firstShotAfterLunchTime"));
    xml.field(3, QStringLiteral("production_dinner"), time("timeOutDinner"));
    xml.field(3, QStringLiteral("production_dinner_duration"), QString::number(day.integer(QStringLiteral("dinnerDuration"))));
    xml.field(3, QStringLiteral("production_back_from_dinner"), time("timeInDinner"));
    xml.field(3, QStringLiteral("production_afterdinner_firstshot"), time("firstShotAfterDinnerTime"));
    xml.field(3, QStringLiteral("production_camera_wrap"), time("cameraWrapTime"));
    xml.field(3, QStringLiteral("production_sound_wrap"), time("soundWrapTime"));
    xml.field(3, QStringLiteral("production_script_wrap"), time("scriptWrapTime"));
    xml.field(3, QStringLiteral("todays_production_overtime"), day.text(QStringLiteral("todaysProductionOvertime")));
    xml.field(3, QStringLiteral("this_weeks_production_overtime"), day.text(QStringLiteral("thisWeeksProductionOvertime")));
    xml.close(2);
}

void SimMetabanqXml::shot(XmlLines& xml, const ExportContext& context, const SceneExportQueries& queries,
                          const ReportClip& clip) {
    xml.open(2, QStringLiteral("shot_properties"));
    xml.field(2, QStringLiteral("script_scene"), clip.slates);
    xml.open(3, QStringLiteral("related_scenes"));
    // episodeUUIDs is read with value(), so a clip with fewer episode UUIDs than scene numbers
    // gets an empty episode instead of an out-of-range read.
    for (qsizetype i = 0; i < clip.sceneNumbers.size(); ++i) {
        xml.field(4, QStringLiteral("scene"), clip.sceneNumbers[i]);
        xml.field(4, QStringLiteral("episode"), context.hasEpisodes() ? context.episodeNumber(clip.episodeUUIDs.value(i)) : QString());
    }
    xml.close(3);
    xml.open(3, QStringLiteral("characters_in_scenes"));
    // Characters are listed per scene of the clip with no merging, so a character who appears in
    // two of its scenes is listed twice.
    for (const Record& scene : queries.scenes(clip.sceneUUIDs))
        for (const ExportedCharacter& character : queries.characters(scene.uuid())) {
            xml.open(4, QStringLiteral("character"));
            xml.field(5, QStringLiteral("character_number"), character.number);
            xml.field(5, QStringLiteral("character_name"), character.name);
            xml.close(4);
        }
    xml.close(3);
    shotValues(xml, context, clip);
    xml.close(2);
}

void SimMetabanqXml::shotValues(XmlLines& xml, const ExportContext& context, const ReportClip& clip) {
    // Wraps the depth-3 field call, so each value below takes one line.
    const auto field = [&xml](const char* name, const QString& value) { xml.field(3, QString::fromLatin1(name), value); };
    field("script_take", ExportContext::takeText(clip));
    field("script_camera", clip.cameraTypeTitle);
    field("script_shootDay", clip.dayTitle);
    field("script_shootDate", clip.dayDate.toString(QStringLiteral("MM/dd/yyyy")));
    xml.field(2, QStringLiteral("script_unit"), clip.unitTitle);
    field("script_shutterAngle", clip.shutterAngleTitle);
    field("script_lens", clip.settingText("lens"));
    field("script_tstop", clip.forTStopTitle);
    field("script_lens_height", clip.settingText("lensHeight"));
    field("script_distance", clip.settingText("characterDistance"));
    field("script_filter", clip.settingText("filter"));
    field("script_frame_rate", clip.frameRateTitle);
    field("script_iso", clip.isoTitle);
    field("script_color_temperature", clip.colorTemperatureTitle);
    field("script_sound_roll", clip.clipText("soundRoll"));
    field("script_camera_roll", clip.cameraRollNumber);
    // The editor description element appears only when the context says it is used, so whether it
    // is present depends on the context, not on the clip.
    if (context.usesEditorDescription()) field("script_editor_description", clip.settingText("editorDescription"));
    field("script_shot_description", clip.settingText("shotDescription"));
    field("script_circle_status", clip.status());
    // The complete flag comes from the clip record inside clip.complete, and only a stored 1
    // counts.
    field("script_complete_shot", ExportContext::yesNo(clip.complete.clip.integer(QStringLiteral("takeComplete")) == 1));
    field("script_vfx_shot", ExportContext::yesNo(clip.isVfx()));
    field("script_tail_slate", ExportContext::yesNo(clip.hasTailSlate()));
    field("script_vfx_notes", clip.settingText("vFXNotes"));
    field("script_interocular", clip.settingText("interocular"));
    field("script_inclination", clip.settingText("inclination"));
    field("script_tilt", clip.settingText("tilt"));
    field("script_gps", clip.settingText("gPS"));
    field("script_select_type", clip.selectTypeTitle);
    field("script_comment", clip.clipText("selectComments"));
    field("script_technical_comment", clip.clipText("technicalComments"));
    field("script_clip_number", clip.clipText("clipNumber"));
    // Recorded time and the two clip date-times are formatted by ExportContext helpers instead of
    // being written as stored.
    field("script_recorded_time", ExportContext::seconds(clip.complete.recordedTime()));
    field("script_start_date_time", ExportContext::isoDateTime(clip.clipText("startDateTime")));
    field("script_end_date_time", ExportContext::isoDateTime(clip.clipText("endDateTime")));
    field("script_time_code_in", clip.clipText("timecodeIn"));
    field("script_time_code_out", clip.clipText("timecodeOut"));
    field("script_setup", QString::number(clip.setupNumber));
}

}  // namespace kestrix
