/*
 * Keeps the called numbers twice: a vector in call order and a hash from number to call time.
 * addNumber() fills both and reset() empties both, so isCalled() can ask the hash while
 * currentNumberCalled() takes the vector's end.
 */
#include "features/cards/models/CalledNumbersModel.h"

#include "core/records/BingoNumberVO.h"

namespace caldmere {

std::shared_ptr<BingoNumberVO> CalledNumbersModel::currentNumberCalled() const {
    return calledNumbers_.empty() ? nullptr : calledNumbers_.back();
}

bool CalledNumbersModel::addNumber(qint32 number) {
    if (map_.contains(number)) {
        // The server now calls the number that was called ahead of it: it counts once more.
        if (wasFastForwarded_ && !calledNumbers_.empty() && calledNumbers_.back()->number() == number) {
            // Clearing the flag lets the repeat count just once: after a fast-forwarded 42, the
            // first repeat of 42 returns true and the next one false.
            wasFastForwarded_ = false;
            return true;
        }
        return false;
    }
    auto entry = std::make_shared<BingoNumberVO>(number);
    entry->setCalled(true);
    calledNumbers_.push_back(std::move(entry));
    map_.insert(number, static_cast<double>(clock_->now()) / 1000.0);
    if (isFastForwarding_) {
        ++fastFowardCount_;
        wasFastForwarded_ = true;
    }
    return true;
}

void CalledNumbersModel::reset() {
    calledNumbers_.clear();
    map_.clear();
    fastFowardCount_ = 0;
    isFastForwarding_ = false;
    wasFastForwarded_ = false;
}

std::shared_ptr<BingoNumberVO> CalledNumbersModel::getByNumber(qint32 number) const {
    for (const auto& entry : calledNumbers_)
        if (entry->number() == number) return entry;
    return nullptr;
}

// Stopping leaves wasFastForwarded_ set, so the server's own call of that number is still accepted
// afterwards.
void CalledNumbersModel::setIsFastForwarding(bool fastForwarding) {
    isFastForwarding_ = fastForwarding;
    if (fastForwarding)
        fastForwardBegin_ = static_cast<quint32>(clock_->elapsed());
    else
        fastFowardCount_ = 0;
}

}  // namespace caldmere
