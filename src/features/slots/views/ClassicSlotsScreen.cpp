/*
 * Runs a three-reel slot machine drawn with Qt Quick, from preparing a machine to the end of each
 * spin. The model and the first scene entry may come in either order; once both are there,
 * prepareView clears the old machine and waits for the pictures, and buildReels makes the strips
 * and reels and shows the screen. A spin then goes through doSpin, processSpinResult and land, and
 * closes in spinEnded, which tells the host's bus. Late callbacks are held off in two ways:
 * cancelTimers empties timers_, and build_ numbers each preparation, so that pictures arriving for
 * an earlier one are dropped.
 */
#include "features/slots/views/ClassicSlotsScreen.h"

#include "assets/FormFactorInfo.h"
#include "assets/ResourceManager.h"
#include "assets/sound/SoundConst.h"
#include "assets/sound/SoundSingleton.h"
#include "core/contracts/ITournamentModel.h"
#include "core/records/SlotMachineDTO.h"
#include "features/slots/models/ClassicSlotsConstants.h"
#include "features/slots/views/BigWinAnimation.h"
#include "features/slots/views/ClassicSlotsAssets.h"
#include "features/slots/views/ClassicSlotsButtons.h"
#include "features/slots/views/GpuBetSelector.h"
#include "features/slots/views/GpuValueDisplay.h"
#include "features/slots/views/PayLines.h"
#include "features/slots/views/SlotsAssetLoader.h"
#include "features/slots/views/TournamentStatusDisplay.h"
#include "features/slots/views/WinAnimation.h"
#include "platform/ErrorBarrier.h"
#include "platform/Random.h"
#include "ui/gpu/kit/GpuClock.h"
#include "ui/gpu/kit/GpuImages.h"
#include "ui/gpu/kit/GpuText.h"
#include "ui/gpu/reels/ReelEngine.h"

#include <cmath>

namespace caldmere {

namespace {

// The top of the controls' row on the cabinet's deck.
constexpr double CONTROL_ROW_Y = 560;
// Added to the centred height of the reels inside their mask, in the mask's own units, so the
// mask's scale applies to it too.
constexpr double REEL_OFFSET_Y = 19;

QString caption(const char* key) {
    return ResourceManager::getInstance().getString(QStringLiteral("slots"), QString::fromLatin1(key));
}

// The name over a box of the deck, down the box's left side, clear of the figures at its right, and
// as large as the captions of the buttons beside it. On the phone, where the whole machine is drawn
// smaller, it is larger still.
GpuText* boxCaption(QQuickItem* box, bool phone) {
    auto* text = phone ? new GpuText(104, 34, {}, ClassicSlotsAssets::DEFAULT_FONT_NAME, 20, QColor(0xFFC629), box)
                       : new GpuText(150, 34, {}, ClassicSlotsAssets::DEFAULT_FONT_NAME, 17, QColor(0xFFC629), box);
    text->setOutline(QColor(0x00194C), 3);
    // Captions come from the language bundles and differ in length; shrinking keeps a long one
    // within the 104 or 150 units given above instead of running into the figures.
    text->setShrinkToFit(true);
    text->setVAlign(Qt::AlignVCenter);
    text->setPosition(phone ? QPointF(6, 3) : QPointF(8, 3));
    return text;
}

// Gives the names of a symbol's effects in their order, skipping null entries. A null symbol, or
// one without effects, gives an empty list, so callers may pass an empty cell of the grid.
QVariantList effectsOf(const std::shared_ptr<SlotSymbolDTO>& symbol) {
    QVariantList list;
    if (symbol && symbol->effects)
        for (const auto& effect : *symbol->effects)
            if (effect) list << QVariant::fromValue(effect->name);
    return list;
}

}  // namespace

// Strips.

ClassicSlotsScreen::Strip ClassicSlotsScreen::makeStrip(const SlotReelDTO& reel,
                                                        const std::function<GpuTexture(const QString&)>& texture,
                                                        const GpuTexture& blank, Random& random) {
    // The strip alternates: blanks at even places, symbols at the odd ones, 1 + 2 * 21 = 43 in
    // all. Because places are added in pairs after the first blank, STRIP_LENGTH must stay odd, or
    // the loop below would overshoot it by one. The textures and names share one index, and the
    // reels are landed by that index.
    Strip strip;
    strip.textures << blank;
    strip.names << SlotSymbolDTO::BLANK_NAME;
    strip.map.insert(SlotSymbolDTO::BLANK_NAME, 0);
    std::vector<std::shared_ptr<SlotSymbolDTO>> list;
    if (reel.symbols)
        for (const auto& symbol : *reel.symbols)
            if (symbol && !symbol->isBlank()) list.push_back(symbol);
    // A reel without usable symbols still gets a full strip of blanks, so each position from 0 to
    // 42 stays valid for the rotation's cycle.
    if (list.empty()) {
        while (strip.textures.size() < STRIP_LENGTH) {
            strip.textures << blank;
            strip.names << SlotSymbolDTO::BLANK_NAME;
        }
        return strip;
    }
    // Symbols are drawn from the pool without putting them back, and the pool is filled again only
    // when empty, which spreads them evenly. Eight entries fill the 21 places with two whole
    // shuffles and five of a third, so each comes two or three times.
    std::vector<std::shared_ptr<SlotSymbolDTO>> pool;
    while (strip.textures.size() < STRIP_LENGTH) {
        if (pool.empty()) pool = list;
        // With eight left and a draw of 0.6, floor(4.8) picks index 4. The min keeps the index
        // inside the pool even for a draw of exactly 1.
        const auto i = std::min(pool.size() - 1, std::size_t(std::floor(random.next() * double(pool.size()))));
        const auto symbol = pool[i];
        pool.erase(pool.begin() + qsizetype(i));
        // Read before the append below, the size is the place this symbol is about to take. Only
        // the first place of a name is recorded.
        if (!strip.map.contains(symbol->name)) strip.map.insert(symbol->name, int(strip.textures.size()));
        strip.textures << texture(symbol->name) << blank;
        strip.names << symbol->name << SlotSymbolDTO::BLANK_NAME;
    }
    // A name of the list that missed the strip takes the place of one that stands twice, the last
    // such place first, so that whatever the server lands is on the reel.
    for (const auto& symbol : list) {
        if (strip.map.contains(symbol->name)) continue;
        // Starts at 41, the last symbol place, and goes down in twos, so the blanks between the
        // symbols are never overwritten. If no name stands twice, the loop runs out and the strip
        // stays as it is.
        for (int p = STRIP_LENGTH - 2; p >= 1; p -= 2) {
            const QString& there = strip.names[p];
            if (strip.names.count(there) < 2) continue;
            strip.names[p] = symbol->name;
            strip.textures[p] = texture(symbol->name);
            if (strip.map.value(there) == p) strip.map.insert(there, int(strip.names.indexOf(there)));
            strip.map.insert(symbol->name, p);
            break;
        }
    }
    return strip;
}

// The screen.

ClassicSlotsScreen::ClassicSlotsScreen(double designWidth, double designHeight, const QString& layout,
                                       QQuickItem* parent)
    : QQuickItem(parent),
      designWidth_(designWidth),
      designHeight_(designHeight),
      phone_(layout == FormFactorInfo::PHONE),
      clock_(gpuClock()),
      random_(std::make_unique<Random>()) {
    setSize({designWidth, designHeight});
    setObjectName(QStringLiteral("classicSlotsScreen"));
    // Hidden until buildReels calls setHasFullView(true), so a half-built machine is never on
    // view.
    setVisible(false);
    // Called for its side effect: the shared frame loader exists from here on, before the first
    // machine asks for its background.
    frameLoader(phone_);
}

ClassicSlotsScreen::~ClassicSlotsScreen() {
    // The wait is cut first and the timers after it, since the callbacks of both hold a bare
    // pointer to this screen.
    QObject::disconnect(loaderWait_);
    cancelTimers();
}

SlotsFrameLoader* ClassicSlotsScreen::frameLoader(bool phone) {
    // One loader for each form factor, shared by all screens and owned by the application. The
    // QPointer turns null if the loader is destroyed, and the next call then makes a new one.
    static QPointer<SlotsFrameLoader> tablet, ownPhone;
    QPointer<SlotsFrameLoader>& loader = phone ? ownPhone : tablet;
    if (!loader)
        loader = new SlotsFrameLoader(
            phone ? ClassicSlotsAssets::FramePhoneAssetPackage : ClassicSlotsAssets::FrameAssetPackage, qApp);
    return loader;
}

Bus& ClassicSlotsScreen::hostDispatcher() {
    // Made on first use, so the host can subscribe before setUp has built anything.
    if (!dispatcher_) dispatcher_ = std::make_unique<Bus>();
    return *dispatcher_;
}

void ClassicSlotsScreen::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        // Set up at the navigator's first show.
        if (change == ItemSceneChange && value.window && !setUp_) setUp();
    });
}

// Builds the fixed parts once; the reels are left to buildReels, because they change with the
// machine. Siblings are drawn in the order they are made, so the order here is also the stacking:
// the background lowest, the reel overlay over the buttons, the win animations over the overlay.
void ClassicSlotsScreen::setUp() {
    if (setUp_) return;
    ClassicSlotsAssets::registerFonts();
    background_ = new GpuImage({}, this);
    background_->setObjectName(QStringLiteral("background"));
    background_->setSize({860, 700});
    const TextureAtlas& buttons = ButtonAssets::textureAtlas();
    auto face = [&buttons](const QString& name) { return buttons.texture(name); };
    paysButton_ = new TextureButton(face(ButtonAssets::pays_button_up), face(ButtonAssets::pays_button_down),
                                    face(ButtonAssets::pays_button_hover), {}, this);
    paysButton_->setObjectName(QStringLiteral("paysButton"));
    maxBetButton_ = new TextureButton(face(ButtonAssets::max_bet_button_up), face(ButtonAssets::max_bet_button_down),
                                      face(ButtonAssets::max_bet_button_hover), {}, this);
    maxBetButton_->setObjectName(QStringLiteral("maxBetButton"));
    betSelector_ = new GpuBetSelector(this);
    betSelector_->setObjectName(QStringLiteral("betSelector"));
    betCaption_ = boxCaption(betSelector_, phone_);
    betCaption_->setObjectName(QStringLiteral("betCaption"));
    if (model_) betSelector_->setSlotsGameModel(model_);
    winDisplay_ =
        new GpuValueDisplay(260, 40, QStringLiteral("0"), ClassicSlotsAssets::LED_FONT_NAME, 30, 0xE21017, false, this);
    winDisplay_->setObjectName(QStringLiteral("winDisplay"));
    payoutCaption_ = boxCaption(winDisplay_, phone_);
    payoutCaption_->setObjectName(QStringLiteral("payoutCaption"));
    autoSpinButton_ = new ClassicSlotsAutoSpinButton(
        face(ButtonAssets::auto_spin_button_up), face(ButtonAssets::auto_spin_button_down),
        face(ButtonAssets::auto_spin_button_hover), face(ButtonAssets::auto_spin_button_stop_up),
        face(ButtonAssets::auto_spin_button_stop_down), face(ButtonAssets::auto_spin_button_stop_hover), {}, this);
    autoSpinButton_->setObjectName(QStringLiteral("autoSpinButton"));
    spinButton_ = new ClassicSlotsSpinButton(face(ButtonAssets::spin_button_up), face(ButtonAssets::spin_button_down),
                                             face(ButtonAssets::spin_button_hover), face(ButtonAssets::stop_button_up),
                                             face(ButtonAssets::stop_button_down),
                                             face(ButtonAssets::stop_button_hover), {}, this);
    spinButton_->setObjectName(QStringLiteral("spinButton"));
    // This screen chooses the button's face itself: prepareForceStop sets STOP, and spinEnded and
    // reset call resetState.
    spinButton_->autoToggle = false;
    reelOverlay_ = new GpuImage(GpuTexture::load(ClassicSlotsAssets::reelOverlay, 2), this);
    reelOverlay_->setObjectName(QStringLiteral("reelOverlay"));
    // The overlay's picture decides the size of the reel window, so the overlay must be made
    // before the win animation and the pay lines, which are built to its rounded size.
    const int windowWidth = int(std::lround(reelOverlay_->width()));
    const int windowHeight = int(std::lround(reelOverlay_->height()));
    winAnimation_ = new WinAnimation(windowHeight, this);
    winAnimation_->setObjectName(QStringLiteral("winAnimation"));
    payLines_ = new PayLines(windowWidth, windowHeight, this);
    payLines_->setObjectName(QStringLiteral("payLines"));
    tournamentPanel_ = new TournamentStatusDisplay(this);
    tournamentPanel_->setObjectName(QStringLiteral("tournamentPanel"));
    bigWinAnimation_ = new BigWinAnimation(this);
    bigWinAnimation_->setObjectName(QStringLiteral("bigWinAnimation"));
    freeSpinAnimation_ = new FreeSpinAnimation(this);
    freeSpinAnimation_->setObjectName(QStringLiteral("freeSpinAnimation"));
    ReelTransitions::registerDefaults();
    // Must come after all the parts are made: it uses the captions, the payout box and both
    // animations without checking them for null.
    languageChanged();

    // A press only plays its sound and sends an event; the screen does not start or stop a spin by
    // itself. The SPIN and STOP faces send the same event, so a listener has to tell them apart by
    // the state, for example isSpinning().
    connectGuarded(spinButton_, &TextureButton::triggered, this, [this] { press(GpuUIEvent::SPIN_BUTTON_PRESSED); });
    connectGuarded(paysButton_, &TextureButton::triggered, this, [this] { press(GpuUIEvent::PAYS_BUTTON_PRESSED); });
    connectGuarded(maxBetButton_, &TextureButton::triggered, this,
                   [this] { press(GpuUIEvent::MAX_BET_BUTTON_PRESSED); });
    connectGuarded(autoSpinButton_, &TextureButton::triggered, this,
                   [this] { press(GpuUIEvent::AUTO_SPIN_BUTTON_PRESSED); });

    // Set before prepareView, because with the pictures already loaded the reels may be built
    // within that call, and layout does nothing while this flag is false.
    setUp_ = true;
    if (model_) prepareView();
    layout();
}

void ClassicSlotsScreen::processSlotsGameModel(std::shared_ptr<ISlotsGameModel> model) {
    // A model that comes before the set-up is only kept; setUp prepares it at its end. After the
    // set-up each call prepares the machine anew, even for the same model.
    model_ = std::move(model);
    if (setUp_) prepareView();
}

void ClassicSlotsScreen::languageChanged() {
    // The spin button stands for all the parts here: before setUp there is nothing to caption, and
    // setUp calls this itself once they exist.
    if (!spinButton_) return;
    spinButton_->setCaptions(caption("slots_spin"), caption("slots_stop"));
    autoSpinButton_->setCaptions(caption("slots_auto_spin"), caption("slots_auto_spin_stop"));
    maxBetButton_->setCaption(caption("slots_max_bet"));
    paysButton_->setCaption(caption("slots_pays"));
    betCaption_->setText(caption("slots_bet"));
    payoutCaption_->setText(caption("slots_payout"));
    bigWinTitleText_ = caption("slots_big_win");
    // The drawn title is kept as a texture, since the animation may not have a title item yet;
    // playBigWin and buildReels put it on later.
    bigWinTitle_ = BigWinAnimation::drawTitle(bigWinTitleText_);
    if (GpuImage* title = bigWinAnimation_->title()) title->setTexture(bigWinTitle_);
    // The payout shown is grouped as the new language groups numbers.
    winDisplay_->setNumber(winDisplay_->number());
    // The count shown is told again in the new words.
    if (const quint32 count = freeSpinAnimation_->spinsAmount(); count > 0) {
        freeSpinAnimation_->setSpinsAmount(0);
        freeSpinAnimation_->setSpinsAmount(count);
    }
}

void ClassicSlotsScreen::playBigWin(quint32 amount, quint32 seconds, std::function<void()> onComplete) {
    bigWinAnimation_->play(amount, seconds, std::move(onComplete));
    // The show is made at its first play; its title is ours from then on, before any frame shows it.
    if (GpuImage* title = bigWinAnimation_->title()) title->setTexture(bigWinTitle_);
}

// Takes the old machine down before asking for the new one's pictures. The timers go before the
// reels, because cancelTimers also halts the matrix that removeReels lets go of. The screen stays
// hidden until buildReels has finished; without a loader it simply remains so.
void ClassicSlotsScreen::prepareView() {
    languageChanged();
    setHasFullView(false);
    reset();
    cancelTimers();
    removeReels();
    QObject::disconnect(loaderWait_);
    waitingFor_ = nullptr;
    SlotsAssetLoader* loader = SlotsAssetLoader::getInstanceFor(model_ ? model_->machine() : nullptr);
    // The number marks this preparation. If machine A is prepared as 1 and B as 2 before A's
    // pictures come, A's callbacks still carry 1, no longer match build_ and do nothing.
    const quint64 build = ++build_;
    if (loader && loader->isFullyLoaded()) {
        loaderReady(loader);
    } else if (loader) {
        setEnabled(false);
        waitingFor_ = loader;
        // Connected before process() is called, so that a complete signal sent from within that
        // call is not missed.
        loaderWait_ = connectGuarded(loader, &SlotsAssetLoader::complete, this, [this, loader, build] {
            // Only the machine prepared last; an earlier one's pictures change nothing here.
            if (build != build_ || waitingFor_ != loader) return;
            QObject::disconnect(loaderWait_);
            waitingFor_ = nullptr;
            loaderReady(loader);
        });
        loader->process();
    }
    if (betSelector_ && model_) betSelector_->setSlotsGameModel(model_);
    if (payLines_) payLines_->setLines(model_ ? int(model_->lines()) : 0);
    if (freeSpinAnimation_) freeSpinAnimation_->setSpinsAmount(0);
    if (tournamentPanel_) {
        tournamentPanel_->reset();
        tournamentPanel_->setVisible(model_ && model_->tournament());
    }
}

void ClassicSlotsScreen::loaderReady(SlotsAssetLoader* loader) {
    loader_ = loader;
    updateReels();
    setEnabled(true);
}

void ClassicSlotsScreen::updateReels() {
    // Both are needed: the model names the symbols and the loader holds their pictures.
    if (!model_ || !loader_) return;
    setHasFullView(false);
    removeReels();
    const quint64 build = build_;
    // The background may be delivered after the screen is gone, so the callback holds a guarded
    // pointer and tests it before it reads build_.
    QPointer<ClassicSlotsScreen> self = this;
    loader_->createBackgroundTexture(frameLoader(phone_), [self, build](const GpuTexture& texture) {
        if (self && build == self->build_) self->buildReels(texture);
    });
}

void ClassicSlotsScreen::buildReels(const GpuTexture& backgroundTexture) {
    if (!model_ || !loader_) return;
    background_->setTexture(backgroundTexture);
    background_->setSize({860, 700});
    const GpuTexture blank = loader_->getTextureForSymbolName(SlotSymbolDTO::BLANK_NAME);
    const auto reels = model_->reels();
    // With fewer than three reels nothing is built, and the screen stays hidden, as updateReels
    // has left it.
    if (reels.size() < std::size_t(REELS)) return;
    strips_.clear();
    QPointer<SlotsAssetLoader> loader = loader_;
    auto texture = [loader](const QString& name) {
        return loader ? loader->getTextureForSymbolName(name) : GpuTexture();
    };
    // A null reel gets a strip of blanks instead of being skipped, so that strips_ keeps the same
    // index as the model's reels.
    for (const auto& reel : reels)
        strips_.push_back(reel ? makeStrip(*reel, texture, blank, *random_)
                               : makeStrip(SlotReelDTO(), texture, blank, *random_));
    std::vector<Reel*> made;
    for (int i = 0; i < REELS; ++i) {
        auto* reel = new Reel(ROWS, strips_[std::size_t(i)].textures, 0, 0, ICON_SIZE);
        reel->setObjectName(REEL_NAMES[i]);
        reel->setX(REEL_X[i]);
        ReelRotationHandler::attach(reel);
        made.push_back(reel);
    }
    reelMask_ = new QQuickItem(this);
    reelMask_->setObjectName(QStringLiteral("reelMask"));
    reelMask_->setClip(true);
    // The mask is made anew for each machine and would otherwise lie over everything setUp made;
    // this puts it just under the overlay, so the reels show through the window.
    reelMask_->stackBefore(reelOverlay_);
    reelMatrix_ = new ReelMatrix(made, reelMask_);
    reelMatrix_->setObjectName(QStringLiteral("reelMatrix"));
    connectGuarded(reelMatrix_, &ReelMatrix::rotationBegan, this, [] {
        static const QStringList spins{SoundConst::CLASSIC_SLOTS_REEL_SPIN_1, SoundConst::CLASSIC_SLOTS_REEL_SPIN_2,
                                       SoundConst::CLASSIC_SLOTS_REEL_SPIN_3, SoundConst::CLASSIC_SLOTS_REEL_SPIN_4};
        static Random pick;
        SoundSingleton::instance().effectPlayer->play(spins[pick.between(0, 3)]);
    });
    connectGuarded(reelMatrix_, &ReelMatrix::reelStopped, this,
                   [] { SoundSingleton::instance().effectPlayer->play(SoundConst::CLASSIC_SLOTS_REEL_STOP); });
    connectGuarded(reelMatrix_, &ReelMatrix::rotationEnded, this, [this] { spinEnded(); });
    // Run again because the mask and the matrix have only now come into being; earlier calls
    // passed over them.
    layout();
    const auto grid = model_->currentState();
    for (int i = 0; i < REELS; ++i) {
        Reel* reel = reelMatrix_->reel(i);
        for (int row = 0; row < ROWS; ++row) {
            std::shared_ptr<SlotSymbolDTO> symbol;
            // The grid is read as reel, then row. A cell the model does not have leaves the symbol
            // null, which targetFor turns into position 0, the blank.
            if (std::size_t(i) < grid.size() && std::size_t(row) < grid[std::size_t(i)].size())
                symbol = grid[std::size_t(i)][std::size_t(row)];
            reel->setRow(row, targetFor(i, symbol), effectsOf(symbol));
        }
    }
    // While the machine is still coming up, so that a first big win starts without a pause.
    bigWinAnimation_->prepare();
    bigWinAnimation_->title()->setTexture(bigWinTitle_);
    // Comes last, because it sends FULL_VIEW_CHANGE at once, and its listeners should find the
    // reels built and standing on the model's grid.
    setHasFullView(true);
}

void ClassicSlotsScreen::removeReels() {
    if (reelMatrix_) reelMatrix_->dispose();
    reelMatrix_ = nullptr;
    if (reelMask_) {
        // Taking the mask out of the scene hides it at once, while deleteLater leaves the
        // destruction to the event loop, so a signal handler of the old reels that is still
        // running keeps valid objects.
        reelMask_->setParentItem(nullptr);
        reelMask_->deleteLater();
    }
    reelMask_ = nullptr;
}

// Turns a symbol into the strip position to land on, normally by a look into the map. Position 0,
// the blank, is the answer for a null symbol, a reel out of range, a name not in the reel's list,
// or when no place can be given up. It may rewrite the strip on the way, so it is more than a
// lookup.
int ClassicSlotsScreen::targetFor(int reel, const std::shared_ptr<SlotSymbolDTO>& symbol) {
    if (!symbol || reel < 0 || std::size_t(reel) >= strips_.size()) return 0;
    Strip& strip = strips_[std::size_t(reel)];
    if (const auto it = strip.map.constFind(symbol->name); it != strip.map.constEnd()) return *it;
    // A symbol of this reel's list that the strip could not hold (more names than places) is put
    // onto the strip in place of one that stands twice, so the server's grid still shows.
    const auto reels = model_ ? model_->reels() : std::vector<std::shared_ptr<SlotReelDTO>>();
    const auto& own = std::size_t(reel) < reels.size() ? reels[std::size_t(reel)] : nullptr;
    bool listed = false;
    if (own && own->symbols)
        for (const auto& entry : *own->symbols)
            if (entry && !entry->isBlank() && entry->name == symbol->name) listed = true;
    if (!listed || !loader_) return 0;
    Reel* view = reelMatrix_ ? reelMatrix_->reel(reel) : nullptr;
    for (int p = STRIP_LENGTH - 2; p >= 1; p -= 2) {
        // A copy, because the place is overwritten below while its old name is still needed to
        // repair the map.
        const QString there = strip.names[p];
        if (strip.names.count(there) < 2) continue;
        // A place that one of the rows shows now is passed over, so that no picture changes before
        // the player's eyes.
        bool shown = false;
        for (int row = 0; view && row < ROWS; ++row) shown = shown || view->rowPosition(row) == p;
        if (shown) continue;
        const GpuTexture texture = loader_->getTextureForSymbolName(symbol->name);
        strip.names[p] = symbol->name;
        strip.textures[p] = texture;
        // Passing over shown places can make p the first place of the old name. If a name stands
        // at 7 and 35 and 35 is in view, 7 is taken; names[7] is already overwritten, so indexOf
        // finds 35 and the map moves there.
        if (strip.map.value(there) == p) strip.map.insert(there, int(strip.names.indexOf(there)));
        strip.map.insert(symbol->name, p);
        // The reel draws from its own textures, so it has to be given the new picture as well as
        // the strip.
        if (view) view->setStripTexture(p, texture);
        return p;
    }
    return 0;
}

void ClassicSlotsScreen::layout() {
    if (!setUp_) return;
    // Everything stands in tablet design units inside the screen, drawn scaled and moved: a little
    // on tablets, more on phones.
    const double s = phone_ ? PHONE_SCALE : TABLET_SCALE;
    const double shift = phone_ ? PHONE_SHIFT : TABLET_SHIFT;
    const double shiftY = phone_ ? PHONE_SHIFT_Y : TABLET_SHIFT_Y;
    // Maps design units to the screen: on phones x = 192 becomes 77 + 192 * 0.755 = 221.96. The
    // extra scale shrinks the item itself and not its position. The origin is set to the top left
    // because Qt scales about the centre by default, which would shift each item by its size.
    auto place = [&](QQuickItem* item, double x, double y, double scale = 1) {
        if (!item) return;
        item->setTransformOrigin(QQuickItem::TopLeft);
        item->setScale(s * scale);
        item->setPosition({shift + x * s, shiftY + y * s});
    };
    place(background_, 0, 0);
    // The reel window; the phone's own cabinet holds it smaller, below a lower marquee.
    const double k = phone_ ? PHONE_WINDOW_SCALE : 1;
    // The smaller window stays centred on the tablet's place: half of the width it loses is added
    // at the left. A window 640 wide loses 80 at 0.875 and so moves 40 to the right.
    const double overlayX = phone_ ? OVERLAY_X + reelOverlay_->width() * (1 - k) / 2 : OVERLAY_X;
    const double overlayY = phone_ ? PHONE_OVERLAY_Y : OVERLAY_Y;
    place(reelOverlay_, overlayX, overlayY, k);
    // The deck: PAYS over MAX BET, the bet over the payout, AUTO SPIN and SPIN, every button at
    // least 54 points high (40 on phones).
    const double row = CONTROL_ROW_Y - (phone_ ? PHONE_DECK_RISE : 0);
    // The sizes are in design units and shrink with the screen: 54 high on a phone is 54 * 0.755 =
    // 40.77, just over PHONE_TOUCH_TARGET. Making these buttons lower or the phone's scale smaller
    // can break that limit.
    paysButton_->setSize({106, 54});
    maxBetButton_->setSize({106, 54});
    autoSpinButton_->setSize({120, 60});
    spinButton_->setSize({130, 92});
    place(paysButton_, 192, row - 8);
    place(maxBetButton_, 192, row + 50);
    place(betSelector_, 306, row - 4);
    place(winDisplay_, 306, row + 46);
    place(autoSpinButton_, 574, row + 18);
    place(spinButton_, 700, row + 2);
    betSelector_->setTouchMargin(phone_ ? PHONE_BET_TOUCH_MARGIN : 0);
    // The bet list's rows a finger high on the phone, where the whole screen is drawn smaller.
    betSelector_->setRowHeight(phone_ ? std::ceil(PHONE_TOUCH_TARGET / s) : 40);
    // The panel stands at the upper left at full size, on phones in the margin left of the moved
    // cabinet, where its captions read at 12 px.
    if (tournamentPanel_) {
        tournamentPanel_->setTransformOrigin(QQuickItem::TopLeft);
        tournamentPanel_->setScale(1);
        tournamentPanel_->setPosition(phone_ ? QPointF(0, 50) : QPointF(0, 66));
    }
    place(winAnimation_, overlayX, overlayY, k);
    place(payLines_, overlayX - 2 * k, overlayY, k);
    // The big win's origin is the centre of the reel window.
    place(bigWinAnimation_, overlayX + reelOverlay_->width() * k / 2, overlayY + reelOverlay_->height() * k / 2);
    // The free-spin count stands over the middle of the reel window, in the middle of the
    // cabinet's marquee. The counter stands at its own scale, its text drawn at the machine's, so
    // that it swells from its rest; the text is held to a width whose full swell stays inside the
    // reel window, and to a height whose full swell stays between the rims of the marquee.
    const double countX = overlayX + reelOverlay_->width() * k / 2;
    const double marqueeTop = phone_ ? PHONE_MARQUEE_TOP : MARQUEE_TOP;
    const double marqueeHeight = phone_ ? PHONE_MARQUEE_HEIGHT : MARQUEE_HEIGHT;
    place(freeSpinAnimation_, countX, marqueeTop + marqueeHeight / 2);
    freeSpinAnimation_->setScale(1);
    freeSpinAnimation_->setTextScale(s);
    // Dividing by the swell's factor sets the limit for the text at rest, so that at the peak it
    // reaches at most 0.6 of the drawn window.
    freeSpinAnimation_->setMaxTextWidth(reelOverlay_->width() * k * s * FREE_SPIN_SWELL_SHARE /
                                        FreeSpinAnimation::SWELL_SCALE);
    // The rim is taken off above and below: 38 - 3 = 35 units on tablets and 31 - 3 = 28 on
    // phones, then scaled to the screen and divided by the swell.
    freeSpinAnimation_->setMaxTextHeight((marqueeHeight - 2 * MARQUEE_RIM) * s / FreeSpinAnimation::SWELL_SCALE);
    if (reelMask_ && reelMatrix_) {
        place(reelMask_, overlayX, overlayY, k);
        reelMask_->setSize({reelOverlay_->width(), reelOverlay_->height()});
        // The matrix is a child of the mask and takes its scale from there, so this is in unscaled
        // units. With a window 400 high and reels 330 high, the reels stand at 19 + 35 = 54.
        reelMatrix_->setPosition({0, REEL_OFFSET_Y + (reelOverlay_->height() - reelMatrix_->height()) / 2});
    }
}

// Spinning.

double ClassicSlotsScreen::minimumSpinTime() const {
    // In seconds, and read anew at each call, so when auto spin starts or ends during a spin, the
    // next check in processSpinResult already uses the other duration.
    return model_ && model_->isAutoSpinRunning() ? ClassicSlotsConstants::AUTO_SPIN_ANIMATION_DURATION
                                                 : ClassicSlotsConstants::NORMAL_SPIN_ANIMATION_DURATION;
}

std::vector<qint32> ClassicSlotsScreen::heldReels() const {
    return model_ ? model_->heldReels() : std::vector<qint32>();
}

bool ClassicSlotsScreen::isHeld(int reel) const {
    const auto held = heldReels();
    return std::find(held.begin(), held.end(), reel) != held.end();
}

void ClassicSlotsScreen::doSpin() {
    if (winAnimation_) winAnimation_->stop();
    if (bigWinAnimation_) bigWinAnimation_->stop();
    startRotation();
    // Also disables the spin button, which stays so until prepareForceStop offers it as STOP or
    // the spin ends.
    setIsSpinning(true);
}

void ClassicSlotsScreen::startRotation() {
    if (!reelMatrix_ || !model_) return;
    const auto held = heldReels();
    if (!held.empty() && held.size() >= model_->reels().size()) {
        // Every reel held: nothing turns, and the spin ends after a second.
        timers_.push_back(clock_->after(ALL_HELD_MS, [this] { spinEnded(); }));
        return;
    }
    spinStart_ = clock_->elapsed();
    const double d = minimumSpinTime();
    const double step = model_->isAutoSpinRunning() ? ClassicSlotsConstants::STOPPING_AUTO_SPIN_ANIMATION_DURATION
                                                    : ClassicSlotsConstants::STOPPING_SPIN_ANIMATION_DURATION;
    for (int i = 0; i < REELS; ++i) {
        // Held reels are left alone here and in land, so they keep the symbols they show.
        if (isHeld(i)) continue;
        ReelRotationHandler* handler = reelMatrix_->reel(i)->rotationHandler();
        handler->setStopMode(false, STOP_VALUE, d);
        std::vector<int> cycle(STRIP_LENGTH);
        for (int p = 0; p < STRIP_LENGTH; ++p) cycle[std::size_t(p)] = p;
        handler->setCycle(std::move(cycle));
        // Each reel turns one step longer than the one to its left. Its stop value grows in the
        // same proportion, so all reels keep one pace: with d = 2 and a step of 0.5 the third reel
        // gets 3 seconds and 3 * 28 / 2 = 42, which is 14 a second like the first reel's 28 in 2.
        const double duration = d + i * step;
        handler->setStopTransition(ReelTransitions::EASE_IN_OUT_BOUNCE_2, duration * STOP_VALUE / d, duration);
        // Finds the nearest turning reel to the left, so the stops run from left to right. If the
        // middle reel is held, the third waits for the first; the leftmost turning reel gets null
        // and waits for none.
        Reel* waitFor = nullptr;
        for (int left = i - 1; left >= 0 && !waitFor; --left)
            if (!isHeld(left)) waitFor = reelMatrix_->reel(left);
        handler->waitFor(waitFor);
        handler->beginRotation(ClassicSlotsConstants::INITIAL_SPIN_DELAY, ROTATION_RAMP, ClassicSlotsConstants::SPEED);
    }
}

// Lands the reels only when the minimum spin time has passed since startRotation. An answer after
// 1200 ms of a 2000 ms minimum is tried again 800 + 10 ms later; the slack keeps the retry from
// coming a moment too early. The retry measures again instead of landing blindly.
void ClassicSlotsScreen::processSpinResult() {
    const qint64 elapsed = clock_->elapsed() - spinStart_;
    const qint64 minimum = qint64(std::lround(minimumSpinTime() * 1000));
    if (elapsed < minimum) {
        timers_.push_back(clock_->after(minimum - elapsed + LANDING_SLACK_MS, [this] { processSpinResult(); }));
        return;
    }
    land();
}

void ClassicSlotsScreen::land() {
    if (!reelMatrix_ || !model_) return;
    const auto grid = model_->currentState();
    // The reels get their targets at once but are told of the answer only after this delay, in
    // milliseconds.
    const qint64 answer = qint64(std::lround(ClassicSlotsConstants::STOPPING_SPIN_ANIMATION_DURATION * 1000));
    for (int i = 0; i < REELS; ++i) {
        if (isHeld(i)) continue;
        std::array<int, 3> targets{0, 0, 0};
        for (int row = 0; row < ROWS; ++row) {
            std::shared_ptr<SlotSymbolDTO> symbol;
            if (std::size_t(i) < grid.size() && std::size_t(row) < grid[std::size_t(i)].size())
                symbol = grid[std::size_t(i)][std::size_t(row)];
            targets[std::size_t(row)] = targetFor(i, symbol);
        }
        ReelRotationHandler* handler = reelMatrix_->reel(i)->rotationHandler();
        handler->setTargets(targets);
        // Guarded, so that a callback finds null and does nothing once the matrix it was made for
        // is destroyed.
        QPointer<ReelMatrix> matrix = reelMatrix_;
        timers_.push_back(clock_->after(answer, [matrix, i] {
            if (matrix && matrix->reel(i)) matrix->reel(i)->rotationHandler()->answerArrived();
        }));
    }
    // One millisecond after the reels' own answers, so the button turns to STOP only when they
    // have been told.
    timers_.push_back(clock_->after(answer + 1, [this] { prepareForceStop(); }));
}

void ClassicSlotsScreen::prepareForceStop() {
    // The spin may have ended while the timer ran, and during auto spin the button is not offered
    // as STOP.
    if (!spinning_ || (model_ && model_->isAutoSpinRunning())) return;
    if (spinButton_) {
        spinButton_->setEnabled(true);
        spinButton_->setCurrentState(ClassicSlotsSpinButton::STOP);
    }
}

void ClassicSlotsScreen::forceStop() {
    if (!spinning_ || !reelMatrix_) return;
    const double d = minimumSpinTime();
    for (Reel* reel : reelMatrix_->reels()) {
        ReelRotationHandler* handler = reel->rotationHandler();
        // Each reel is asked on its own, so those that cannot be forced now go on as they were and
        // only the others are hurried.
        if (!handler->canForceStop()) continue;
        handler->setStopMode(true, STOP_VALUE, d);
        handler->forceStop(FORCED_STOP_TIME);
    }
}

void ClassicSlotsScreen::spinEnded() {
    // The order matters: spinning_ is cleared first, so listeners of the event find isSpinning()
    // false, and the spin sounds are stopped before the dispatch, so that a sound started by a
    // listener's next spin is not cut off.
    setIsSpinning(false);
    auto& effects = *SoundSingleton::instance().effectPlayer;
    // The sound was picked at random when the rotation began and the choice is not kept, so all
    // four are stopped.
    effects.stop(SoundConst::CLASSIC_SLOTS_REEL_SPIN_1);
    effects.stop(SoundConst::CLASSIC_SLOTS_REEL_SPIN_2);
    effects.stop(SoundConst::CLASSIC_SLOTS_REEL_SPIN_3);
    effects.stop(SoundConst::CLASSIC_SLOTS_REEL_SPIN_4);
    playConfigured(GpuUIEvent::REEL_SPIN_FINISHED);
    hostDispatcher().dispatch(std::make_shared<GpuUIEvent>(GpuUIEvent::REEL_SPIN_FINISHED));
    if (spinButton_) spinButton_->resetState();
}

void ClassicSlotsScreen::cancelTimers() {
    // Dropping the timers keeps the landing, the answers and the stop face from coming later;
    // halting the matrix stops the reels themselves. spinning_ is not touched, so a caller that
    // needs it cleared must also call reset, as prepareView does.
    timers_.clear();
    if (reelMatrix_) reelMatrix_->halt();
}

// Controls.

void ClassicSlotsScreen::press(const QString& type) {
    playConfigured(type);
    hostDispatcher().dispatch(std::make_shared<GpuUIEvent>(type));
}

void ClassicSlotsScreen::playConfigured(const QString& type) {
    // A type without a sound gives an empty string and plays nothing.
    const QString sound = sounds_.value(type);
    if (!sound.isEmpty()) SoundSingleton::instance().effectPlayer->play(sound);
}

void ClassicSlotsScreen::configureSounds(const QString& type, const QString& sound) {
    if (type.isEmpty()) return;
    // A later call for the same type replaces its sound, and an empty sound silences it.
    sounds_.insert(type, sound);
}

void ClassicSlotsScreen::simulateAutoSpinClick() {
    if (autoSpinButton_)
        autoSpinButton_->trigger();
    else
        press(GpuUIEvent::AUTO_SPIN_BUTTON_PRESSED);
}

void ClassicSlotsScreen::animateWin(const std::vector<std::shared_ptr<WinningLineDTO>>& lines, bool freeSpinsOnly) {
    if (!winAnimation_ || !reelMatrix_ || !model_) return;
    // The grid is taken from the model at this moment, so the model must still hold the result
    // that the lines belong to.
    winAnimation_->setSlotsState(model_->currentState());
    winAnimation_->play(lines, *reelMatrix_, freeSpinsOnly);
}

void ClassicSlotsScreen::enableControls(bool enabled) {
    // Kept even before the parts exist. Only the pays and max-bet buttons and the bet picker
    // follow it; the spin button is governed by setIsSpinning.
    controlsEnabled_ = enabled;
    for (TextureButton* button : {paysButton_, maxBetButton_}) {
        if (!button) continue;
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 1 : 0.8);
    }
    if (betSelector_) betSelector_->setEnabled(enabled);
}

// Puts the controls and animations back to rest but leaves timers and reels as they are;
// prepareView calls cancelTimers right after it for that reason. Each part is tested first, so it
// may be called before setUp.
void ClassicSlotsScreen::reset() {
    setIsSpinning(false);
    if (spinButton_) spinButton_->resetState();
    if (autoSpinButton_) autoSpinButton_->resetState();
    if (winAnimation_) winAnimation_->stop();
    if (bigWinAnimation_) bigWinAnimation_->stop();
    enableControls(true);
    if (tournamentPanel_) tournamentPanel_->reset();
    setEnabled(true);
}

void ClassicSlotsScreen::updateTournament(const ITournamentModel& model) {
    if (tournamentPanel_) tournamentPanel_->setData(model);
}

void ClassicSlotsScreen::setIsSpinning(bool spinning) {
    spinning_ = spinning;
    if (spinButton_) spinButton_->setEnabled(!spinning);
}

bool ClassicSlotsScreen::hasActiveWinAnimation() const {
    if (!reelMatrix_) return false;
    for (Reel* reel : reelMatrix_->reels())
        if (ReelIcon* icon = reel->rowIcon(1); icon && icon->isAnimating()) return true;
    return false;
}

void ClassicSlotsScreen::setHasFullView(bool fullView) {
    // Without a change there is no event, so repeated calls are harmless. The event carries only
    // its type; listeners read the new state from hasFullView(), which is why the field is set
    // before the dispatch.
    if (fullView == fullView_) return;
    fullView_ = fullView;
    setVisible(fullView);
    hostDispatcher().dispatch(std::make_shared<GpuUIEvent>(GpuUIEvent::FULL_VIEW_CHANGE));
}

}  // namespace caldmere
