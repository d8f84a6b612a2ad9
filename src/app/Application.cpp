#include "app/Application.h"

#include "app/Main.h"
#include "app/MobileMainMediator.h"
#include "app/config/BootstrapConfig.h"
#include "app/config/CommandConfig.h"
#include "app/config/LocaleConfig.h"
#include "app/config/MediatorConfig.h"
#include "app/config/ModelConfig.h"
#include "app/config/PostConfig.h"
#include "app/config/ServiceConfig.h"
#include "app/config/SingletonConfig.h"
#include "app/config/StateConfig.h"
#include "assets/LSObject.h"
#include "assets/LocaleManager.h"
#include "assets/PlatformInfo.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/IPreloaderOverlays.h"
#include "core/events/BingoStateEvent.h"
#include "core/events/StartupEvent.h"
#include "core/util/SymbolRegistry.h"
#include "features/startup/Wiring.h"
#include "features/startup/commands/BootstrapConfigurationCommand.h"
#include "features/startup/views/BingoPreloader.h"
#include "platform/ClockAnimationDriver.h"
#include "platform/ErrorBarrier.h"
#include "platform/RuntimeMemory.h"
#include "platform/extensions/AdvertNetwork.h"
#include "platform/extensions/AndroidUtility.h"
#include "platform/extensions/AttributionExtension.h"
#include "platform/extensions/Notifications.h"
#include "platform/extensions/ParentalConsent.h"
#include "platform/extensions/ProtectedStorage.h"
#include "platform/extensions/Tracking.h"
#include "ui/FirstFrame.h"
#include "ui/MainViewManager.h"
#include "ui/PictureItem.h"
#include "ui/Skins.h"
#include "ui/Stage.h"
#include "ui/buttons/UIButton.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace caldmere {

Application::Application(Platform platform) : platform_(std::move(platform)) {
    if (!platform_.deviceId)
        platform_.deviceId = std::make_shared<DesktopDeviceId>(platform_.clock, platform_.storage, platform_.random);
    if (!platform_.facebook) {
        const Settings& settings = platform_.settings;
        platform_.facebook = std::make_shared<DesktopFacebook>(
            platform_.http, platform_.clock, QUrl(settings.text(QStringLiteral("facebookLoginUrl"))),
            QUrl(settings.text(QStringLiteral("facebookGraphUrl"))), settings.text(QStringLiteral("facebookUserId")),
            settings.text(QStringLiteral("facebookUserName")));
    }
    if (!platform_.billing)
        platform_.billing = std::make_shared<DesktopBilling>(
            platform_.clock, platform_.storage, platform_.settings.text(QStringLiteral("billingTestSigningKey")),
            QStringLiteral("com.caldmere.bingo"));
    if (!platform_.wakeLock) platform_.wakeLock = std::make_shared<DesktopWakeLock>();
    animationDriver_ = std::make_unique<ClockAnimationDriver>(platform_.clock);
    animationDriver_->install();
    context_ = std::make_unique<Context>();
    Injector::setDefault(&context_->injector());
    auto& injector = context_->injector();
    injector.mapValue<Clock>(platform_.clock);
    injector.mapValue<Random>(platform_.random);
    injector.mapValue<Http>(platform_.http);
    injector.mapValue<Audio>(platform_.audio);
    injector.mapValue<Storage>(platform_.storage);
    injector.mapValue<Lifecycle>(platform_.lifecycle);
    injector.mapValue<DeviceId>(platform_.deviceId);
    injector.mapValue<Facebook>(platform_.facebook);
    injector.mapValue<WakeLock>(platform_.wakeLock);
    injector.mapValue<Billing>(platform_.billing);
    injector.mapValue<DeviceFacts>(std::make_shared<DeviceFacts>(platform_.device));
    injector.mapValue<Settings>(std::make_shared<Settings>(platform_.settings));
    injector.mapValue<AttributionExtension>(std::make_shared<DesktopAttributionExtension>(platform_.clock));
    injector.mapValue<ParentalConsent>(std::make_shared<DesktopParentalConsent>(platform_.clock));
    injector.mapValue<AndroidUtility>(std::make_shared<DesktopAndroidUtility>());
    injector.mapValue<ProtectedStorage>(std::make_shared<DesktopProtectedStorage>());
    // The advert networks, notifications, push, the rating prompt and analytics: stand-ins that
    // keep what they are asked.
    injector.mapValue<AdvertExtensions>(
        std::make_shared<AdvertExtensions>(DesktopAdvertNetwork::makeAll(platform_.clock)));
    injector.mapValue<LocalNotifications>(std::make_shared<DesktopLocalNotifications>());
    injector.mapValue<PushNotifications>(std::make_shared<DesktopPushNotifications>(platform_.clock));
    injector.mapValue<RatingPrompt>(std::make_shared<DesktopRatingPrompt>());
    injector.mapValue<Analytics>(std::make_shared<DesktopAnalytics>());
    // The one registry of symbol libraries, where every symbol viewer asks for its symbols.
    injector.mapValue<SymbolRegistry>(std::make_shared<SymbolRegistryImpl>());
    PlatformInfo::install(platform_.device);
    LSObject::install(platform_.storage);
    SoundSingleton::useOutput({platform_.audio, platform_.http});
    // The views' clicks and the persistent views' opening play on the effects channel.
    UIButton::playEffect = [](const QString& sound) { SoundSingleton::instance().effectPlayer->play(sound); };
    MainViewManager::setOpenSound([] { SoundSingleton::instance().effectPlayer->play(SoundConst::OPEN_POPUP); });
    declareConfigurations();
}

void Application::declareConfigurations() {
    // Each is made with its injections filled, so each follows those that map what it injects:
    // the services make the profile model, the state table the room-state model and its machine.
    // The post-boot configuration closes the list once the start-up names its boot command.
    context_->configure<BootstrapConfig>()
        .configure<LocaleConfig>()
        .configure<ModelConfig>()
        .configure<ServiceConfig>()
        .configure<SingletonConfig>()
        .configure<CommandConfig>()
        .configure<MediatorConfig>()
        .configure<StateConfig>()
        .configure<PostConfig>();
    PostConfig::setBootCommand<startup::BootstrapConfigurationCommand>();
}

Application::~Application() {
    LoginScreenFirst::forget();
    screenChanges_.clear();
    loginScreenAsked_ = Subscription();
    giveBack_ = Timer();
    // Views go before the context whose mediators and models they reference.
    main_.reset();
    window_.reset();
    Skins::detach(engine_.get());
    engine_.reset();
    context_.reset();
    LSObject::install(nullptr);
    UIButton::playEffect = nullptr;
    MainViewManager::setOpenSound(nullptr);
    SoundSingleton::useOutput({});
    animationDriver_->uninstall();
}

void Application::start() {
    // The mediator configuration finds the second login view by its name in the class registry.
    startup::addClasses();
    // The first login screen asked for shows before the screens beneath the loading screen are
    // made (it is asked for as the first frame comes out, once the server answers).
    loginScreenAsked_ = context_->bus().on(StartupEvent::REQUEST_LOGIN_INTERFACE, [this](const EventPtr&) {
        if (!std::exchange(loginScreenHeld_, true)) LoginScreenFirst::hold();
    });
    context_->start();

    engine_ = std::make_unique<QQmlEngine>();
    Skins::initialize(engine_.get(), platform_.device.formFactor);
    LocaleManager::attachEngine(engine_.get());
    window_ = std::make_unique<QQuickWindow>();
    window_->setTitle(QStringLiteral("Caldmere Bingo"));
    window_->setColor(QColor(0x00, 0x19, 0x4C));
    const QSize design = platform_.device.designSize();
    window_->resize(design);
    window_->setMinimumSize(design / 2);
    platform_.lifecycle->watch(window_.get());

    stage_ = makeComponent<Stage>(window_->contentItem(), QStringLiteral("StageSkin"));
    connectGuarded(window_.get(), &QWindow::widthChanged, [this] { layout(); });
    connectGuarded(window_.get(), &QWindow::heightChanged, [this] { layout(); });
    // The application object: the loading screen over the stage until start-up is complete.
    main_ = std::make_unique<Main>(stage_, platform_.device.formFactor, platform_.clock, platform_.http, engine_.get());
    main_->setWindow(window_.get());
    main_->preinitialize();
    // Logout returns through the application object; the login screens show on the loading
    // screen's overlays.
    auto& injector = context_->injector();
    injector.mapValue<IMainApplication>(std::shared_ptr<IMainApplication>(main_.get(), [](IMainApplication*) {}));
    if (main_->preloader())
        injector.mapValue<IPreloaderOverlays>(
            std::shared_ptr<IPreloaderOverlays>(main_->preloader(), [](IPreloaderOverlays*) {}));
    layout();
    main_->initialize();
    main_->creationComplete();
    context_->mediatorMap().mediate<MobileMainMediator>(main_.get());
    context_->mediatorMap().mediateTree(window_->contentItem());
    giveBackAfterScreenChanges();
    window_->show();
}

void Application::giveBackAfterScreenChanges() {
    // The screen left frees its items and pictures over the next frames (deferred deletes, textures
    // let go after a few frames idle); once they are gone, the pictures no item shows any more are
    // dropped and the free pages go back to the system. The program's code stays: a round reads most
    // of it again, and each page brought back from the file is paid for in the round's frames. A
    // round's end does the same for what the round made (its popups, the store visited between
    // rounds), for a player who stays in the room round after round.
    for (const QString& type :
         {BingoStateEvent::ENTERED_LOBBY, BingoStateEvent::ENTERED_ROOM, BingoStateEvent::ENTERED_CLASSIC_SLOTS,
          BingoStateEvent::ROUND_ENDING_WITH_CARDS, BingoStateEvent::ROUND_ENDING_WITHOUT_CARDS})
        screenChanges_.push_back(context_->bus().on(type, [this](const EventPtr&) {
            giveBack_ = platform_.clock->after(GIVE_BACK_DELAY_MS, [] {
                PictureItem::dropUnusedPictures();
                RuntimeMemory::giveBackFreePages();
            });
        }));
}

void Application::layout() {
    stage_->fit(window_->size(), platform_.device.designSize());
    if (main_) main_->resize();
}

}  // namespace caldmere
