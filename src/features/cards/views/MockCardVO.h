#pragma once
// The developer card panel's sample card: one fixed card, kept once made.

#include <memory>

namespace caldmere {

class CardVO;

class MockCardVO {
public:
    // Makes the sample card, keeps it as cardVO() and returns it.
    static std::shared_ptr<CardVO> create();
    static std::shared_ptr<CardVO>& cardVO();
};

}  // namespace caldmere
