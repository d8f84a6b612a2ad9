#pragma once
// The base of every view: a C++ item that holds the rules and state, dressed by a QML skin that
// holds layout, states and bindings. The skin is looked up by name, race look and form factor,
// exactly as composed ("Phone", then "Race", then the name) and with no second try; its named
// parts (objectName) are found by part(). A view is written in a few lines:
//
//     class ChatPanel : public AbstractSkinnableComponent {
//         Q_OBJECT
//     public:
//         explicit ChatPanel(QQuickItem* parent = nullptr) : AbstractSkinnableComponent(parent) {
//             setSkinName(QStringLiteral("ChatSkin"));
//             hasPhoneSkin = true;  // "PhoneChatSkin" on phones
//         }
//     protected:
//         void skinAttached() override { send_ = part<UIButton>(QStringLiteral("send")); }
//     };
//
// Notices about the skin and the injection go out as view events on the view itself (they do not
// bubble); the bus, the models and the logging short-hands come from the context once a mediator
// or a command injects the view, and until then the bus operations do nothing.

#include "core/commands/AbstractMediator.h"
#include "core/util/Actor.h"
#include "framework/Mediator.h"

#include <QQuickItem>
#include <QUrl>
#include <any>
#include <vector>

namespace caldmere {

class IProfileModel;
class IConfigurationModel;
class IBingoStateModel;
class ILobbyModel;
class GameRoomVO;
class Injector;

class AbstractSkinnableComponent : public QQuickItem, public ViewEventSource, public ContextStateView, public Loggable {
    Q_OBJECT
    Q_PROPERTY(QString skinName READ skinName WRITE setSkinName NOTIFY skinNameChanged)
    Q_PROPERTY(QString skinState READ currentSkinState WRITE changeSkinState NOTIFY skinStateChanged)
    Q_PROPERTY(QQuickItem* skin READ skin NOTIFY skinChanged)
    Q_PROPERTY(bool useRaceSkin READ useRaceSkin WRITE setUseRaceSkin NOTIFY useRaceSkinChanged)
    Q_PROPERTY(bool autoDetachSkin READ autoDetachSkin WRITE setAutoDetachSkin)
    Q_PROPERTY(bool enableSkinStateChange READ enableSkinStateChange WRITE setEnableSkinStateChange)
    Q_PROPERTY(bool isPhone READ isPhone CONSTANT)
    Q_PROPERTY(QString componentLayout READ componentLayout CONSTANT)
public:
    static inline const QString SKIN_ATTACHED = QStringLiteral("skinAttached");
    static inline const QString SKIN_REMOVED = QStringLiteral("skinRemoved");
    static inline const QString POST_CONSTRUCT = QStringLiteral("postConstruct");
    static inline const QString USE_RACE_SKIN_CHANGED = QStringLiteral("useRaceSkinChanged");

    explicit AbstractSkinnableComponent(QQuickItem* parent = nullptr);
    ~AbstractSkinnableComponent() override;

    // The registry name of the skin without prefixes; empty means no skin.
    virtual QString skinName() const { return skinName_; }
    void setSkinName(const QString& name);
    // The skin file the lookup gives, or an empty address for none. Views that choose their skin
    // themselves override this and read Skins::find() by their own names.
    virtual QUrl skinClass() const;

    // Every view alive, on the stage or not, for whoever looks into what the client keeps.
    static std::vector<AbstractSkinnableComponent*> liveViews();

    // "PHONE" or "TABLET" on the device, "web" elsewhere; fixed for the run.
    static QString componentLayout();
    static bool isPhone() { return componentLayout() == QStringLiteral("PHONE"); }

    bool useRaceSkin() const { return useRaceSkin_; }
    void setUseRaceSkin(bool on);
    bool autoDetachSkin() const { return autoDetachSkin_; }
    void setAutoDetachSkin(bool on) { autoDetachSkin_ = on; }
    bool enableSkinStateChange() const { return enableSkinStateChange_; }
    void setEnableSkinStateChange(bool on) { enableSkinStateChange_ = on; }
    // The skin takes a new state only while it is on the screen, and the latest one as it comes
    // back. A state that hides a part remembers, for its leaving, what the part showed as it came;
    // entered off the screen, that is "hidden", and the part would stay hidden for good.
    void setSkinStateWaitsForScreen(bool on);
    // The skin is made only while the view shows and goes once the view is hidden by its own flag:
    // a view held for the run but seldom shown keeps none of its items meanwhile. A hidden screen
    // around it leaves the skin alone. Whatever the skin shows must then come back from the view's
    // own state in skinAttached().
    void setSkinOnlyWhileShown(bool on);
    bool skinOnlyWhileShown() const { return skinOnlyWhileShown_; }

    const QString& currentSkinState() const { return skinState_; }
    // Ignored when the state is the current one or state changes are switched off.
    Q_INVOKABLE void changeSkinState(const QString& state);

    QQuickItem* skin() const { return skin_; }
    // A named part of the skin, or null.
    QQuickItem* part(const QString& name) const;
    template <class T>
    T* part(const QString& name) const {
        return qobject_cast<T*>(part(name));
    }

    // Takes the bus and the models from the injector, then runs postConstructDispatch(). The
    // mediator of the view calls it with the context's injector current.
    Q_INVOKABLE void postConstruct();
    void injectFrom(Injector& injector);

    // The collaborators; null until injected.
    const std::shared_ptr<Bus>& eventDispatcher() const { return eventDispatcher_; }
    const std::shared_ptr<IProfileModel>& profileModel() const { return profileModel_; }
    const std::shared_ptr<IConfigurationModel>& configurationModel() const { return configurationModel_; }
    const std::shared_ptr<IBingoStateModel>& bingoStateModel() const { return bingoStateModel_; }
    const std::shared_ptr<ILobbyModel>& lobbyModel() const { return lobbyModel_; }
    // The lobby model's current room; none before the injection.
    std::shared_ptr<GameRoomVO> currentGameRoom() const;

    // Bus short-hands: each does nothing while no bus is injected.
    void dispatch(const EventPtr& event);
    void dispatchFrameworkEvent(const EventPtr& event) { dispatch(event); }
    // Asks the room-state machine for a state.
    void dispatchStateChange(const QString& state, std::any data = {});
    // Sends an analytics event when tracking is on.
    void track(const QString& eventName, const Json& payload = nullptr);
    // A bus listener held by the view and dropped with it; remove drops those of the type.
    void addFrameworkListener(const QString& type, Bus::Listener listener);
    void removeFrameworkListener(const QString& type);
    void alert(const QString& text, const QString& details);
    // The hook a mediator that watches bus types for its view calls.
    void onContextStateChange(const EventPtr&) override {}

    Bus& viewEvents() override { return viewEvents_; }
    // Dispatches on this view, then on each view above it while the event bubbles.
    void dispatchViewEvent(const EventPtr& event);
    // Same from any item: every view event source from `from` upwards hears a bubbling event.
    static void bubbleViewEvent(QQuickItem* from, const EventPtr& event);

Q_SIGNALS:
    void skinNameChanged();
    void skinStateChanged();
    void skinChanged();
    void useRaceSkinChanged();

protected:
    // Runs once the skin is made: find parts and wire them here.
    virtual void skinAttached() {}
    // Runs after the skin went.
    virtual void skinDetached() {}
    // Runs once the collaborators are in; the base dispatches "postConstruct".
    virtual void postConstructDispatch();
    // Runs when the player chose another language, after the skins' own texts changed: a view
    // that keeps texts of the bundles in C++ reads them again here.
    virtual void languageChanged() {}
    // Runs when the view joins or leaves the window, after the skin steps.
    virtual void addedToStage() {}
    virtual void removedFromStage() {}
    bool onStage() const { return window() != nullptr; }
    // Hidden by its own flag, not only by a hidden screen around it.
    bool hiddenByItself() const;

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    Bus* remoteLogBus() const override { return eventDispatcher_.get(); }

    // The skin name has a phone variant; set in the constructor.
    bool hasPhoneSkin = false;

    // Makes the skin of the looked-up class in place of the current one.
    void attachSkin();
    void detachSkin();

private:
    void notice(const QString& type);
    void announceToMediators(bool added);
    void applySkinState();

    QString skinName_;
    QString skinState_;
    QPointer<QQuickItem> skin_;
    Bus viewEvents_;
    bool complete_ = false;
    bool mediated_ = false;
    bool useRaceSkin_ = false;
    bool autoDetachSkin_ = true;
    bool enableSkinStateChange_ = true;
    bool skinStateWaitsForScreen_ = false;
    bool skinOnlyWhileShown_ = false;
    QMetaObject::Connection shownWatch_;

    std::shared_ptr<Bus> eventDispatcher_;
    std::shared_ptr<IProfileModel> profileModel_;
    std::shared_ptr<IConfigurationModel> configurationModel_;
    std::shared_ptr<IBingoStateModel> bingoStateModel_;
    std::shared_ptr<ILobbyModel> lobbyModel_;
    std::multimap<QString, Subscription> frameworkListeners_;
};

}  // namespace caldmere
