/*
 * Runs the opening of a round's chests as a chain of service calls and timers. openChests asks the
 * server, openChestsResult hands each prize to its chest's view, and sync later reads the prizes
 * back from those views, adds them up and sends a single payouts event. getKeysAndOpen puts a key
 * purchase, and before it a coin purchase when coins are short, ahead of that chain, each step
 * starting from the previous one's callback. animationIsRunning_ spans the whole chain and blocks
 * Continue, so a path that ends the chain early has to clear it.
 */
#include "features/rewards/views/EOGTreasureChestFrameComponent.h"

#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/EOGEvent.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/events/StoreEvent.h"
#include "core/records/ChestVO.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/CurrencyPackageDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "core/records/PowerUpsDTO.h"
#include "core/records/RoundResultDTO.h"
#include "core/records/StorePackageDTO.h"
#include "features/rewards/views/TreasureChestIR.h"

namespace caldmere {

EOGTreasureChestFrameComponent::EOGTreasureChestFrameComponent(QQuickItem* parent)
    : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("EOGTreasureChestFrameComponentSkin"));
    // The chests and their prizes survive a visit back to the celebration.
    setAutoDetachSkin(false);
}

EOGTreasureChestFrameComponent::~EOGTreasureChestFrameComponent() = default;

// Reads the round result afresh on each call and gives zero when there is none, whereas
// treasureChestCount_ keeps the count taken in postConstructDispatch.
int EOGTreasureChestFrameComponent::chests() const {
    const auto result = gameRoomModel->roundResultDTO();
    return result ? result->treasureChests : 0;
}

namespace {
// The list's chests are made by a repeater, so they are found among the items, not the objects.
TreasureChestIR* findChest(QQuickItem* item, const QString& name) {
    // A null start counts as not found, so chestView can pass on the skin part without testing it.
    if (!item) return nullptr;
    for (QQuickItem* child : item->childItems()) {
        // An item with the right name but another type does not end the search: it goes on into
        // that item's children and then to its siblings.
        if (child->objectName() == name)
            if (auto* chest = qobject_cast<TreasureChestIR*>(child)) return chest;
        if (TreasureChestIR* found = findChest(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Positions count from zero, so the first chest is looked up as treasureChest0. The result is null
// when no such item exists, and callers have to test for it.
TreasureChestIR* EOGTreasureChestFrameComponent::chestView(int position) const {
    return findChest(part(QStringLiteral("treasureList")), QStringLiteral("treasureChest") + QString::number(position));
}

// The flag starts out true, so Continue is blocked from construction until some path clears it,
// and the first call with true emits nothing.
void EOGTreasureChestFrameComponent::setAnimationIsRunning(bool running) {
    if (animationIsRunning_ == running) return;
    animationIsRunning_ = running;
    Q_EMIT animationIsRunningChanged();
}

void EOGTreasureChestFrameComponent::setListShown(bool shown) {
    if (listShown_ == shown) return;
    listShown_ = shown;
    Q_EMIT listShownChanged();
}

void EOGTreasureChestFrameComponent::skinAttached() {
    AbstractSkinnableComponent::skinAttached();
    setListShown(false);
}

void EOGTreasureChestFrameComponent::postConstructDispatch() {
    AbstractSkinnableComponent::postConstructDispatch();
    // A negative count from the round result is treated as no chests.
    const int count = std::max(0, chests());
    if (treasureChestCount_ != count) {
        treasureChestCount_ = count;
        Q_EMIT treasureChestArrayChanged();
    }
    // The skin state follows the number of chests: 3 gives threeEarned, 6 gives fiveOrMoreEarned,
    // 10 gives nineOrMoreEarned, and 12 matches no branch below and keeps this starting value.
    QString state = QStringLiteral("elevenOrMoreEarned");
    if (count == 1)
        state = QStringLiteral("oneEarned");
    else if (count == 2)
        state = QStringLiteral("twoEarned");
    else if (count == 3)
        state = QStringLiteral("threeEarned");
    else if (count == 4)
        state = QStringLiteral("fourEarned");
    else if (count >= 5 && count <= 8)
        state = QStringLiteral("fiveOrMoreEarned");
    else if (count == 9 || count == 10)
        state = QStringLiteral("nineOrMoreEarned");
    changeSkinState(state);
}

// Chooses how many chests to ask for, sends the request and returns at once; the answer comes to
// openChestsResult or openChestsFault.
void EOGTreasureChestFrameComponent::openChests() {
    setListShown(false);
    // The number to open depends on the player's keys, so without a profile the whole method is
    // tried again every 100 ms until there is one.
    if (!profileModel()) {
        retry_ = clock->after(RETRY_MS, [this] { openChests(); });
        return;
    }
    setAnimationIsRunning(true);
    // The lower of keys and chests wins: 5 keys for 3 chests ask for 3, while 2 keys for 3 chests
    // ask for 2.
    const qint32 keys = profileModel()->keys();
    const qint32 n = chests();
    if (keys >= n)
        chestsToOpen_ = n;
    else if (keys > 0 && n > 0)
        chestsToOpen_ = keys;
    const Json data = {{"roundId", toStd(gameRoomModel->lastPlayedRoundId())}, {"treasureChestCount", chestsToOpen_}};
    // The answer may come after the frame has been destroyed; the QPointer is null by then and the
    // callbacks leave the frame alone.
    QPointer<EOGTreasureChestFrameComponent> self(this);
    dispatch(std::make_shared<ServiceEvent>(
        ServiceEvent::OPEN_TREASURE_CHESTS, data,
        [self](const Json& reply) {
            if (self) self->openChestsResult(reply);
        },
        [self](const ServiceFault& fault) { return self ? self->openChestsFault(fault) : OPEN_FAULT; }));
    // The list appears after one second even if the server is still silent. An earlier answer
    // shows it from openChestsResult, and the timer then changes nothing.
    reveal_ = clock->after(LIST_REVEAL_MS, [this] { setListShown(true); });
}

// No sync is scheduled after a refusal, so the flag is cleared here to let Continue work again.
QString EOGTreasureChestFrameComponent::openChestsFault(const ServiceFault&) {
    setAnimationIsRunning(false);
    return OPEN_FAULT;
}

void EOGTreasureChestFrameComponent::openChestsResult(const Json& reply) {
    setListShown(true);
    // Counts kept from an earlier opening must not reach this one's payouts.
    powerUpsData_.reset();
    const Json* result = jsonread::member(reply, "result");
    // An answer without a result object stops here: no chest opens, no sync is scheduled, and
    // Continue is released.
    if (!result || !result->is_object()) {
        log(QStringLiteral("bad chests result"));
        setAnimationIsRunning(false);
        return;
    }
    const Json* treasures = jsonread::member(*result, "treasures");
    // A missing treasures list, or one that is not an array, counts as empty, so opened_ becomes
    // zero and the loop is skipped.
    const qint32 listed = treasures && treasures->is_array() ? qint32(treasures->size()) : 0;
    // Only what the server listed opens, however many were asked for.
    opened_ = std::min(chestsToOpen_, listed);
    for (qint32 i = 0; i < opened_; ++i) {
        auto prize = std::make_shared<ChestVO>((*treasures)[size_t(i)]);
        if (prize->isCollectionItem() && collectionModel) {
            std::shared_ptr<CollectionItemDTO> item;
            // Collection prizes come in two forms. A key up to 11 picks an item of the current
            // room's city by its number, key minus 3, so key 5 means item 2; a higher key leaves
            // the item's id in the prize's value. sync repeats this lookup, so the two must stay
            // in step.
            if (prize->key() <= 11) {
                if (const GameRoomPtr room = currentGameRoom())
                    item = collectionModel->getCollectionItem(room->realCityId, prize->key() - 3);
            } else {
                item = collectionModel->getCollectionItemById(prize->value());
            }
            if (item) prize->setText(item->name);
        }
        // The view is also where the prize is kept: sync gets it back through chestVO().
        if (TreasureChestIR* view = chestView(i)) view->open(prize);
        if (prize->key() == ChestVO::POWERUP) {
            // The player's power-up counts come from the user part of the answer, not from the
            // chest, and wait in powerUpsData_ until sync.
            const Json* user = jsonread::member(*result, "user");
            const Json* counts = user ? jsonread::member(*user, "powerUps") : nullptr;
            if (counts && counts->is_object()) powerUpsData_ = makeDTO<PowerUpsDTO>(*counts);
        }
    }
    if (opened_ > 0) {
        const bool bubbles = configurationModel() && configurationModel()->fennBehavior();
        SoundSingleton::instance().effectPlayer->play(bubbles ? SoundConst::FENN_POP_BUBBLECHEST
                                                              : SoundConst::OPEN_CHEST);
    }
    const GameRoomPtr room = currentGameRoom();
    track(TrackingEvents::TREASURE_CHESTS_OPENED,
          {{"city", room ? toStd(room->name) : std::string()}, {"chests", opened_}});
    // The frame stays busy through this delay and the settling time after it: 2200 ms and then
    // 1000 ms, so Continue is released about 3.2 s after the answer.
    sync_ = clock->after(SYNC_DELAY_MS, [this] { sync(); });
}

// Turns the opened chests into totals for the popup's counters and applies at once the prizes that
// have no counter there, namely keys and collection items.
void EOGTreasureChestFrameComponent::sync() {
    EOGEvent::Payouts payouts;
    // Sums are kept in 64 bits and clamped only when the payouts are built, so several large
    // prizes cannot overflow on the way.
    qint64 tokens = 0, coins = 0;
    qint32 powerUps = 0;
    for (qint32 i = 0; i < opened_; ++i) {
        TreasureChestIR* view = chestView(i);
        const std::shared_ptr<ChestVO> prize = view ? view->chestVO() : nullptr;
        if (!prize) continue;
        switch (prize->key()) {
            case ChestVO::COIN:
                coins += prize->value();
                break;
            case ChestVO::TOKEN:
                tokens += prize->value();
                break;
            case ChestVO::POWERUP:
                // Each such chest counts as one, whatever its value; the counts from the server
                // travel beside that number.
                ++powerUps;
                payouts.powerUpsData = powerUpsData_;
                break;
            case ChestVO::KEYS:
                // Keys go straight into the profile, chest by chest: from 1 key, prizes of 2 and 3
                // give 3 and then 6. The addition is done in 64 bits and clamped.
                if (profileModel())
                    profileModel()->setKeys(loose::clampToInt32(qint64(profileModel()->keys()) + prize->value()));
                break;
            default: {
                if (!collectionModel) break;
                std::shared_ptr<CollectionItemDTO> item;
                if (prize->key() <= 11) {
                    if (const GameRoomPtr room = currentGameRoom())
                        item = collectionModel->getCollectionItem(room->realCityId, prize->key() - 3);
                } else {
                    item = collectionModel->getCollectionItemById(prize->value());
                }
                // An item that could not be found is skipped; this break leaves the switch, and
                // the loop goes on with the next chest.
                if (!item) break;
                item->setOwned(true);
                if (profileModel() && profileModel()->isFacebookUser() && facebookService)
                    facebookService->earnCollectionItemOG(item->realCityId.toInt(), item->realItemId, item->name,
                                                          COLLECTION_MESSAGE);
            }
        }
    }
    payouts.amounts = {{"tokens", loose::clampToInt32(tokens)},
                       {"coins", loose::clampToInt32(coins)},
                       {"powerUps", powerUps},
                       {"xp", 0}};
    dispatch(std::make_shared<EOGEvent>(EOGEvent::UPDATE_PAYOUTS, payouts));
    settle_ = clock->after(SETTLE_MS, [this] { setAnimationIsRunning(false); });
    // Keys and collection items alone move no counter, so they bring no sound here.
    if (coins > 0 || tokens > 0 || powerUps > 0)
        SoundSingleton::instance().effectPlayer->play(QStringLiteral("Subtotal_2b"));
}

// Picks the first purchase by the coin balance: 2249 coins lead to purchaseCoins, which goes on to
// the keys when it succeeds, while 2250 lead straight to purchaseKeys. Like openChests, it waits
// for the profile first.
void EOGTreasureChestFrameComponent::getKeysAndOpen() {
    if (!profileModel()) {
        retry_ = clock->after(RETRY_MS, [this] { getKeysAndOpen(); });
        return;
    }
    setListShown(true);
    setAnimationIsRunning(true);
    if (profileModel()->coin() < COIN_THRESHOLD)
        purchaseCoins();
    else
        purchaseKeys();
}

bool EOGTreasureChestFrameComponent::canPurchase(const QString& type) const {
    // Without a command map nothing can be known to handle the event, so the answer is no.
    if (commandMap && commandMap->rowCount(type) > 0) return true;
    log(QStringLiteral("no purchase of this kind in this build"), type);
    return false;
}

void EOGTreasureChestFrameComponent::purchaseCoins() {
    setListShown(true);
    if (!canPurchase(StoreEvent::PURCHASE_COINS)) {
        // Calling the fault handler directly gives the same clean-up as a refusal by the store,
        // and its returned text goes to the log.
        rlog(onCoinPurchaseFault(ServiceFault{}));
        return;
    }
    qint32 amount = 0;
    QString packageId = QStringLiteral("N/A");
    // Stores without fixed packages keep the amount 0 and the id N/A set above.
    if (AppStore::current().hasFixedPackages()) {
        // The index is 4, so the list needs at least five entries, and the fifth must not be null.
        const auto packages = packageModel ? packageModel->coinPackages() : IPackageModel::CurrencyPackages{};
        // A short catalogue has no package to offer: the purchase fails as a refusal would.
        if (packages.size() <= COIN_PACKAGE_INDEX || !packages[COIN_PACKAGE_INDEX]) {
            rlog(onCoinPurchaseFault(ServiceFault{}));
            return;
        }
        amount = packages[COIN_PACKAGE_INDEX]->coins();
        packageId = packages[COIN_PACKAGE_INDEX]->id;
    }
    QPointer<EOGTreasureChestFrameComponent> self(this);
    auto event = std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_COINS, amount, packageId,
        [self](const Json& result) {
            if (self) self->onCoinPurchaseResult(result);
        },
        [self](const ServiceFault& fault) { return self ? self->onCoinPurchaseFault(fault) : SILENT_FAIL; },
        COIN_SOURCE);
    event->rePromptIsRequired = false;
    dispatch(event);
}

// A body that is no object carries no error, and neither does an error object whose code is 0; a
// code of 7 does, as does either error_code or error_message being present.
bool EOGTreasureChestFrameComponent::carriesError(const Json& result) {
    if (!result.is_object()) return false;
    if (jsonread::present(result, "error_code") || jsonread::present(result, "error_message")) return true;
    const Json* error = jsonread::member(result, "error");
    return error && error->is_object() && jsonread::wholeNumber(*error, "code") != 0;
}

// The success callback can still bring a failure in its body, so that is tested before any keys
// are bought with the coins.
void EOGTreasureChestFrameComponent::onCoinPurchaseResult(const Json& result) {
    if (carriesError(result)) {
        rlog(onCoinPurchaseFault(ServiceFault{}));
        return;
    }
    purchaseKeys();
}

// A failed coin purchase sends the popup back, unlike a failed key purchase, which leaves the
// player on this frame.
QString EOGTreasureChestFrameComponent::onCoinPurchaseFault(const ServiceFault&) {
    dispatch(std::make_shared<EOGEvent>(EOGEvent::BACK));
    setAnimationIsRunning(false);
    return SILENT_FAIL;
}

void EOGTreasureChestFrameComponent::purchaseKeys() {
    setListShown(true);
    const auto packages = packageModel ? packageModel->keyPackages() : IPackageModel::StorePackages{};
    // The index is 3, so at least four packages are needed.
    if (!canPurchase(StoreEvent::PURCHASE_KEYS) || packages.size() <= KEY_PACKAGE_INDEX ||
        !packages[KEY_PACKAGE_INDEX]) {
        rlog(onKeyPurchaseFault(ServiceFault{}));
        return;
    }
    const auto& package = packages[KEY_PACKAGE_INDEX];
    // Remembered for onKeyPurchaseResult, which ignores the answer's body and credits this number.
    keyPackageKeys_ = package->keys();
    QPointer<EOGTreasureChestFrameComponent> self(this);
    dispatch(std::make_shared<StoreEvent>(
        StoreEvent::PURCHASE_KEYS, keyPackageKeys_, package->id,
        [self](const Json& result) {
            if (self) self->onKeyPurchaseResult(result);
        },
        [self](const ServiceFault& fault) { return self ? self->onKeyPurchaseFault(fault) : SILENT_FAIL; },
        KEY_SOURCE));
}

void EOGTreasureChestFrameComponent::onKeyPurchaseResult(const Json&) {
    // The keys must be credited before openChests runs, since it reads them from the profile: with
    // 1 key and 4 chests it would ask for 1, but after a package of 10 it asks for all 4.
    if (profileModel()) profileModel()->setKeys(loose::clampToInt32(qint64(profileModel()->keys()) + keyPackageKeys_));
    chestsToOpen_ = chests();
    openChests();
    // openChests hides the list at its start; showing it again keeps it on screen while the server
    // answers.
    setListShown(true);
}

QString EOGTreasureChestFrameComponent::onKeyPurchaseFault(const ServiceFault&) {
    setAnimationIsRunning(false);
    return SILENT_FAIL;
}

void EOGTreasureChestFrameComponent::onContinueClick() {
    // Continue waits for the chests: leaving earlier loses their prizes or counts them twice.
    if (animationIsRunning_) return;
    setListShown(false);
    dispatch(std::make_shared<EOGEvent>(EOGEvent::CONTINUE));
    if (configurationModel() && configurationModel()->tutorialEnabled())
        dispatch(std::make_shared<FacebookAppEvent>(FacebookAppEvent::TUTORIAL_EOG_BUBBLES_POPPED));
}

}  // namespace caldmere
