/*
 * Ties popup events to the commands that answer them, and popup views to their mediators. Nothing
 * is mapped until a caller passes its own CommandMap or MediatorMap to one of these functions, so
 * each group can be put in place separately.
 */
#include "features/popups/Wiring.h"

#include "core/events/BGameEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/RatingEvent.h"
#include "core/events/StartupEvent.h"
#include "features/popups/commands/LinkEmailPopupCommand.h"
#include "features/popups/commands/MessagePopupCommands.h"
#include "features/popups/commands/MobileFeedbackPopupCommand.h"
#include "features/popups/commands/MobileReviewPopupCommands.h"
#include "features/popups/commands/SurveyPopupCommand.h"
#include "features/popups/commands/WelcomePopupCommand.h"
#include "features/popups/views/Mediators.h"
#include "features/popups/views/SurveyMediators.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere::popups {

namespace {
// Answers travel to the rows as shared pointers inside a QVariant, so that pointer type is
// registered with Qt's meta-type system along with the row component that QML creates.
void registerQmlTypes() {
    qRegisterMetaType<std::shared_ptr<SurveyAnswerDTO>>();
    registerViewTypes<SurveyAnswerIRComponent>();
}
}  // namespace

void mapRatingPrompts(CommandMap& commandMap) {
    commandMap.map<MobileReviewPopupCommand>(RatingEvent::SHOW_LOCAL_RATING_PROMPT);
    commandMap.map<MobileFeedbackPopupCommand>(RatingEvent::SHOW_LOCAL_FEEDBACK_PROMPT);
}

void mapWelcomePopup(CommandMap& commandMap) { commandMap.map<WelcomePopupCommand>(StartupEvent::SHOW_WELCOME_POPUP); }

void mapErrorPopup(CommandMap& commandMap) { commandMap.map<ErrorPopupCommand>(BGameEvent::SHOW_ERROR_POPUP); }

void mapLearnMorePopup(CommandMap& commandMap) { commandMap.map<LearnMorePopupCommand>(LobbyEvent::SHOW_LEARN_MORE); }

// Two unrelated popups share this function, so a caller cannot map one without the other.
void mapLinkEmailAndSurveyPopups(CommandMap& commandMap) {
    commandMap.map<LinkEmailPopupCommand>(BGameEvent::DISPLAY_LINK_EMAIL_POPUP);
    commandMap.map<SurveyPopupCommand>(BGameEvent::DISPLAY_SURVEY_POPUP);
}

void mapAlert(MediatorMap& mediatorMap) { mediatorMap.map<AlertPopupComponent, AlertPopupComponentMediator>(); }

void mapLobby(MediatorMap& mediatorMap) { mediatorMap.map<LearnMorePopupComponent, LearnMorePopupComponentMediator>(); }

void mapSurvey(MediatorMap& mediatorMap) {
    // The types are registered here so that whoever maps the survey views has them too, before a
    // survey can be shown through these mappings.
    registerQmlTypes();
    mediatorMap.map<SurveyPopup, SurveyPopupMediator>();
    mediatorMap.map<SurveyAnswerIRComponent, SurveyAnswerIRMediator>();
}

}  // namespace caldmere::popups
