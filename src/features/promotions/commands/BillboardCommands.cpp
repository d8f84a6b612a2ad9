/*
 * Takes billboards from the login reply to the popup queue. One command appends the reply's
 * entries to the shared client-side list, the next searches that list for a trigger's name and
 * dispatches a display event per match, and the last decides whether the record becomes a popup.
 * The trigger travels on the record itself, so it is attached just before the dispatch and taken
 * off once used. The low-on-coins flag lives in the billboard model, where one display command can
 * see that another's popup is open.
 */
#include "features/promotions/commands/BillboardCommands.h"

#include "core/config/BuildConstants.h"
#include "core/models/BillboardCollection.h"
#include "core/records/BillboardDisplayDTO.h"
#include "core/records/GameRoomVO.h"
#include "core/records/JsonRead.h"
#include "ui/BitmapLoaderVisualElement.h"
#include "ui/popups/PopupQueue.h"

namespace caldmere {

namespace {
// The static empty text gives the returned reference something lasting to point at when the
// billboard has no action.
const QString& actionTypeOf(const BillboardDisplayDTO& billboard) {
    static const QString none;
    return billboard.action ? billboard.action->type : none;
}
const QString& eventNameOf(const BillboardDisplayDTO& billboard) {
    static const QString none;
    return billboard.clientEvent ? billboard.clientEvent->eventName : none;
}
bool isRetry(const QString& type) {
    return type == BillboardDisplayPopupComponent::PURCHASE_RETRY ||
           type == BillboardDisplayPopupComponent::PURCHASE_RETRY_UNTIL_PURCHASE;
}
}  // namespace

void ProcessGetBillboardsResultCommand::execute() {
    AbstractServiceResultCommand::execute();
    // The pointer form of any_cast yields null for a payload of another type instead of throwing,
    // so such a reply adds nothing and the e-mail offer below still runs.
    if (const auto* list = std::any_cast<Json>(&data()); list && list->is_array()) {
        const auto billboards = billboardModel->clientsideBillboards();
        // The reply lists bare records while fromWrapper reads them from under a "billboard" key,
        // hence the wrapping.
        for (const Json& entry : *list)
            billboards->addItem(BillboardDisplayDTO::fromWrapper(Json{{"billboard", entry}}));
    }
    // Comes after the list is filled, because the trigger is matched against stored billboards and
    // the e-mail one may have arrived in this very reply.
    if (!profileModel->hasEmail() && !configurationModel->tutorialEnabled())
        dispatch(std::make_shared<BillboardEvent>(BillboardEvent::TRIGGER, BillboardEvent::BILLBOARD_LINK_EMAIL));
}

void ClientSideBillboardCommand::execute() {
    AbstractCommand::execute();
    if (!event) return;
    const auto* name = std::any_cast<QString>(&event->data());
    if (!name) return;
    // Taken before any display: a billboard's action may change the stored list meanwhile.
    const auto matches =
        billboardModel->clientsideBillboards()->filter([&](const std::shared_ptr<BillboardDisplayDTO>& billboard) {
            return billboard && eventNameOf(*billboard) == *name;
        });
    for (const auto& billboard : matches) {
        // Must precede the dispatch: configurePopup reads the trigger from the record while the
        // dispatch is still running.
        billboard->setClientsideTrigger(event.shared());
        dispatch(std::make_shared<AMQPEvent>(AMQPEvent::DISPLAY_BILLBOARD, billboard));
        // A billboard the rules dropped keeps no trigger for a later push of the same record.
        billboard->setClientsideTrigger(nullptr);
    }
}

void BillboardDisplayCommand::execute() {
    AbstractCommand::execute();
    billboard_ = event ? recordIn<BillboardDisplayDTO>(event->data()) : nullptr;
    if (!billboard_) return;
    applyRules();
}

void BillboardDisplayCommand::applyRules() {
    if (!BuildSwitches::current().features.isClassicSlotsEnabled) {
        if (!lobbyModel->isInitialized()) {
            // The slots check below looks rooms up in the lobby, so the rules start over every
            // second until the lobby is initialized, with no limit on the tries.
            clock->after(LOBBY_WAIT_MS, keep([this] { applyRules(); })).release();
            return;
        }
        if (leadsToSlots()) {
            log(QStringLiteral("avoiding slots billboard"));
            return;
        }
    }
    const QString& type = actionTypeOf(*billboard_);
    // Only the until-purchase kind is dropped after a purchase in this session; a plain
    // PURCHASE_RETRY still shows.
    if (type == BillboardDisplayPopupComponent::PURCHASE_RETRY_UNTIL_PURCHASE &&
        profileModel->hasPurchasedDuringSession())
        return;
    frontOfQueue = isRetry(type);
    if (billboard_->clientEvent) {
        lowOnCoins_ = eventNameOf(*billboard_) == BillboardEvent::BILLBOARD_LOW_ON_COIN_BILLBOARD;
        if (lowOnCoins_ && billboardModel->isLowOnCoinsOpened()) return;
    }
    createInstance();
    configurePopup();
    queuePopup();
}

bool BillboardDisplayCommand::leadsToSlots() const {
    const QString& type = actionTypeOf(*billboard_);
    if (type == BillboardDisplayPopupComponent::OPEN_CLASSIC_SLOTS_LOBBY) return true;
    if (type != BillboardDisplayPopupComponent::PLAY_CITY) return false;
    const QString value = billboard_->action->item ? billboard_->action->item->value : QString();
    // A city billboard with value "12" looks up the room of city 12 and is held back only if that
    // room is a classic slot; when no room is found the billboard is shown.
    const GameRoomPtr room = lobbyModel->getRoomByRealCityId(loose::toInt32(loose::textToNumber(value)));
    return room && room->isClassicSlot();
}

void BillboardDisplayCommand::configurePopup() {
    AbstractPopupCommand::configurePopup();
    // No mediator serves this popup: it takes the bus and the models here.
    popup()->injectFrom(Injector::require());
    if (billboard_->image) BitmapLoaderVisualElement::preloadToCache(billboard_->image->url, LOADING_GROUP);
    popup()->setAllowMultiples(true);
    popup()->setBillboardDisplay(billboard_);
    const std::shared_ptr<BillboardEvent> trigger = billboard_->getClientsideTrigger();
    popup()->setTriggerEvent(trigger);
    // Marked past every rule that could drop the billboard and just before the popup is queued.
    // The popup already holds the trigger, so the record can let go of it.
    if (trigger) trigger->wasHandled = true;
    billboard_->setClientsideTrigger(nullptr);
}

void BillboardDisplayCommand::onOpen() {
    if (lowOnCoins_) billboardModel->setIsLowOnCoinsOpened(true);
}

void BillboardDisplayCommand::onClose() {
    if (lowOnCoins_) billboardModel->setIsLowOnCoinsOpened(false);
    AbstractPopupCommand::onClose();
}

}  // namespace caldmere
