#include "app/Main.h"

#include "assets/packages/PackageLoader.h"
#include "assets/sound/SoundSingleton.h"
#include "core/config/BuildConstants.h"
#include "core/contracts/ISoundPlayer.h"
#include "core/util/SymbolSingleton.h"
#include "features/cards/views/MockCardWindowComponent.h"
#include "features/lobby/views/NavigationComponent.h"
#include "features/profile/views/FriendsProfileComponent.h"
#include "features/profile/views/ProfileComponent.h"
#include "features/startup/assets/SwfAssetNames.h"
#include "features/startup/views/BingoPreloader.h"
#include "features/store/views/StoreComponent.h"
#include "platform/ErrorBarrier.h"
#include "ui/FirstFrame.h"
#include "ui/MainViewManager.h"
#include "ui/Stage.h"
#include "ui/labels/Labels.h"

#include <QQuickWindow>

namespace caldmere {

using startup::BingoPreloader;
using startup::SwfAssetNames;

QSizeF Main::designSize(FormFactor formFactor) {
    return formFactor == FormFactor::Phone ? QSizeF(800, 480) : QSizeF(860, 700);
}

double Main::scaleFactor(const QSizeF& screen, FormFactor formFactor) {
    const QSizeF design = designSize(formFactor);
    double factor = screen.height() / design.height();
    if (screen.width() / design.width() < factor) factor = screen.width() / design.width();
    return factor;
}

Main::Main(Stage* stage, FormFactor formFactor, std::shared_ptr<Clock> clock, std::shared_ptr<Http> http,
           QQmlEngine* engine)
    : stage_(stage), formFactor_(formFactor), clock_(std::move(clock)), http_(std::move(http)), engine_(engine) {}

Main::~Main() {
    // The startup sequence can outlive this object (a start of the application again in the same
    // process): its progress must not reach a loading screen that is gone.
    if (startupSequenceModel_) startupSequenceModel_->setProgressCallback({});
    // Shown or not: the screens it stands on let go of it without deleting it.
    delete preloader_.data();
}

BingoPreloader* Main::preloader() const { return preloader_; }

Stage* Main::stage() const { return stage_; }

QQuickItem* Main::navigationBar() const { return navigationBar_; }

QQuickItem* Main::storeComponent() const { return storeComponent_; }

QQuickItem* Main::profileComponent() const { return profileComponent_; }

void Main::onPreinitialize() {
    addStartupProgressIndicator();
    // Skins are the "*Skin.qml" files of the resources, indexed when the engine is made.
    BLabel::setShadowColor(BLabel::blueShadowColor);
}

void Main::onCreationComplete() {
    log(QStringLiteral("Main::creationCompleteHandler()"));
    // The first frame shows only the loading screen, which covers the screens whole: the bar, the
    // store and the profiles join them once that frame is out, or once the login screen has shown
    // whole when one is on its way (or when the loading screen leaves, if neither came first), so
    // the player sees the loader and the login screen sooner.
    afterFirstFrame(this, [](Main* main) { main->placeScreens(); });
}

void Main::placeScreens() {
    placeNavigationBar();
    placeStore();
    placeProfile();
    placeFriendsProfile();
    placeDeveloperCardPanel();
}

void Main::placeStore() {
    QQuickItem* screens = stage_ ? stage_->screens() : nullptr;
    if (!screens || storeComponent_) return;
    auto* store = makeComponent<StoreComponent>(screens, QStringLiteral("StoreSkin"));
    store->setObjectName(MainViewManager::STORE);
    // Over the lobby, the rooms and the navigation bar's lower row; the bar's strip stays in sight.
    store->setZ(20);
    const bool phone = formFactor_ == FormFactor::Phone;
    const QPointF corner = phone ? QPointF(62, 46) : QPointF(0, 62);
    const auto fit = [store, screens, corner] {
        store->setPosition(corner);
        store->setSize(QSizeF(screens->width() - corner.x(), screens->height() - corner.y()));
    };
    fit();
    connectGuarded(screens, &QQuickItem::widthChanged, store, fit);
    connectGuarded(screens, &QQuickItem::heightChanged, store, fit);
    storeComponent_ = store;
}

void Main::placeProfile() {
    QQuickItem* screens = stage_ ? stage_->screens() : nullptr;
    if (!screens || profileComponent_) return;
    auto* profile = makeComponent<ProfileComponent>(screens, QStringLiteral("ProfileSkin"));
    profile->setObjectName(MainViewManager::PROFILE);
    // With the store, over the lobby and the rooms.
    profile->setZ(20);
    if (formFactor_ == FormFactor::Phone) {
        profile->setPosition(QPointF(90, 68));
        profile->setTransformOrigin(QQuickItem::TopLeft);
        profile->setScale(0.82);
    } else {
        const auto centre = [profile, screens] {
            profile->setPosition(QPointF((screens->width() - ProfileComponent::WIDTH) / 2, 70));
        };
        centre();
        connectGuarded(screens, &QQuickItem::widthChanged, profile, centre);
    }
    profileComponent_ = profile;
}

void Main::placeFriendsProfile() {
    QQuickItem* screens = stage_ ? stage_->screens() : nullptr;
    if (!screens || friendsProfileComponent_) return;
    const bool phone = formFactor_ == FormFactor::Phone;
    auto* profile = makeComponent<FriendsProfileComponent>(
        screens, phone ? QStringLiteral("FriendsPhoneProfileSkin") : QStringLiteral("FriendsProfileSkin"));
    profile->setObjectName(MainViewManager::FRIENDS_PROFILE);
    // Where the player's profile stands.
    profile->setZ(20);
    if (phone) {
        profile->setPosition(QPointF(90, 68));
        profile->setTransformOrigin(QQuickItem::TopLeft);
        profile->setScale(0.82);
    } else {
        const auto centre = [profile, screens] {
            profile->setPosition(QPointF((screens->width() - FriendsProfileComponent::WIDTH) / 2, 70));
        };
        centre();
        connectGuarded(screens, &QQuickItem::widthChanged, profile, centre);
    }
    friendsProfileComponent_ = profile;
}

void Main::placeDeveloperCardPanel() {
    QQuickItem* overlay = stage_ ? stage_->overlay() : nullptr;
    if (!overlay || developerCardPanel_ || !BuildConstants::current().developerCardPanel) return;
    auto* panel = makeComponent<MockCardWindowComponent>(overlay, QStringLiteral("MockCardWindowSkin"));
    panel->setObjectName(QStringLiteral("mockCardWindow"));
    panel->setSize(panel->skin() ? QSizeF(panel->skin()->implicitWidth(), panel->skin()->implicitHeight()) : QSizeF());
    panel->setPosition(QPointF(0, 60));
    developerCardPanel_ = panel;
}

void Main::placeNavigationBar() {
    QQuickItem* screens = stage_ ? stage_->screens() : nullptr;
    if (!screens || navigationBar_) return;
    auto* bar = makeComponent<NavigationComponent>(screens, QStringLiteral("NavigationSkin"));
    bar->setObjectName(QStringLiteral("navigationBar"));
    // Above the lobby and the rooms, below the loading screen.
    bar->setZ(10);
    const auto fit = [bar, screens] {
        bar->setSize(QSizeF(screens->width(), bar->skin() ? bar->skin()->implicitHeight() : 0));
    };
    fit();
    connectGuarded(screens, &QQuickItem::widthChanged, bar, fit);
    navigationBar_ = bar;
}

void Main::adjustLayoutForDPIScaling() {
    if (!window()) {
        Q_EMIT dpiResize();
        return;
    }
    const double density = window()->devicePixelRatio();
    dpiScaling = density;
    const QSizeF screen = window()->size();
    scaleAdjust_ = scaleFactor(screen, formFactor_);
    fullScalingAdjustment = scaleAdjust_ * density;
    setDpiAdjustedSize(screen.width() * density / fullScalingAdjustment,
                       screen.height() * density / fullScalingAdjustment);
}

void Main::addStartupProgressIndicator() {
    if (!stage_ || (preloader_ && preloader_->parentItem())) return;
    if (!preloader_) preloader_ = makeComponent<BingoPreloader>(nullptr, QStringLiteral("BingoPreloaderSkin"));
    // Above every screen, below the popups: the no-network alert and the dialogs show over it.
    QQuickItem* layer = stage_->screens() ? stage_->screens() : stage_.data();
    preloader_->setParentItem(layer);
    preloader_->setZ(1000);
    preloader_->setSize(layer->size());
    connectGuarded(layer, &QQuickItem::widthChanged, preloader_, [this, layer] {
        if (preloader_) preloader_->setSize(layer->size());
    });
    connectGuarded(layer, &QQuickItem::heightChanged, preloader_, [this, layer] {
        if (preloader_) preloader_->setSize(layer->size());
    });
    loadingScreen = this;
    if (startupSequenceModel_) preloader_->setExplicitProgressApp(startupSequenceModel_->progress());
}

void Main::setExplicitProgressApp(int percent) {
    if (preloader_) preloader_->setExplicitProgressApp(quint32(std::max(0, percent)));
}

void Main::removeStartupProgressIndicator() {
    // Whatever the screens beneath were waiting for, they show now.
    LoginScreenFirst::release();
    placeScreens();
    if (!preloader_ || !preloader_->parentItem()) return;
    QObject::disconnect(preloader_->parentItem(), nullptr, preloader_, nullptr);
    preloader_->setParentItem(nullptr);
    loadingScreen = nullptr;
}

void Main::restartAtFBLogin() {
    SoundSingleton::instance().musicPlayer->stopAll();
    addStartupProgressIndicator();
    if (startupManager_) startupManager_->beginExplicitLogin();
    // The background time-out hides the screens, where the application's views live.
    if (stage_ && stage_->screens()) stage_->screens()->setVisible(true);
    if (window()) window()->setVisible(true);
}

void Main::postConstruct() {
    Injector& injector = Injector::require();
    startupManager_ = injector.get<IStartupManager>();
    startupSequenceModel_ = injector.get<IStartupSequenceModel>();
    swfAssetsImpl = injector.get<ISwfAssets>();
    AbstractMain::postConstruct();
}

void Main::initializeAssets() {
    AbstractMain::initializeAssets();
    const AssetSources sources{clock_, http_, nullptr, engine_};
    auto newLoader = [&] { return std::make_shared<PackageLoader>(sources); };
    uiLoader = newLoader();
    artLoader = newLoader();
    fxLoader = newLoader();
    effectsLoader = newLoader();
    musicLoader = newLoader();
    voiceLoader = newLoader();
    const auto context = swfAssetsImpl->getLoaderContext();
    auto& holder = SymbolSingleton::instance();
    auto& model = *startupSequenceModel_;
    auto visual = [&](const QString& name, std::shared_ptr<PackageLoader> loader, SymbolLibraryPtr library,
                      bool atOnce) {
        model.addVisualAssetLoadItem(loader, context, library, swfAssetsImpl->getAssetEmbed(name), atOnce,
                                     swfAssetsImpl->getAssetUrl(name));
    };
    visual(SwfAssetNames::MOBILE_ASSETS, newLoader(), std::make_shared<SymbolLibrary>(SwfAssetNames::MOBILE_ASSETS),
           true);
    visual(SwfAssetNames::UI_ASSETS, uiLoader, holder.lib(), true);
    visual(SwfAssetNames::TEMP_ASSETS, newLoader(), holder.temp(), false);
    visual(SwfAssetNames::CITY_SELECTOR, newLoader(), std::make_shared<SymbolLibrary>(QString()), false);
    visual(SwfAssetNames::SPECIALITY_CITY_SELECTOR, newLoader(), std::make_shared<SymbolLibrary>(QString()), false);
    model.addAudioAssetLoadItem(effectsLoader, context, SoundSingleton::instance().effectPlayer,
                                swfAssetsImpl->getAssetEmbed(SwfAssetNames::SOUND_ASSETS), false,
                                swfAssetsImpl->getAssetUrl(SwfAssetNames::SOUND_ASSETS));
    if (swfAssetsImpl->getAssetEmbed(SwfAssetNames::POPUP_BOOST) ||
        (swfAssetsImpl->canCheckLoadedAssets() && swfAssetsImpl->loadableAssetExists(SwfAssetNames::POPUP_BOOST)))
        visual(SwfAssetNames::POPUP_BOOST, newLoader(), std::make_shared<SymbolLibrary>(QString()), false);
    visual(SwfAssetNames::ART_ASSETS, artLoader, holder.art(), false);
    visual(SwfAssetNames::ANIMATION_ASSETS, fxLoader, holder.fx(), false);
    model.setProgressCallback([this](quint32 progress) { onStartupProgress(int(progress)); });
    // What the login has moved before the application object was ready.
    onStartupProgress(int(model.progress()));
    model.forceImmediateAssetLoads();
}

}  // namespace caldmere
