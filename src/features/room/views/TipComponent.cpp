/*
 * Builds a shuffled list of tip ids and walks through it in a circle, turning each id into a
 * localized message and a frame of the skin's background. nextTip() takes one step and books its
 * own next call, so a single pending delayed call is the whole timer. Showing the panel starts
 * that chain; hiding it or calling reset() cuts it.
 */
#include "features/room/views/TipComponent.h"

#include "assets/ResourceManager.h"
#include "core/contracts/ILobbyModel.h"
#include "core/records/GameRoomVO.h"
#include "platform/ErrorBarrier.h"
#include "platform/Random.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

// Each id serves twice in nextTip(): as the end of a string key, so "keys" reads
// "tip_component_tip_keys", and as the background's frame.
const QStringList& TipComponent::generalTips() {
    static const QStringList tips = {"treasure_chests", "dpg",  "buy_max_cards", "daily_bonus", "charge_power_up",
                                     "instant_win",     "like", "other_cities",  "xp",          "keys",
                                     "fix_cards"};
    return tips;
}

const QStringList& TipComponent::boostTips() {
    static const QStringList tips = {"daub_radar", "autobingo"};
    return tips;
}

TipComponent::TipComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("TipComponentSkin"));
    setAutoDetachSkin(false);
}

TipComponent::~TipComponent() {
    // The delayed call holds a bare this, so it must not outlive the panel. tweens_ is tested
    // directly because tweens() would create one here.
    if (tweens_) tweens_->killDelayedCallsTo(this);
}

Tweens& TipComponent::tweens() {
    if (!tweens_) {
        Injector* injector = Injector::current();
        tweens_ = std::make_unique<Tweens>(injector && injector->hasMapping<Clock>() ? injector->get<Clock>()
                                                                                     : Clock::real());
    }
    return *tweens_;
}

void TipComponent::postConstructDispatch() {
    // Fetched before buildTipList(), which keeps the written order when there is no random source.
    if (Injector* injector = Injector::current(); injector && injector->hasMapping<Random>())
        random_ = injector->get<Random>();
    tweens();
    AbstractSkinnablePopupComponent::postConstructDispatch();
    buildTipList();
}

void TipComponent::buildTipList() {
    QStringList tips = generalTips() + boostTips();
    if (random_) random_->randomizeArray(tips);
    if (lobbyModel() && lobbyModel()->isCurrentRoomSpecial()) {
        // Prepended after the shuffle so that it stays first: 11 general and 2 boost tips make 13,
        // a special room's key makes 14.
        if (const auto room = lobbyModel()->currentGameRoom()) tips.prepend(room->key);
    }
    tips_ = tips;
    built_ = true;
}

void TipComponent::nextTip() {
    // Dropping the pending call first makes a tap restart the full wait instead of leaving two
    // chains running.
    tweens().killDelayedCallsTo(this);
    if (!built_) buildTipList();
    // Wraps after the last tip: with 13 tips, position 13 goes back to 0.
    if (position_ >= tips_.size()) position_ = 0;
    if (tips_.isEmpty()) return;
    const QString id = tips_.at(position_);
    message_ =
        ResourceManager::getInstance().getString(QStringLiteral("tips"), QStringLiteral("tip_component_tip_") + id);
    currentTip_ = id;
    Q_EMIT tipChanged();
    if (auto* background = part<SymbolVisualElement>(QStringLiteral("backgroundElement"))) {
        background->setVisible(true);
        background->gotoAndStop(id);
    }
    ++position_;
    tweens().delayedCall(this, REFRESH_TIME * 1000, [this] { nextTip(); });
}

// Only the text is read anew; the tip, its place in the list and the running wait stay.
void TipComponent::languageChanged() {
    if (currentTip_.isEmpty()) return;
    message_ = ResourceManager::getInstance().getString(QStringLiteral("tips"),
                                                        QStringLiteral("tip_component_tip_") + currentTip_);
    Q_EMIT tipChanged();
}

// The shown tip and the list's order stay; the following nextTip() starts from the first entry.
void TipComponent::reset() {
    tweens().killDelayedCallsTo(this);
    position_ = 0;
}

void TipComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnablePopupComponent::itemChange(change, value);
        if (change != ItemVisibleHasChanged) return;
        // The rhythm runs only while the panel shows; coming back continues with the next tip at once.
        if (value.boolValue)
            nextTip();
        else
            tweens().killDelayedCallsTo(this);
    });
}

}  // namespace caldmere
