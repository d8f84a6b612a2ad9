#include "core/records/SpinResultDTO.h"

namespace caldmere {

qint32 WinningLineDTO::rewardCoins() const { return jsonread::wholeNumber(reward, "coins"); }

FieldEntry WinningLineDTO::freeSpinsField() { return recordList("freeSpins", &WinningLineDTO::freeSpins); }

void WinningLineDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (const Json* line = jsonread::present(source, "payLine")) {
        try {
            payLineDTO = makeDTO<PayLineDTO>(*line);
        } catch (const Json::exception&) {
            // A line given as a text that is not JSON keeps no shape.
        }
    }
    if (freeSpins && !freeSpins->empty()) hasFreeSpins = true;
}

void SpinResultDTO::setData(const Json& source) {
    AbstractDTO::setData(source);
    if (winningLines && !winningLines->empty()) {
        currentSpinCoinReward = 0;
        for (const auto& line : *winningLines) currentSpinCoinReward += line->rewardCoins();
    }
    // Each free spin comes before the free spins it won, depth first; each of those already holds
    // its own queue in that order.
    std::vector<std::shared_ptr<SpinResultDTO>> queue;
    if (winningLines)
        for (const auto& line : *winningLines) {
            if (!line->freeSpins) continue;
            for (const auto& spin : *line->freeSpins) {
                queue.push_back(spin);
                if (spin->freeSpinsQueue)
                    queue.insert(queue.end(), spin->freeSpinsQueue->begin(), spin->freeSpinsQueue->end());
            }
        }
    freeSpinsQueue = queue.empty() ? RecordList<SpinResultDTO>() : RecordList<SpinResultDTO>(std::move(queue));
}

}  // namespace caldmere
