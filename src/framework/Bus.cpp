#include "framework/Bus.h"

namespace caldmere {

namespace {
// A listener as its subscription and its bus share it: the flag they both read, with the function
// beside it, so that either end lets the function go, and with it what the listener holds. Left to the
// bus's list, a listener whose subscription had ended kept its captures until a later registration of
// its type, and an object holding a bus of its own whose listener held the object kept itself for good.
struct Slot {
    bool alive = true;  // first, so that the flag's address is the slot's
    std::shared_ptr<Bus::Listener> listener;
};
static_assert(std::is_standard_layout_v<Slot>);

Slot& slotOf(const std::shared_ptr<bool>& alive) { return *reinterpret_cast<Slot*>(alive.get()); }

void end(Slot& slot) {
    slot.alive = false;
    // Let go once the slot no longer holds it: what the listener holds may end this very bus.
    const std::shared_ptr<Bus::Listener> gone = std::move(slot.listener);
}
}  // namespace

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
    if (const std::shared_ptr<bool> alive = std::move(alive_)) end(slotOf(alive));
}

Bus::Bus() = default;

Bus::~Bus() {
    const auto lists = std::move(listeners_);
    for (const auto& list : lists)
        for (const Entry& entry : list) end(slotOf(entry.alive));
}

Subscription Bus::on(const QString& type, Listener listener, Tier tier) {
    auto slot = std::make_shared<Slot>();
    slot->listener = std::make_shared<Listener>(std::move(listener));
    std::shared_ptr<bool> alive(slot, &slot->alive);
    auto& list = listeners_[type];
    std::erase_if(list, [](const Entry& entry) { return !*entry.alive; });
    // The entry reaches its listener through its slot alone.
    Entry entry{tier, nextOrder_++, alive, nullptr};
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
        if (*entry.alive) {
            // Held for the call: it may end its own subscription while it runs.
            const std::shared_ptr<Listener> listener = slotOf(entry.alive).listener;
            if (listener) (*listener)(event);
        }
}

bool Bus::hasListener(const QString& type) const {
    auto found = listeners_.constFind(type);
    if (found == listeners_.constEnd()) return false;
    return std::any_of(found->begin(), found->end(), [](const Entry& entry) { return *entry.alive; });
}

}  // namespace caldmere
