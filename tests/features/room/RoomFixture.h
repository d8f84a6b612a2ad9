#pragma once
// The application without a game server, with the art of the packages, a room chosen in the lobby, and the room's
// views made on the stage as the room view would place them.

#include "support/Driver.h"
#include "support/Symbols.h"

#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/IPowerupModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/records/GameRoomVO.h"
#include "core/records/Record.h"
#include "core/records/StorePackageDTO.h"
#include "core/util/SymbolRegistry.h"
#include "ui/Stage.h"

namespace caldmere::testing {

class Room {
public:
    explicit Room(FormFactor formFactor = FormFactor::Tablet) : driver(formFactor) {
        // The network is there but no game server answers: the no-network alert, which would hide
        // the screens and so the views after 25 s, stays away.
        driver.http().setHandler([](const HttpRequest& request) {
            if (request.method == "GET") return HttpReply{HttpReply::Error::None, 200, "ok", {}};
            return HttpReply{HttpReply::Error::Io, 0, {}, QStringLiteral("no server")};
        });
        driver.start();
        // The art of the packages, which an application without a server has not loaded.
        defineCompiledSymbols(*std::static_pointer_cast<SymbolRegistryImpl>(get<SymbolRegistry>()),
                              driver.app().engine());
        driver.advance(500);
    }

    Bus& bus() { return driver.app().context().bus(); }
    template <class T>
    std::shared_ptr<T> get() {
        return driver.app().context().injector().get<T>();
    }

    // Makes a room current in the lobby.
    std::shared_ptr<GameRoomVO> choose(const QString& key, const QString& name, Json extra = Json::object()) {
        const std::string lobbyKey = extra.value("lobbyType", std::string("bingo-normal"));
        extra.erase("lobbyType");
        Json room = {{"id", 1},
                     {"realId", 7},
                     {"name", name.toStdString()},
                     {"key", key.toStdString()},
                     {"type", "normal"},
                     {"cityIndex", 0},
                     {"unlocked", true}};
        room.update(extra);
        auto lobbies = get<ILobbyModel>();
        lobbies->parseResult(Json::array({Json{{"key", lobbyKey}, {"cities", Json::array({room})}}}));
        lobbies->setCurrentRoomByIndex(0);
        return lobbies->currentGameRoom();
    }

    // A view made in a parent (the stage's screens by default) and mediated there.
    template <class V>
    V* make(QQuickItem* parent = nullptr, QPointF at = {}, QSizeF size = {}) {
        auto* view = new V(parent ? parent : driver.app().stage()->screens());
        view->setPosition(at);
        auto* status = static_cast<QQmlParserStatus*>(view);
        status->classBegin();
        status->componentComplete();
        // As the room view lays it out: its skin's own size unless the caller gives one.
        if (size.isEmpty() && view->skin())
            size = QSizeF(view->skin()->implicitWidth(), view->skin()->implicitHeight());
        view->setSize(size);
        driver.advance(50);
        return view;
    }

    static std::shared_ptr<StorePackageDTO> storePackage(const QString& id, qint32 price, Json items) {
        return makeDTO<StorePackageDTO>(Json{{"id", id.toStdString()}, {"coinsPrice", price}, {"items", items}});
    }

    Driver driver;
};

// Counts the events of one type and keeps the last.
struct Seen {
    Seen(Bus& bus, const QString& type)
        : sub(bus.on(type, [this](const EventPtr& e) {
              ++count;
              last = e;
          })) {}
    int count = 0;
    EventPtr last;
    Subscription sub;
};

}  // namespace caldmere::testing
