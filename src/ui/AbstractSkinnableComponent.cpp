/*
 * Gives a view a replaceable skin item, chosen by name with race and phone variants, and ties the
 * view to the injected bus, models and mediators. componentComplete attaches the first skin; later
 * changes of name, race flag, visibility or window swap or drop it through attachSkin and
 * detachSkin, which tell subclasses and listeners. The requested state is kept in the view, so it
 * outlives any one skin. Events take two routes: dispatch uses the shared bus once injectFrom has
 * supplied it, while dispatchViewEvent climbs the item tree.
 */
#include "ui/AbstractSkinnableComponent.h"

#include "assets/ResourceManager.h"
#include "core/config/TrackingEvents.h"
#include "core/contracts/IBingoStateModel.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IProfileModel.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/LogEvent.h"
#include "core/events/TrackingEvent.h"
#include "framework/MediatorMap.h"
#include "platform/ErrorBarrier.h"
#include "ui/Skins.h"

#include <unordered_set>

namespace caldmere {
namespace {
// Views are made and destroyed on the GUI thread only.
std::unordered_set<AbstractSkinnableComponent*>& allViews() {
    static std::unordered_set<AbstractSkinnableComponent*> views;
    return views;
}
}  // namespace

AbstractSkinnableComponent::AbstractSkinnableComponent(QQuickItem* parent) : QQuickItem(parent) {
    allViews().insert(this);
    // One listener for every view: each live view hears a change of language.
    static const QMetaObject::Connection heard =
        connectGuarded(&ResourceManager::getInstance().notifier(), &LocaleNotifier::changed, [] {
            // languageChanged may create or destroy views, which would upset a loop over the set
            // itself. The loop therefore runs over a copy, whose QPointers turn null for views
            // that die on the way.
            std::vector<QPointer<AbstractSkinnableComponent>> views;
            for (AbstractSkinnableComponent* view : allViews()) views.emplace_back(view);
            for (const auto& view : views)
                if (view) view->languageChanged();
        });
    Q_UNUSED(heard);
}

AbstractSkinnableComponent::~AbstractSkinnableComponent() {
    allViews().erase(this);
    // The skin hangs from the view by its visual parent alone: it goes as a dropped one does.
    if (QQuickItem* gone = std::exchange(skin_, nullptr)) {
        gone->setParentItem(nullptr);
        gone->deleteLater();
    }
}

// A snapshot in no particular order; its raw pointers hold only until a view is destroyed.
std::vector<AbstractSkinnableComponent*> AbstractSkinnableComponent::liveViews() {
    return {allViews().begin(), allViews().end()};
}

void AbstractSkinnableComponent::setSkinName(const QString& name) {
    if (name == skinName_) return;
    skinName_ = name;
    Q_EMIT skinNameChanged();
    // Before completion only the name is kept, and componentComplete makes the skin from it.
    if (complete_) attachSkin();
}

QUrl AbstractSkinnableComponent::skinClass() const {
    const QString name = skinName();
    if (name.isEmpty()) return {};
    // Race goes on first and Phone in front of it: with both in force, "Card" becomes
    // "PhoneRaceCard".
    QString composed = useRaceSkin_ ? QStringLiteral("Race") + name : name;
    if (hasPhoneSkin && isPhone()) composed.prepend(QStringLiteral("Phone"));
    return Skins::find(composed);
}

QString AbstractSkinnableComponent::componentLayout() {
    // Every build of this client runs as a mobile application.
    return Skins::formFactor() == FormFactor::Phone ? QStringLiteral("PHONE") : QStringLiteral("TABLET");
}

void AbstractSkinnableComponent::setUseRaceSkin(bool on) {
    if (on == useRaceSkin_) return;
    useRaceSkin_ = on;
    // A view without a skin needs no rebuild, since skinClass reads the flag at the next attach.
    if (skin_) attachSkin();
    Q_EMIT useRaceSkinChanged();
    notice(USE_RACE_SKIN_CHANGED);
}

// A state asked for while changes are disabled is dropped, not remembered. One accepted without a
// skin is kept, and attachSkin applies it.
void AbstractSkinnableComponent::changeSkinState(const QString& state) {
    if (state == skinState_ || !enableSkinStateChange_) return;
    skinState_ = state;
    applySkinState();
    Q_EMIT skinStateChanged();
}

void AbstractSkinnableComponent::setSkinStateWaitsForScreen(bool on) {
    if (on == skinStateWaitsForScreen_) return;
    skinStateWaitsForScreen_ = on;
    disconnect(shownWatch_);
    if (on) shownWatch_ = connectGuarded(this, &QQuickItem::visibleChanged, this, [this] { applySkinState(); });
    // Switching the wait off applies at once a state that was held back while the view was hidden.
    applySkinState();
}

void AbstractSkinnableComponent::setSkinOnlyWhileShown(bool on) {
    if (on == skinOnlyWhileShown_) return;
    skinOnlyWhileShown_ = on;
    if (!complete_) return;
    if (on && hiddenByItself())
        detachSkin();
    else if (!on && !skin_)
        attachSkin();
}

bool AbstractSkinnableComponent::hiddenByItself() const {
    // isVisible is also false when an ancestor is hidden. Under a hidden parent this therefore
    // answers false and the skin stays; with a visible parent, or none, the view itself must be
    // what is hidden.
    return !isVisible() && (!parentItem() || parentItem()->isVisible());
}

void AbstractSkinnableComponent::applySkinState() {
    if (!skin_ || skin_->state() == skinState_) return;
    if (skinStateWaitsForScreen_ && !isVisible()) return;
    // An unknown state is the base look.
    skin_->setState(skinState_);
}

namespace {
// Parts a Loader or a Repeater made hang from the skin by their parent item only.
QQuickItem* partInItems(QQuickItem* item, const QString& name) {
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = partInItems(child, name)) return found;
    }
    return nullptr;
}
}  // namespace

// Looks at the skin itself, then its QObject children, then its visual children; null without a
// skin or a match.
QQuickItem* AbstractSkinnableComponent::part(const QString& name) const {
    if (!skin_) return nullptr;
    if (skin_->objectName() == name) return skin_;
    if (auto* found = skin_->findChild<QQuickItem*>(name)) return found;
    return partInItems(skin_, name);
}

void AbstractSkinnableComponent::postConstruct() {
    if (Injector* injector = Injector::current()) injectFrom(*injector);
}

void AbstractSkinnableComponent::injectFrom(Injector& injector) {
    eventDispatcher_ = injector.find<Bus>();
    profileModel_ = injector.find<IProfileModel>();
    configurationModel_ = injector.find<IConfigurationModel>();
    bingoStateModel_ = injector.find<IBingoStateModel>();
    lobbyModel_ = injector.find<ILobbyModel>();
    // Comes last, so that listeners to the notice find the bus and models already looked up.
    postConstructDispatch();
}

std::shared_ptr<GameRoomVO> AbstractSkinnableComponent::currentGameRoom() const {
    return lobbyModel_ ? lobbyModel_->currentGameRoom() : nullptr;
}

void AbstractSkinnableComponent::postConstructDispatch() { notice(POST_CONSTRUCT); }

void AbstractSkinnableComponent::dispatch(const EventPtr& event) {
    // Without a bus the event is silently dropped, and with it whatever track, alert or
    // dispatchStateChange sent.
    if (eventDispatcher_) eventDispatcher_->dispatch(event);
}

void AbstractSkinnableComponent::dispatchStateChange(const QString& state, std::any data) {
    dispatch(std::make_shared<BingoStateEvent>(state, std::move(data)));
}

void AbstractSkinnableComponent::track(const QString& eventName, const Json& payload) {
    if (TrackingEvents::enabled) dispatch(std::make_shared<TrackingEvent>(eventName, payload));
}

void AbstractSkinnableComponent::addFrameworkListener(const QString& type, Bus::Listener listener) {
    if (!eventDispatcher_) return;
    frameworkListeners_.emplace(type, eventDispatcher_->on(type, std::move(listener)));
}

void AbstractSkinnableComponent::removeFrameworkListener(const QString& type) { frameworkListeners_.erase(type); }

void AbstractSkinnableComponent::alert(const QString& text, const QString& details) {
    dispatch(std::make_shared<LogEvent>(LogEvent::SHOW_ALERT, text, LogCaller::of(*this), details));
}

void AbstractSkinnableComponent::dispatchViewEvent(const EventPtr& event) { bubbleViewEvent(this, event); }

void AbstractSkinnableComponent::bubbleViewEvent(QQuickItem* from, const EventPtr& event) {
    for (QQuickItem* item = from; item; item = item->parentItem()) {
        if (auto* source = dynamic_cast<ViewEventSource*>(item)) source->viewEvents().dispatch(event);
        // Tested after the first item has had its turn, so an event that doesn't bubble reaches
        // the starting item alone.
        if (!event->bubbles()) return;
    }
}

void AbstractSkinnableComponent::notice(const QString& type) { viewEvents_.dispatch(std::make_shared<Event>(type)); }

void AbstractSkinnableComponent::componentComplete() {
    guard(QStringLiteral("componentComplete"), [&] {
        QQuickItem::componentComplete();
        // Set before attachSkin, so a name changed by one of its hooks takes effect at once.
        complete_ = true;
        attachSkin();
        // itemChange ignores a window that arrives before completion, so the mediators hear of it
        // here.
        if (window()) announceToMediators(true);
    });
}

void AbstractSkinnableComponent::attachSkin() {
    if (skin_) detachSkin();
    if (skinOnlyWhileShown_ && hiddenByItself()) return;
    const QUrl url = skinClass();
    if (url.isEmpty()) return;
    skin_ = Skins::make(url, this);
    if (!skin_) return;
    skin_->setParentItem(this);
    skin_->setSize(size());
    // Size and state are set before anyone is told, so listeners meet a skin that is ready to use.
    applySkinState();
    Q_EMIT skinChanged();
    skinAttached();
    notice(SKIN_ATTACHED);
}

void AbstractSkinnableComponent::detachSkin() {
    if (!skin_) return;
    QQuickItem* gone = skin_;
    // Cleared before the signals, so handlers already see no skin. deleteLater lets code still
    // running inside the old skin finish.
    skin_ = nullptr;
    gone->setParentItem(nullptr);
    gone->deleteLater();
    Q_EMIT skinChanged();
    skinDetached();
    notice(SKIN_REMOVED);
}

void AbstractSkinnableComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (skin_) skin_->setSize(newGeometry.size());
    });
}

void AbstractSkinnableComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        if (!complete_) return;
        if (change == ItemVisibleHasChanged && skinOnlyWhileShown_) {
            if (value.boolValue) {
                // Made before whoever shows the view fills it.
                if (!skin_ && window()) attachSkin();
                return;
            }
            // Only once the hiding holds: the main views are all hidden before one of them shows again.
            QMetaObject::invokeMethod(this, guarded([this] {
                                          // Checked again on delivery, as the view may have been
                                          // shown meanwhile. Qt discards the queued call if the
                                          // view is destroyed first.
                                          if (skinOnlyWhileShown_ && hiddenByItself() && skin_) detachSkin();
                                      }),
                                      Qt::QueuedConnection);
            return;
        }
        if (change != ItemSceneChange) return;
        const bool added = value.window != nullptr;
        if (added) {
            // A skin dropped on leaving comes back fresh.
            if (!skin_) attachSkin();
            addedToStage();
        } else {
            // Dropped before removedFromStage, so with autoDetachSkin_ on, that hook finds no
            // skin.
            if (autoDetachSkin_) detachSkin();
            removedFromStage();
        }
        announceToMediators(added);
    });
}

void AbstractSkinnableComponent::announceToMediators(bool added) {
    Injector* injector = Injector::current();
    // mediated_ makes repeated announcements harmless: completion and a scene change may both
    // report the view, yet the map hears once. Without an injector or a map the flag stays as it
    // was, leaving a later announcement free to go through.
    if (!injector || !injector->hasMapping<MediatorMap>() || added == mediated_) return;
    mediated_ = added;
    auto map = injector->get<MediatorMap>();
    if (added)
        map->viewAdded(this);
    else
        map->viewRemoved(this);
}

}  // namespace caldmere
