#pragma once
// The tutorial feature's rows of the context's tables: the step machine and the skip of both
// tutorials, the first-game tutorial's script commands, and its three views over the bingo room.
// The configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class CommandMap;
class MediatorMap;

namespace tutorial {

// The tutorial's step.
void mapStep(CommandMap& commandMap);
// The first-game tutorial's script: joining its room, its card, its balls and its round's end.
void mapFirstGameScript(CommandMap& commandMap);
// The slots hint's availability check and activation: the editions without the first-game tutorial.
void mapSlotsTutorial(CommandMap& commandMap);
// The tutorial's skip.
void mapSkip(CommandMap& commandMap);
// The overlay's, the small prompt's and the full prompt's mediators: every build.
void mapViews(MediatorMap& mediatorMap);
// Places the overlay and the full prompt over the bingo room: the first-game editions only.
void mapPlacement(MediatorMap& mediatorMap);
// Places the slots hint over the game content: builds with the classic slot machine.
void mapSlotsPlacement(MediatorMap& mediatorMap);

}  // namespace tutorial
}  // namespace caldmere
