/*
 * Works out the credited-scene figures of a progress report. The constructor reads every credit
 * not flagged deleted once and groups them by scene UUID. addTo then walks the context's included
 * current scenes twice. The first pass counts each scene whole or by its credits, depending on
 * withPartials_, and records in completedToday_ each scene that reaches completion on the report's
 * day. The second pass lists today's credits as partials, skipping every scene in completedToday_,
 * so it must run after the first. Each credit's day is sorted into today, previous or later by the
 * context's day classifier.
 */
#include "reports/progress/ProgressCreditTally.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/Production.h"
#include "reports/progress/ProgressReportContext.h"
#include "reports/progress/ProgressReportFigures.h"

namespace kestrix {

namespace {

// Reads a column by its Latin-1 name and narrows the record's integer to int.
int integer(const Record& record, const char* column) {
    return int(record.integer(QString::fromLatin1(column)));
}

// The part of a scene's estimate that `eighths` of its scripted eighths stand for.
int estimateShare(int estimate, int scripted, int eighths) {
    // Eighths beyond the scripted eighths are capped, so the share never exceeds the estimate. For
    // example, an estimate of 120 s with 8 scripted eighths gives 45 s for 3 eighths and 120 s for
    // 10. Callers pass scripted above zero only.
    return int(std::lround(double(estimate) * std::min(eighths, scripted) / scripted));
}

}  // namespace

// The credits are cached here so that addPartialScene and addTodaysCredits can both look up a
// scene's credits without querying the store again.
ProgressCreditTally::ProgressCreditTally(const ProgressReportContext& context, bool withPartials)
    : context_(context), withPartials_(withPartials) {
    for (const Record& credit :
         context.production().store().select(QStringLiteral("tblSceneCredited"), QStringLiteral("DeletedFlag = 0")))
        creditsByScene_[credit.text(QStringLiteral("sceneUUID"))] << credit;
}

void ProgressCreditTally::addTo(ProgressReportFigures& figures) {
    // Cleared so that the set holds only the scenes completed in this pass, which the second loop
    // then skips.
    completedToday_.clear();
    for (const Record& scene : context_.currentScenes()) {
        // Only scenes whose includedFlag is exactly 1 count. The second loop applies the same
        // filter.
        if (integer(scene, "includedFlag") != 1) continue;
        if (withPartials_)
            addPartialScene(scene, figures);
        else
            addWholeScene(scene, figures);
    }
    // This loop must follow the first, because addTodaysCredits reads completedToday_, which the
    // first loop fills.
    for (const Record& scene : context_.currentScenes())
        if (integer(scene, "includedFlag") == 1) addTodaysCredits(scene, figures);
}

void ProgressCreditTally::addWholeScene(const Record& scene, ProgressReportFigures& figures) {
    const int estimate = integer(scene, "estimatedRunningTime");
    const int eighths = integer(scene, "totalEighthsCredited");
    const int seconds = int(scene.real(QStringLiteral("totalSecondsCredited")));
    // In whole mode only the scene's credited day decides, and the scene's stored totals count as
    // they stand. A scene with no credited day, or an unknown one, classifies as Later.
    switch (context_.days().classify(scene.text(QStringLiteral("stripBoardDayCreditedUUID")))) {
        case ProgressDayClass::Today:
            figures.todayScenesCredited += 1;
            figures.todayEighthsCredited += eighths;
            figures.todayARTSeconds += seconds;
            figures.todayERTSeconds += estimate;
            completedToday_ << scene.uuid();
            figures.scenesFullyCredited << ProgressSceneLine{scene.uuid(), context_.sceneLabel(scene), eighths,
                                                             estimate, seconds};
            break;
        case ProgressDayClass::Previous:
            figures.previousScenesCredited += 1;
            figures.previousEighthsCredited += eighths;
            figures.previousARTSeconds += seconds;
            figures.previousERTSeconds += estimate;
            break;
        // A later or uncredited scene leaves its whole scripted eighths and estimate not credited,
        // whatever it has been credited.
        case ProgressDayClass::Later:
            figures.estimatedTimeNotCredited += estimate;
            figures.eighthsNotCredited += integer(scene, "scriptedEighths");
            break;
    }
}

void ProgressCreditTally::addPartialScene(const Record& scene, ProgressReportFigures& figures) {
    // A scene without credits gets an empty list, so it has a zero split and a completion of
    // NotYet.
    const QList<Record> credits = creditsByScene_.value(scene.uuid());
    const Split split = splitCredits(credits);
    const int scripted = integer(scene, "scriptedEighths");
    const int estimate = integer(scene, "estimatedRunningTime");
    const Completion completion = completionOf(scene, credits);

    figures.todayEighthsCredited += split.todayEighths;
    figures.previousEighthsCredited += split.previousEighths;
    figures.todayARTSeconds += split.todaySeconds;
    figures.previousARTSeconds += split.previousSeconds;
    // Later credits are already left out of the split, so only today's and earlier credits count
    // here.
    const int creditedEighths = split.previousEighths + split.todayEighths;
    // Today's share is the share of all credited eighths less the previous share, so the two add
    // up to the rounded total. For example, with an estimate of 100 s, 3 scripted eighths and 1
    // eighth each before and today: previous lround(33.3) = 33, total lround(66.7) = 67, today 34.
    if (scripted > 0) {
        const int previousShare = estimateShare(estimate, scripted, split.previousEighths);
        figures.previousERTSeconds += previousShare;
        figures.todayERTSeconds += estimateShare(estimate, scripted, creditedEighths) - previousShare;
    } else if (completion != Completion::NotYet) {
        (completion == Completion::Today ? figures.todayERTSeconds : figures.previousERTSeconds) += estimate;
    }
    // Scripted eighths and estimate are reduced by what was credited and clamped at zero. For
    // example, an estimate of 90 s with 100 credited seconds leaves 0.
    if (completion == Completion::NotYet) {
        figures.eighthsNotCredited += std::max(0, scripted - creditedEighths);
        figures.estimatedTimeNotCredited += std::max(0, estimate - split.previousSeconds - split.todaySeconds);
    }

    if (completion == Completion::Previous) figures.previousScenesCredited += 1;
    if (completion != Completion::Today) return;
    figures.todayScenesCredited += 1;
    completedToday_ << scene.uuid();
    // The listed eighths are the credited ones, which may exceed the scripted eighths.
    figures.scenesFullyCredited << ProgressSceneLine{scene.uuid(), context_.sceneLabel(scene), creditedEighths,
                                                     estimate, split.previousSeconds + split.todaySeconds};
}

// Credits on later or unknown days fall into neither half of the split.
ProgressCreditTally::Split ProgressCreditTally::splitCredits(const QList<Record>& credits) const {
    Split split;
    for (const Record& credit : credits) {
        const int eighths = integer(credit, "eighthsCredited");
        const int seconds = integer(credit, "secondsCredited");
        switch (context_.days().classify(credit.text(QStringLiteral("stripBoardDayUUID")))) {
            case ProgressDayClass::Today:
                split.todayEighths += eighths;
                split.todaySeconds += seconds;
                break;
            case ProgressDayClass::Previous:
                split.previousEighths += eighths;
                split.previousSeconds += seconds;
                break;
            case ProgressDayClass::Later:
                break;
        }
    }
    return split;
}

// Walks the credits in shoot order; the first that brings the credited
// eighths up to the scripted eighths completes the scene on its day.
ProgressCreditTally::Completion ProgressCreditTally::completionOf(const Record& scene, QList<Record> credits) const {
    // credits is a copy, so sorting it leaves the cached list in creditsByScene_ untouched.
    const ProgressDayClassifier& days = context_.days();
    const auto order = [&days](const Record& credit) {
        const int position = days.orderOf(credit.text(QStringLiteral("stripBoardDayUUID")));
        // Unknown days sort after every known day. stable_sort keeps the store's order among
        // credits with equal positions.
        return position < 0 ? INT_MAX : position;
    };
    std::stable_sort(credits.begin(), credits.end(),
                     [&order](const Record& a, const Record& b) { return order(a) < order(b); });
    const int scripted = integer(scene, "scriptedEighths");
    int credited = 0;
    for (const Record& credit : credits) {
        credited += integer(credit, "eighthsCredited");
        // Keeps summing until the running total first reaches the scripted eighths. With 0
        // scripted eighths, the first credit completes the scene.
        if (credited < scripted) continue;
        switch (days.classify(credit.text(QStringLiteral("stripBoardDayUUID")))) {
            case ProgressDayClass::Today:
                return Completion::Today;
            case ProgressDayClass::Previous:
                return Completion::Previous;
            // If the completing credit falls on a later or unknown day, the scene is not yet
            // complete, and no further credits are looked at.
            case ProgressDayClass::Later:
                return Completion::NotYet;
        }
    }
    return Completion::NotYet;
}

// Every credit given today to a scene not completed today is a partial.
void ProgressCreditTally::addTodaysCredits(const Record& scene, ProgressReportFigures& figures) const {
    // Scenes completed today already appear in scenesFullyCredited, so their credits are not
    // repeated as partials.
    if (completedToday_.contains(scene.uuid())) return;
    const QString episodeUUID = scene.text(QStringLiteral("episodeUUID"));
    const QString episodeNumber = context_.hasSeveralEpisodes() ? context_.episodeNumber(episodeUUID) : QString();
    const QList<Record> credits = creditsByScene_.value(scene.uuid());
    // The to-date figure is the same for every line of the scene: today's eighths plus earlier
    // ones, without later ones.
    const Split split = splitCredits(credits);
    for (const Record& credit : credits) {
        // Emits one line per credit on a today day, so a scene credited twice today gets two
        // lines.
        if (!context_.days().isToday(credit.text(QStringLiteral("stripBoardDayUUID")))) continue;
        figures.partialCredits << ProgressCreditLine{scene.uuid(),
                                                     scene.text(QStringLiteral("sceneNumber")),
                                                     episodeNumber,
                                                     integer(credit, "eighthsCredited"),
                                                     integer(credit, "secondsCredited"),
                                                     split.todayEighths + split.previousEighths};
    }
}

}  // namespace kestrix
