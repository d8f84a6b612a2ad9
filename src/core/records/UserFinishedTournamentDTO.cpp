#include "core/records/UserFinishedTournamentDTO.h"

#include "core/records/ChestVO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"
#include "platform/BoundedJson.h"

namespace caldmere {

UserFinishedTournamentDTO::UserFinishedTournamentDTO() = default;
UserFinishedTournamentDTO::~UserFinishedTournamentDTO() = default;

void UserFinishedTournamentDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    // `user` is mapped to the user value object. A null or empty one is no user: read as a record
    // it would be a player with 0 coins and 0 tokens, and closing the popup would zero the balances.
    const Json* player = jsonread::member(source, "user");
    const bool none = !player || player->is_null() || (player->is_string() && player->get<std::string>().empty());
    if (!none) {
        try {
            user =
                makeVO<UserVO>(player->is_string() ? BoundedJson::parseOrThrow(player->get<std::string>()) : *player);
        } catch (const Json::exception&) {
            // A user that is not JSON leaves the field as it was.
        }
    }
    const Json* rewards = jsonread::member(source, "rewards");
    if (!rewards) return;
    // A prize the rewards leave out counts 0.
    coins = jsonread::realNumber(*rewards, "coins");
    tokens = jsonread::realNumber(*rewards, "tokens");
    const Json* products = jsonread::member(*rewards, "products");
    if (!products) return;
    std::vector<std::shared_ptr<ChestVO>> chests;
    jsonread::forEachEntry(*products, [&chests](const Json& product) {
        const Json* effect = jsonread::member(product, "effect");
        if (!effect) return;
        auto chest = std::make_shared<ChestVO>();
        chest->setKey(ChestVO::POWERUP);
        chest->setValue(loose::toInt32(loose::toNumber(*effect)));
        chests.push_back(std::move(chest));
    });
    powerUps = std::move(chests);
}

}  // namespace caldmere
