#pragma once
// The room feature's rows of the context's tables: the game area that switches between the lobby,
// a bingo room and the slot machine, and the views around the cards of a bingo room. The
// configurations in app/ call these in their place among the other owners' rows.

namespace caldmere {

class MediatorMap;

namespace room {

// The game area on the stage and its mediator; its QML types too.
void mapGameArea(MediatorMap& mediatorMap);
// The buy-cards buttons, the in-room offers, the round message window, the tips, the status panel
// and the urgency pop; their QML types too.
void mapRoomViews(MediatorMap& mediatorMap);

}  // namespace room
}  // namespace caldmere
