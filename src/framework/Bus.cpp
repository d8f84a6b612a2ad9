#include "framework/Bus.h"

namespace caldmere {

Subscription::Subscription(Subscription&& other) noexcept : alive_(std::move(other.alive_)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        alive_ = std::move(other.alive_);
    }
    return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
    if (alive_) *alive_ = false;
    alive_.reset();
}

Bus::Bus() = default;
Bus::~Bus() = default;

Subscription Bus::on(const QString& type, Listener listener, Tier tier) {
    auto alive = std::make_shared<bool>(true);
    auto& list = listeners_[type];
    std::erase_if(list, [](const Entry& entry) { return !*entry.alive; });
    Entry entry{tier, nextOrder_++, alive, std::make_shared<Listener>(std::move(listener))};
    // Keep the list sorted by tier, then by registration.
    auto at = std::upper_bound(list.begin(), list.end(), entry, [](const Entry& a, const Entry& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.order < b.order;
    });
    list.insert(at, std::move(entry));
    return Subscription(std::move(alive));
}

void Bus::dispatch(const EventPtr& event) {
    if (!event) return;
    auto found = listeners_.constFind(event->type());
    if (found == listeners_.constEnd()) return;
    const std::vector<Entry> snapshot = found.value();
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    for (const Entry& entry : snapshot)
        if (*entry.alive) (*entry.listener)(event);
}

bool Bus::hasListener(const QString& type) const {
    auto found = listeners_.constFind(type);
    if (found == listeners_.constEnd()) return false;
    return std::any_of(found->begin(), found->end(), [](const Entry& entry) { return *entry.alive; });
}

}  // namespace caldmere
