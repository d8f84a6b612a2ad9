/*
 * Decides at login whether the rating prompt is active, then checks after a round whether to show
 * it. The decision adds or removes the check's row in the command map, and RateBoxWrapper's static
 * flags carry it between commands. A check passes its conditions, waits, reads the history in
 * historyStep() and asks through show(). The answer is written to the newest history record, which
 * ends the prompting for that version.
 */
#include "features/tracking/commands/RatingCommands.h"

#include "assets/LSObject.h"
#include "core/config/PartnerConstants.h"
#include "core/events/BGameEvent.h"
#include "core/events/PopupQueueEvent.h"
#include "core/events/RatingEvent.h"
#include "core/events/StartupEvent.h"
#include "core/records/RoundResultDTO.h"
#include "core/util/BuildInfo.h"
#include "core/util/LogUtil.h"
#include "features/tracking/rating/RateBoxWrapper.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {
namespace {
const QString VERSION = QStringLiteral("version");
const QString HAS_RATED = QStringLiteral("hasRated");
const QString RATING_REFUSED = QStringLiteral("ratingRefused");

// A missing key reads as false, so a record that lacks both counts as unanswered.
bool answered(const QVariantMap& record) {
    return record.value(HAS_RATED).toBool() || record.value(RATING_REFUSED).toBool();
}
}  // namespace

// A stored value that can't be turned into a list reads as an empty history, which the callers
// treat as a first run.
QVariantList RatingHistory::read() { return LSObject::instance().getObject(LSObject::RATINGS_HISTORY).toList(); }

void RatingHistory::store(const QVariantList& history) { LSObject::instance().add(LSObject::RATINGS_HISTORY, history); }

void InitializeRatingsSystemCommand::execute() {
    if (!RateBoxWrapper::isSupported() || !BuildInfo::isValid()) {
        LogUtil::info(QStringLiteral("no rating system is active"));
        // Takes its own row away, so later logins don't repeat a test whose result has just been
        // settled.
        commandMap->unmap<InitializeRatingsSystemCommand>(StartupEvent::BINGO_LOGIN_SUCCESS);
        RateBoxWrapper::isActive = false;
        return;
    }
    // A later login in the same run. If the prompt is still active there is nothing to do; if it
    // was switched off since, both rows go and neither command runs again.
    if (RateBoxWrapper::decided) {
        if (!RateBoxWrapper::isActive) {
            commandMap->unmap<InitializeRatingsSystemCommand>(StartupEvent::BINGO_LOGIN_SUCCESS);
            commandMap->unmap<CheckForLocalRatingPromptCommand>(BGameEvent::CHECK_FOR_RATING);
        }
        return;
    }
    // Set before the history is looked at, so that the early return for an answered record counts
    // as a decision too.
    RateBoxWrapper::decided = true;
    const QVariantList history = RatingHistory::read();
    const auto activate = [this] {
        RateBoxWrapper::isActive = true;
        // The row may already be there; testing first keeps the check from being mapped a second
        // time.
        if (!commandMap->hasRow<CheckForLocalRatingPromptCommand>(BGameEvent::CHECK_FOR_RATING))
            commandMap->map<CheckForLocalRatingPromptCommand>(BGameEvent::CHECK_FOR_RATING);
    };
    const QVariantMap first = history.isEmpty() ? QVariantMap() : history.first().toMap();
    // Only a first record of exactly this version decides here. An empty history or another
    // version falls through to the prompt's own note of whether this version was rated.
    if (!history.isEmpty() && first.value(VERSION).toUInt() == BuildInfo::versionNumeric()) {
        if (answered(first)) {
            RateBoxWrapper::isActive = false;
            return;
        }
        auto prompt = RateBoxWrapper::instance();
        prompt->setAutoPrompt(false);
        prompt->incrementLaunches();
        activate();
        return;
    }
    auto prompt = RateBoxWrapper::instance();
    prompt->setAutoPrompt(false);
    prompt->incrementLaunches();
    if (!prompt->ratedForCurrentVersion()) activate();
}

// Removes only the check's row. The login command keeps its own until the next login, where it
// finds the decision made and the prompt inactive.
void CheckForLocalRatingPromptCommand::deactivate() {
    commandMap->unmap<CheckForLocalRatingPromptCommand>(BGameEvent::CHECK_FOR_RATING);
    RateBoxWrapper::isActive = false;
}

void CheckForLocalRatingPromptCommand::execute() {
    if (!RateBoxWrapper::isActive) return;
    if (!RateBoxWrapper::isSupported() || !BuildInfo::isValid()) return deactivate();
    const auto result = gameRoomModel->roundResultDTO();
    // A round without a bingo, like the tutorial below, only skips this time: the row stays, and a
    // later round is checked again. Neither is counted as an event.
    if (!result || result->rankArray.empty()) {
        LogUtil::info(QStringLiteral("no rating at this time, because we did not win a bingo"));
        return;
    }
    if (configurationModel->tutorialEnabled()) return;
    auto prompt = RateBoxWrapper::instance();
    prompt->incrementEvents();
    if (prompt->ratedForCurrentVersion()) return deactivate();
    delay_ = clock->after(HISTORY_DELAY_MS, keep([this] { historyStep(); }));
}

// Compares the newest record with the running version. Running 121 with 120 on top, a blank record
// for 121 is put in front and the prompt shown; with 121 on top it is shown only while unanswered;
// with 122 on top, after a downgrade, the prompt is switched off.
void CheckForLocalRatingPromptCommand::historyStep() {
    QVariantList history = RatingHistory::read();
    const quint32 version = BuildInfo::versionNumeric();
    const QVariantMap first = history.isEmpty() ? QVariantMap() : history.first().toMap();
    if (!history.isEmpty() && first.value(VERSION).toUInt() == version) {
        if (!answered(first)) return show();
    } else if (history.isEmpty() || first.value(VERSION).toUInt() < version) {
        history.prepend(QVariantMap{{VERSION, version}, {HAS_RATED, false}, {RATING_REFUSED, false}});
        RatingHistory::store(history);
        return show();
    }
    deactivate();
}

void CheckForLocalRatingPromptCommand::show() {
    // The prompt is requested only while no popup is queued, so that it doesn't compete with one.
    if (popupQueue->isEmpty()) {
        eventDispatcher->dispatch(std::make_shared<RatingEvent>(
            RatingEvent::SHOW_LOCAL_RATING_PROMPT, keep([this](const QString& answer) { onAnswer(answer); })));
        return;
    }
    // Once the queue has emptied, and a little after, the history is read again.
    waiting_ = true;
    queueEmptied_ = eventDispatcher->on(PopupQueueEvent::QUEUE_EMPTIED, keep([this](const EventPtr&) {
                                            // The queue may empty again during the delay; the flag
                                            // makes only the first time start the timer.
                                            if (!waiting_) return;
                                            waiting_ = false;
                                            delay_ = clock->after(QUEUE_EMPTIED_DELAY_MS, keep([this] {
                                                                      // Dropped in the timer's callback, not in the
                                                                      // handler above, which would release the
                                                                      // subscription while it is being called.
                                                                      // historyStep() then leads back to show(), which
                                                                      // waits afresh if another popup has been queued.
                                                                      queueEmptied_ = {};
                                                                      historyStep();
                                                                  }));
                                        }));
}

void CheckForLocalRatingPromptCommand::onAnswer(const QString& answer) {
    QVariantList history = RatingHistory::read();
    if (history.isEmpty()) return deactivate();
    QVariantMap first = history.first().toMap();
    // Any answer but GO_TO_RATING is stored as a refusal, feedback included. Either flag makes the
    // record answered, so this version doesn't ask again, while a higher version starts with a new
    // record.
    first.insert(answer == RatingConstants::GO_TO_RATING ? HAS_RATED : RATING_REFUSED, true);
    history[0] = first;
    RatingHistory::store(history);
    deactivate();
    if (answer == RatingConstants::GO_TO_RATING)
        RateBoxWrapper::instance()->openRatingPage();
    else if (answer == RatingConstants::PROVIDE_FEEDBACK)
        eventDispatcher->dispatch(
            std::make_shared<RatingEvent>(RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT, [](const QString&) {}));
}

void ResetRatingForNewLoginCommand::execute() {
    // The request is used up by one run: without a new one, the next run leaves isActive as it
    // stands.
    if (!RateBoxWrapper::reStartForNewSession) return;
    RateBoxWrapper::isActive = true;
    RateBoxWrapper::reStartForNewSession = false;
}

}  // namespace caldmere
