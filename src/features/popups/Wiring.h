#pragma once
// The general popups' rows of the context's tables: the welcome popup of a new player, the error
// popup, the alert and the learn-more pages. The configurations in app/ call these in their place
// among the other owners' rows.

namespace caldmere {

class CommandMap;
class MediatorMap;

namespace popups {

// The rating and feedback prompts.
void mapRatingPrompts(CommandMap& commandMap);
// The welcome popup.
void mapWelcomePopup(CommandMap& commandMap);
// The error popup.
void mapErrorPopup(CommandMap& commandMap);
// The learn-more popup.
void mapLearnMorePopup(CommandMap& commandMap);
// The e-mail link and the survey popups.
void mapLinkEmailAndSurveyPopups(CommandMap& commandMap);
// The alert popup's mediator.
void mapAlert(MediatorMap& mediatorMap);
// The learn-more popup's mediator.
void mapLobby(MediatorMap& mediatorMap);
// The survey popup's and its answer rows' mediators.
void mapSurvey(MediatorMap& mediatorMap);

}  // namespace popups
}  // namespace caldmere
