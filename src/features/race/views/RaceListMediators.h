#pragma once
// The race room list's mediators: the list asks for the rooms and sorts and prices a join, a row
// joins on a double click, a header sorts on a click.

#include "core/commands/AbstractMediator.h"
#include "core/contracts/IGameRoomModel.h"

namespace caldmere {

class RaceRoomsList;
class RaceRoomListIR;
class RaceListHeaderIR;

class RaceRoomsListMediator : public AbstractMediator {
public:
    void initializeContextListeners() override;
    void initializeViewListeners() override;

private:
    void onRefresh();
    void onCitiesResult(const Json& reply);
    void onSort(const EventPtr& event);
    void onJoin();

    InjectView<RaceRoomsList> view;
    Inject<IGameRoomModel> gameRoomModel;
};

class RaceRoomListIRMediator : public AbstractMediator {
public:
    void initializeViewListeners() override;

private:
    InjectView<RaceRoomListIR> view;
};

class RaceListHeaderMediator : public AbstractMediator {
public:
    void initializeViewListeners() override;

private:
    InjectView<RaceListHeaderIR> view;
};

}  // namespace caldmere
