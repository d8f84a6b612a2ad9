#pragma once
// What the slot machine's commands must know beyond the model: which visit to a machine is under
// way, and whether a spin holds back achievements and level-ups. Leaving a machine ends the visit, so
// a reply, a fault or a timer of that visit that comes later only settles what it must and starts
// nothing.

#include <QtGlobal>
#include <memory>

namespace caldmere {

class UserVO;

class SpinLedger {
public:
    // The visit under way; a new join and every leave move on to the next.
    quint64 visit() const { return visit_; }
    void nextVisit() { ++visit_; }

    // A spin of this visit started holding; its reply may bring the player after the spin.
    void spinStarted() {
        holding_ = true;
        user_.reset();
    }
    void spinSettled(std::shared_ptr<UserVO> user) { user_ = std::move(user); }
    // The spin's reels stopped, or it ended without an outcome.
    void spinEnded() {
        holding_ = false;
        user_.reset();
    }
    bool holding() const { return holding_; }
    // The server's player after the spin under way, once its reply is in.
    const std::shared_ptr<UserVO>& user() const { return user_; }

private:
    quint64 visit_ = 0;
    bool holding_ = false;
    std::shared_ptr<UserVO> user_;
};

}  // namespace caldmere
