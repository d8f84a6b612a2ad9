/*
 * Keeps one shared lock per key, each with a stack of intents over a base intent that shows when
 * the stack is empty.
 */
#include "features/adverts/reward/IntentLock.h"

namespace caldmere {
namespace {
std::map<QString, std::shared_ptr<IntentLock>>& registry() {
    static std::map<QString, std::shared_ptr<IntentLock>> locks;
    return locks;
}
}  // namespace

std::shared_ptr<IntentLock> IntentLock::getLockFor(const QString& key) {
    auto& locks = registry();
    auto found = locks.find(key);
    if (found == locks.end()) found = locks.emplace(key, std::shared_ptr<IntentLock>(new IntentLock())).first;
    return found->second;
}

// Holders keep their old lock, but the next getLockFor with that key creates a different one.
void IntentLock::resetRegistry() { registry().clear(); }

QString IntentLock::intent() const {
    if (stack_ && !stack_->isEmpty()) return stack_->last();
    return intent_;
}

void IntentLock::pushIntent(const QString& intent) {
    if (!stack_) stack_.emplace();
    stack_->append(intent);
}

QString IntentLock::popIntent(const QString& expected) {
    if (!stack_) return {};
    if (stack_->isEmpty()) {
        stack_.reset();
        return {};
    }
    // With a, b stacked, expecting a returns an empty string and changes nothing, while expecting
    // b removes b. An empty expectation takes whatever is on top.
    if (!expected.isEmpty() && stack_->last() != expected) return {};
    QString top = stack_->takeLast();
    if (stack_->isEmpty()) stack_.reset();
    return top;
}

}  // namespace caldmere
