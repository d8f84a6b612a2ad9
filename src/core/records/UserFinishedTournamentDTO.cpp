#include "core/records/UserFinishedTournamentDTO.h"

#include "core/records/ChestVO.h"
#include "core/records/JsonRead.h"
#include "core/records/UserVO.h"

namespace caldmere {

UserFinishedTournamentDTO::UserFinishedTournamentDTO() = default;
UserFinishedTournamentDTO::~UserFinishedTournamentDTO() = default;

void UserFinishedTournamentDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    // `user` is mapped to the user value object: present, even as null, it gives one.
    if (const Json* player = jsonread::member(source, "user")) {
        try {
            user = makeVO<UserVO>(player->is_string() && !player->get<std::string>().empty()
                                      ? Json::parse(player->get<std::string>())
                                      : *player);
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
