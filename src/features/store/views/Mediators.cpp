/*
 * Joins the store's views to the shared models. Context listeners hand a view its collaborators
 * and pass on model updates; view listeners turn a tab's request event into a REQUEST_GIFT service
 * event. Callbacks check the view before they use it.
 */
#include "features/store/views/Mediators.h"

#include "core/events/FriendsEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/ServiceEvent.h"
#include "core/models/GiftsCollection.h"
#include "core/records/GiftDTO.h"

namespace caldmere {

void StoreComponentMediator::initializeContextListeners() {
    if (view) view->setClock(clock.shared());
    addContextListener(ModelUpdateEvent::PACKAGE_MODEL, [this](const EventPtr&) {
        if (view) view->resetViewElements();
    });
    addContextListener(ModelUpdateEvent::CONFIGURATION_MODEL, [this](const EventPtr&) {
        if (tabsTaken_ || !view) return;
        // Set only when the view was there to take its tabs, so later configuration updates do not
        // build them again.
        tabsTaken_ = true;
        view->initTabs();
    });
}

void KeysTabMediator::initializeContextListeners() {
    // The base hands over the package catalogue, without which the tab's openTab() builds no list.
    PackageTabMediator::initializeContextListeners();
    friendsModel_ = findMapped<IFriendsModel>(injector.get());
    if (view && friendsModel_) view->setFriendsModel(friendsModel_);
}

void KeysTabMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::REQUEST_KEY_GIFT, [this](const EventPtr&) {
        // The model is read when the event comes, not when the listener is added. With no friends
        // model, no gifts or no key to ask for, the click sends nothing.
        const auto gifts = friendsModel_ ? friendsModel_->giftsCollection() : nullptr;
        const auto key = gifts ? gifts->requestableKey() : nullptr;
        if (!key) return;
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::REQUEST_GIFT, key->requestFeedpostKey, [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
    });
}

void PowerupsTabComponentMediator::initializeContextListeners() {
    PackageTabMediator::initializeContextListeners();
    friendsModel_ = findMapped<IFriendsModel>(injector.get());
    if (view && friendsModel_) view->setFriendsModel(friendsModel_);
    // A tab made after the inventory came starts from the counts held now.
    if (view) view->onPowerUpModelUpdate(*powerupModel);
    addContextListener(ModelUpdateEvent::POWERUP_MODEL, [this](const EventPtr&) {
        if (view) view->onPowerUpModelUpdate(*powerupModel);
    });
}

void PowerupsTabComponentMediator::initializeViewListeners() {
    addViewListener(FriendsEvent::REQUEST_POWER_UP_GIFT, [this](const EventPtr&) {
        const auto gifts = friendsModel_ ? friendsModel_->giftsCollection() : nullptr;
        // Same path as the keys tab, but asking for a power-up; only the gift's feed post key is
        // sent.
        const auto gift = gifts ? gifts->requestablePowerUp() : nullptr;
        if (!gift) return;
        dispatch(std::make_shared<ServiceEvent>(
            ServiceEvent::REQUEST_GIFT, gift->requestFeedpostKey, [](const Json&) {},
            [](const ServiceFault&) { return QString(); }));
    });
}

void PowerUpIRMediator::initializeContextListeners() {
    // A tile made after the first update, as in a skin made again, takes its background at once.
    if (view && configurationModel->updatePosted()) {
        initialized_ = true;
        view->init();
        // Returning before the listener is added keeps init() from running again at the next
        // update.
        return;
    }
    addContextListener(ModelUpdateEvent::CONFIGURATION_MODEL, [this](const EventPtr&) {
        if (initialized_ || !view) return;
        initialized_ = true;
        view->init();
    });
}

BoostsPackageIRMediator::BoostsPackageIRMediator() {
    if (!view) return;
    // Both are needed early: without the boosts model a tile's determineState() stops before
    // choosing a state, and without the clock runTimer() starts nothing.
    view->setBoostsModel(boostsModel.shared());
    view->setClock(clock.shared());
}

void BoostsPackageIRMediator::initializeContextListeners() {
    addContextListener(ModelUpdateEvent::BOOSTS_MODEL, [this](const EventPtr&) {
        // The tile evaluates its state again and, if still active, counts from the newly loaded
        // end.
        if (view) view->onBoostsModelUpdate();
    });
}

}  // namespace caldmere
