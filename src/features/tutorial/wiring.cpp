/*
 * Ties the tutorial's events to commands and its views to mediators. Each function outside the
 * unnamed namespace fills in one group of rows on the map it is handed, so a caller can take the
 * step, script, slots, skip, view or placement rows separately. Nothing is kept here between
 * calls; the rows live in the caller's map.
 */
#include "features/tutorial/Wiring.h"

#include "core/events/TutorialStateEvent.h"
#include "features/tutorial/commands/SlotsTutorialCommands.h"
#include "features/tutorial/commands/TutorialCommands.h"
#include "features/tutorial/views/SlotsTutorialViews.h"
#include "features/tutorial/views/TutorialViews.h"
#include "framework/CommandMap.h"
#include "framework/MediatorMap.h"
#include "ui/QmlTypes.h"
#include "ui/Stage.h"

namespace caldmere::tutorial {

namespace {
// Reached from mapViews, mapPlacement and mapSlotsPlacement, so it has to tolerate being run more
// than once.
void registerQmlTypes() {
    // TutorialShade is registered as a type but gets no mediator row in mapViews: it is a drawing
    // item the overlay holds, not a component with its own.
    registerViewTypes<TutorialOverlayComponent, TutorialPromptComponent, TutorialClass2PromptComponent, TutorialShade,
                      SlotsTutorialOverlayComponent, SlotsTutorialPromptComponent>();
    registerSkinPieces({QStringLiteral("qrc:/features/tutorial/skins/TutorialGuide.qml")});
}
}  // namespace

// The bus runs command rows before other listeners, so a view listening for STEP_COMPLETED hears
// it after this command has been started.
void mapStep(CommandMap& commandMap) { commandMap.map<TutorialChangeStateCommand>(TutorialStateEvent::STEP_COMPLETED); }

void mapFirstGameScript(CommandMap& commandMap) {
    commandMap.map<TutorialJoinRoomCommand>(TutorialStateEvent::JOIN_TUTORIAL_ROOM);
    commandMap.map<TutorialShowBingoBallCommand>(TutorialStateEvent::SHOW_BINGO_BALL);
    commandMap.map<TutorialShowEOGCommand>(TutorialStateEvent::END_OF_GAME_SHOW);
    commandMap.map<TutorialShowBoughtCardsCommand>(TutorialStateEvent::SHOW_BOUGHT_CARDS);
}

void mapSlotsTutorial(CommandMap& commandMap) {
    commandMap.map<ActivateSlotsTutorialCommand>(TutorialStateEvent::ACTIVATE_SLOTS_TUTORIAL);
    commandMap.map<CheckSlotsTutorialAvailabilityCommand>(TutorialStateEvent::CHECK_SLOTS_TUTORIAL_AVAILABILITY);
}

void mapSkip(CommandMap& commandMap) { commandMap.map<TutorialSkipCommand>(TutorialStateEvent::SKIP_TUTORIAL); }

void mapViews(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<TutorialOverlayComponent, TutorialOverlayComponentMediator>();
    mediatorMap.map<TutorialPromptComponent, TutorialPromptComponentMediator>();
    mediatorMap.map<TutorialClass2PromptComponent, TutorialClass2PromptComponentMediator>();
    mediatorMap.map<SlotsTutorialOverlayComponent, SlotsTutorialOverlayComponentMediator>();
    mediatorMap.map<SlotsTutorialPromptComponent, SlotsTutorialPromptMediator>();
}

void mapPlacement(MediatorMap& mediatorMap) {
    registerQmlTypes();
    // Keyed on the stage because this mediator is what puts the tutorial views up.
    mediatorMap.map<Stage, TutorialPlacement>(false);
}

void mapSlotsPlacement(MediatorMap& mediatorMap) {
    registerQmlTypes();
    mediatorMap.map<Stage, SlotsTutorialPlacement>(false);
}

}  // namespace caldmere::tutorial
