#pragma once
// The collections views' mediators: the tabs open a chosen city's postcard and follow a purchase;
// the city lists count again after one; the postcard clears its purchase flags when told.

#include "core/commands/AbstractMediator.h"
#include "core/events/CitiesListEvent.h"
#include "core/events/ModelUpdateEvent.h"
#include "core/events/PostcardEvent.h"
#include "core/events/ServiceEvent.h"
#include "features/profile/views/CollectionsTabComponent.h"
#include "features/profile/views/FriendsProfileComponent.h"
#include "platform/Clock.h"

namespace caldmere {

// The friend's tab is a collections tab too; this mediator leaves it to its own.
class CollectionsTabComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        // Not the friend's tab (a subclass). Asked by class, not by meta-object: a host that declares
        // a property on the tab in QML gives it a meta-object of its own.
        if (!view || dynamic_cast<FriendsCollectionsTabComponent*>(view.get())) return;
        addContextListener(CitiesListEvent::CITY_SELECTED, [this](const EventPtr& event) { open(event); });
        addContextListener(ModelUpdateEvent::POSTCARD_MODEL, [this](const EventPtr&) {
            if (view && view->currentSkinState() == CollectionsTabComponent::POSTCARD) view->refreshPostcard();
        });
    }

private:
    void open(const EventPtr& event) {
        auto* city = std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>();
        if (view && city) view->openPostcard(*city);
    }
    InjectView<CollectionsTabComponent> view;
};

class FriendsCollectionsTabComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        addContextListener(CitiesListEvent::CITY_SELECTED_FRIEND, [this](const EventPtr& event) {
            auto* city = std::static_pointer_cast<AbstractEvent>(event)->dataAs<qint32>();
            if (view && city) view->openPostcard(*city);
        });
        // The friend's postcard is not refilled: only its counts follow.
        addContextListener(ModelUpdateEvent::POSTCARD_MODEL, [this](const EventPtr&) {
            if (view && view->currentSkinState() == CollectionsTabComponent::POSTCARD) view->updateCollectionTotal();
        });
    }

private:
    InjectView<FriendsCollectionsTabComponent> view;
};

class CitiesListComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        if (!view || dynamic_cast<FriendsCitiesListComponent*>(view.get())) return;
        addContextListener(ModelUpdateEvent::POSTCARD_MODEL, [this](const EventPtr&) {
            if (view) view->refreshData();
        });
    }

private:
    InjectView<CitiesListComponent> view;
};

class FriendsCitiesListComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        addContextListener(ModelUpdateEvent::POSTCARD_MODEL, [this](const EventPtr&) {
            if (view) view->refreshData();
        });
    }

private:
    InjectView<FriendsCitiesListComponent> view;
};

class CityItemRendererComponentMediator : public AbstractMediator {
    InjectView<CityItemRendererComponent> view;
};

class FriendsCityItemRendererComponentMediator : public AbstractMediator {
    InjectView<FriendsCityItemRendererComponent> view;
};

class PostcardComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        addContextListener(PostcardEvent::RESET, [this](const EventPtr& event) {
            if (view) view->onResetDisplay(event);
        });
        addContextListener(PostcardEvent::END_BUYING_STATE, [this](const EventPtr& event) {
            if (view) view->onBuyingStateOver(event);
        });
    }

private:
    InjectView<PostcardComponent> view;
};

class CollectionItemListMediator : public AbstractMediator {
    InjectView<CollectionItemListComponent> view;
};

class PostcardItemRendererComponentMediator : public AbstractMediator {
    InjectView<CollectionItemRenderer> view;
};

// Sends the friend's batch for each opening; its answer opens the tabs of that opening only.
class FriendsProfileComponentMediator : public AbstractMediator {
public:
    void initializeContextListeners() override {
        if (view) view->setClock(clock.shared());
    }
    void initializeViewListeners() override {
        addViewListener(FriendsProfileComponent::LOAD_USER_DATA, [this](const EventPtr& event) {
            const auto* id = std::static_pointer_cast<AbstractEvent>(event)->dataAs<QString>();
            if (!id) return;
            const QString userId = *id;
            QPointer<FriendsProfileComponent> target = view.get();
            dispatch(std::make_shared<ServiceEvent>(
                ServiceEvent::BATCHED_LOAD_FRIEND_DATA, userId,
                [target, userId](const Json&) {
                    if (target) target->dataLoaded(userId);
                },
                [](const ServiceFault&) { return QString(); }));
        });
    }

private:
    InjectView<FriendsProfileComponent> view;
    Inject<Clock> clock;
};

}  // namespace caldmere
