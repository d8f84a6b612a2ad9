#include "features/cards/views/MockCardVO.h"

#include "core/records/CardVO.h"

namespace caldmere {

std::shared_ptr<CardVO>& MockCardVO::cardVO() {
    static std::shared_ptr<CardVO> card;
    return card;
}

std::shared_ptr<CardVO> MockCardVO::create() {
    // Columns B to O, each top to bottom; -1 is the free centre.
    cardVO() = std::make_shared<CardVO>(
        Json::parse("[[4,14,11,8,2],[23,22,16,27,30],[35,38,-1,39,31],[57,46,54,56,52],[68,64,69,65,73]]"));
    return cardVO();
}

}  // namespace caldmere
