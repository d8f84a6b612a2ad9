/*
 * Turns a card's cell into what one square shows and plays its timed effects. Syncing copies the
 * cell into display fields and emits drawn; the handler for it refreshes the card's picture,
 * brings the power-up element up to date and asks for a polish, in which updatePolish paints the
 * images that updatePaintNode then wraps in nodes. Pops and the alert blink share one Tweens under
 * separate owner keys, so stopping the alert leaves a running pop alone. A press climbs the parent
 * chain to the card.
 */
#include "features/cards/views/CardNumberItemRenderer.h"

#include "assets/ResourceManager.h"
#include "core/records/CardNumberVO.h"
#include "core/records/PowerupDTO.h"
#include "core/records/PowerupVO.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/CardSquares.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/SymbolVisualElement.h"

#include <QCursor>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSGOpacityNode>
#include <QSGSimpleTextureNode>
#include <QtMath>

namespace caldmere {

namespace {
bool isDaubKind(qint32 kind) { return kind == PowerupDTO::SINGLE_DAUB || kind == PowerupDTO::DOUBLE_DAUB; }
// The symbol of a power-up on a square, and the name of its element: the daub stamp for the single
// and double daub, the lightning of the instant win, the chest and the coin.
struct PowerupLook {
    qint32 kind;
    const char* symbol;
    const char* element;
};
constexpr PowerupLook POWERUP_LOOKS[] = {
    {PowerupDTO::SINGLE_DAUB, "BPowerupDaubAnimation", "BPowerupSingleDaub"},
    {PowerupDTO::DOUBLE_DAUB, "BPowerupDaubAnimation", "BPowerupDoubleDaub"},
    {PowerupDTO::INSTANT_WIN, "BPowerupInstaWinAnimation", "BPowerupInstaWin"},
    {PowerupDTO::TREASURE_SQUARE, "SafeDropInAnimation", "BPowerupChest"},
    {PowerupDTO::COIN_SQUARE, "coinDropInAnimation", "BPowerupCoins"},
};
// Null for a kind that is not in the table; powerupShown and showPowerup both take that as no
// symbol to draw.
const PowerupLook* lookOf(qint32 kind) {
    for (const PowerupLook& look : POWERUP_LOOKS)
        if (look.kind == kind) return &look;
    return nullptr;
}
// createTextureFromImage belongs on the render thread, which is where updatePaintNode calls this.
QSGSimpleTextureNode* pictureNode(QQuickWindow* window, const QImage& picture, const QRectF& target) {
    auto* node = new QSGSimpleTextureNode;
    // The texture goes with its node, so deleting the old node tree in updatePaintNode frees the
    // textures below it too.
    node->setOwnsTexture(true);
    node->setTexture(window->createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
    node->setRect(target);
    node->setFiltering(QSGTexture::Linear);
    return node;
}
}  // namespace

CardNumberItemRenderer::CardNumberItemRenderer(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph would never call updatePaintNode.
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(QCursor(Qt::PointingHandCursor));
    setWidth(80);
    setHeight(80);
    // An empty cell from the start: setCardNumberVO refuses null and reset makes a fresh one, so
    // cell_ is never null and the other methods read it unchecked.
    cell_ = std::make_shared<CardNumberVO>(-1);
    // The face lies in the card's picture; the pops and a power-up's number are the square's own.
    // What a square draws is made as the frame begins and shown in that frame: asked for here, its
    // node is not asked for again from inside the frame, which would draw one more frame after it.
    connectGuarded(this, &CardNumberItemRenderer::drawn, this, [this] {
        if (faces_) faces_->refresh(this);
        showPowerup();
        // Both calls are needed: polish() has updatePolish remake the images, update() has
        // updatePaintNode build nodes from them.
        polish();
        update();
    });
    // The blink tints the face, which the card's picture paints, so the square's own images and
    // nodes stay as they are.
    connectGuarded(this, &CardNumberItemRenderer::alertChanged, this, [this] {
        if (faces_) faces_->refresh(this);
    });
    connectGuarded(this, &CardNumberItemRenderer::popChanged, this, [this] {
        polish();
        update();
    });
}

CardNumberItemRenderer::~CardNumberItemRenderer() {
    // faces_ is a QPointer and reads null if the picture was destroyed first; otherwise the
    // picture must be told, or it would keep a square that is gone.
    if (faces_) faces_->remove(this);
}

// Leaves the old picture before joining the new one, so a square belongs to one picture at most.
// Null takes it off its picture.
void CardNumberItemRenderer::setFaces(CardSquares* faces) {
    if (faces_ == faces) return;
    if (faces_) faces_->remove(this);
    faces_ = faces;
    if (faces_) faces_->add(this);
    Q_EMIT facesChanged();
}

bool CardNumberItemRenderer::powerupShown() const { return lookOf(powerupType_) != nullptr; }

// Null also while the element exists but is hidden, since showPowerup hides it for later use and
// does not delete it.
SymbolVisualElement* CardNumberItemRenderer::powerupElement() const {
    return powerup_ && powerup_->isVisible() ? powerup_.data() : nullptr;
}

void CardNumberItemRenderer::showPowerup() {
    const PowerupLook* look = lookOf(powerupType_);
    if (!look) {
        if (powerup_) powerup_->setVisible(false);
        return;
    }
    if (!powerup_) {
        // Under the number, so that the number still reads.
        powerup_ = new SymbolVisualElement(this);
        powerup_->setZ(-1);
        powerup_->setSize(QSizeF(80, 80));
    }
    powerup_->setObjectName(QString::fromLatin1(look->element));
    powerup_->setLinkageName(QString::fromLatin1(look->symbol));
    // syncData can announce a kind before addPowerUpAsset has given it a frame, and powerupFrame_
    // starts at 0; such a frame is shown as 1.
    powerup_->setFrame(powerupFrame_ > 0 ? powerupFrame_ : 1);
    powerup_->setVisible(true);
}

void CardNumberItemRenderer::updatePolish() {
    guard(QStringLiteral("updatePolish"), [&] {
        // Drawn at the scale the window shows the square, as its labels were.
        const double scale = window() ? std::max(1, qCeil(80 * CardSquares::pixelScale(this))) / 80.0 : 1.0;
        // A null image stands for nothing to draw, and updatePaintNode skips it.
        numberPicture_ =
            drawsOwnNumber() ? CardSquares::numberPicture(numberText_, textColor_, outlined(), scale) : QImage();
        popPicture_ = popOpacity_ > 0 ? CardSquares::popPicture(popText_, popColor_, scale) : QImage();
    });
}

QSGNode* CardNumberItemRenderer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The old node goes first, so a throw leaves none.
    return guard<QSGNode*>(QStringLiteral("updatePaintNode"), nullptr, [&]() -> QSGNode* {
        delete old;
        // The old node is already deleted here, so null leaves the square without a node until
        // there is something to draw.
        if (!window() || (numberPicture_.isNull() && popPicture_.isNull())) return nullptr;
        auto* node = new QSGNode;
        if (!numberPicture_.isNull())
            node->appendChildNode(pictureNode(window(), numberPicture_, QRectF(0, 0, 80, 80)));
        if (!popPicture_.isNull()) {
            auto* fade = new QSGOpacityNode;
            fade->setOpacity(popOpacity_);
            // popY_ carries the rise. On a tablet it runs from 0 to -34, so the label's top goes
            // from 24 to -10 and ends above the square; on the phone it runs from -10 to -44, from
            // 14 to -20.
            fade->appendChildNode(pictureNode(window(), popPicture_, QRectF(0, 24 + popY_, 80, 30)));
            node->appendChildNode(fade);
        }
        return node;
    });
}

// Bands of fifteen with the upper bound included: 15 still has the first colour, 16 has the
// second. Nothing checks the top, so every number above 60 takes the last colour.
QColor CardNumberItemRenderer::numberColor(qint32 number) {
    if (number <= 15) return QColor(0x3F, 0x97, 0x31);
    if (number <= 30) return QColor(0xF3, 0x29, 0x48);
    if (number <= 45) return QColor(0x4A, 0x84, 0xD3);
    if (number <= 60) return QColor(0xF6, 0x51, 0x22);
    return QColor(0xD0, 0x3C, 0xCD);
}

// addPowerUpAsset leaves the square as it is when this gives 0, so a new kind needs a frame here
// as well as a row in POWERUP_LOOKS.
int CardNumberItemRenderer::restingFrame(qint32 kind) const {
    switch (kind) {
        case PowerupDTO::SINGLE_DAUB:
        case PowerupDTO::DOUBLE_DAUB:
            return 16;
        case PowerupDTO::INSTANT_WIN:
            return 50;
        case PowerupDTO::TREASURE_SQUARE:
        case PowerupDTO::COIN_SQUARE:
            return 60;
        default:
            return 0;
    }
}

int PhoneCardNumberItemRenderer::restingFrame(qint32 kind) const {
    // The phone's chest rests earlier in its drop.
    if (kind == PowerupDTO::TREASURE_SQUARE) return 50;
    return CardNumberItemRenderer::restingFrame(kind);
}

// Made on first use, with the injector's clock if one is mapped and the real clock otherwise.
// stopDaubAlert looks at tweens_ directly, so that stopping an alert that never ran does not
// create one.
Tweens& CardNumberItemRenderer::tweens() {
    if (!tweens_) {
        auto clock = findMapped<Clock>();
        tweens_ = std::make_unique<Tweens>(clock ? clock : Clock::real());
    }
    return *tweens_;
}

void CardNumberItemRenderer::setCardNumberVO(const std::shared_ptr<CardNumberVO>& cell) {
    // Setting the cell already held does nothing, so a change inside that record has to be shown
    // through syncData.
    if (!cell || cell == cell_) return;
    reset();
    cell_ = cell;
    // Set before syncData because that leaves the text alone for a blank cell and for one with a
    // single or double daub on it.
    numberText_ = cell->number() == -1 ? QString() : QString::number(cell->number());
    syncData();
    // A power-up the cell already carries appears on its resting frame, without its animation.
    if (cell->powerupKind() != PowerupVO::NULL_KIND) playPowerUp(false);
}

void CardNumberItemRenderer::setShowCircle(bool show) {
    if (showCircle_ == show) return;
    showCircle_ = show;
    changed();
}

void CardNumberItemRenderer::setTapEnabled(bool on) { tapEnabled_ = on; }

// Derives the display fields from cell_ and may be called again after the record changes. Taps are
// switched on first and then off in each case that refuses them: a blank cell, a valid daub, or a
// single or double daub power-up. A square daubed without being valid therefore still takes taps.
void CardNumberItemRenderer::syncData() {
    textColor_ = numberColor(cell_->number());
    powerupType_ = cell_->powerupKind();
    setTapEnabled(true);
    // A blank cell shows the ball without a number. Returning here keeps it away from the alert,
    // pop and label steps below.
    if (cell_->blank()) {
        showCircle_ = true;
        setTapEnabled(false);
        numberVisible_ = false;
        changed();
        return;
    }
    if (cell_->daubed()) {
        showCircle_ = true;
        stopDaubAlert();
        if (cell_->validDaub()) {
            setTapEnabled(false);
            displayXP();
        }
    } else {
        showCircle_ = false;
    }
    if (isDaubKind(powerupType_)) setTapEnabled(false);
    // Must come last: it sets the final colour and visibility of the number and emits drawn, so
    // this path needs no changed() of its own.
    setDaubNumberLabel(cell_->daubed());
}

void CardNumberItemRenderer::setDaubNumberLabel(bool daubed) {
    if (cell_->blank() || isDaubKind(cell_->powerupKind())) {
        // Only the visibility goes; numberText_ keeps its last value.
        numberVisible_ = false;
    } else {
        textColor_ = daubed ? DAUBED_COLOR : numberColor(cell_->number());
        numberVisible_ = true;
        numberText_ = QString::number(cell_->number());
    }
    changed();
}

// A null power-up counts as NULL_KIND. The kind is taken over at once, and only the way to its
// resting frame is animated.
void CardNumberItemRenderer::addPowerUpAsset(const std::shared_ptr<PowerupVO>& powerup, bool play) {
    const qint32 kind = powerup ? powerup->type() : PowerupVO::NULL_KIND;
    const int frame = restingFrame(kind);
    if (frame == 0) return;
    // Where animatesPowerups() is false, every kind loses its animation. Where it is true, only
    // the chest and the coin can lose theirs, when isPhone() holds; the daubs and the instant win
    // still play.
    if (!animatesPowerups() || kind == PowerupDTO::TREASURE_SQUARE || kind == PowerupDTO::COIN_SQUARE) {
        // Chest and coin drops never animate on a mobile runtime; phones show every symbol still.
        if (!animatesPowerups() || AbstractSkinnableComponent::isPhone()) play = false;
    }
    if (isDaubKind(kind)) stopDaubAlert();
    powerupType_ = kind;
    // An animated symbol starts on 1, so that changed() does not show the resting frame for a
    // moment before the tween's first step.
    powerupFrame_ = play ? 1 : frame;
    changed();
    if (play) {
        // Thirty frames a second: 16 frames take 16 * 1000 / 30 = 533 ms, 60 frames take 2000 ms.
        tweens().to(&powerupFrame_, {.from = 1,
                                     .to = static_cast<double>(frame),
                                     .durationMs = frame * 1000 / 30,
                                     .easing = QEasingCurve::Linear,
                                     .update = [this](double value) {
                                         // The fraction is cut off, so the resting frame is
                                         // reached only when the tween arrives at its end value.
                                         powerupFrame_ = static_cast<int>(value);
                                         changed();
                                     }});
    }
}

void CardNumberItemRenderer::playPowerUp(bool play) { addPowerUpAsset(cell_->powerup(), play); }

void CardNumberItemRenderer::reset() {
    // An empty cell until a card gives it one: a card with fewer numbers than the last leaves the
    // others empty, not showing the last round's.
    cell_ = std::make_shared<CardNumberVO>(-1);
    numberText_.clear();
    setTapEnabled(true);
    showCircle_ = false;
    powerupType_ = -1;
    numberVisible_ = true;
    stopDaubAlert();
    changed();
}

void CardNumberItemRenderer::displayXP() {
    // This return also skips the coin and chest pops, which are queued below. A valid daub worth 0
    // experience thus shows no pop from here at all.
    if ((cell_->xp() == 0 && cell_->validDaub()) || isDaubKind(powerupType_)) return;
    queuePop(BundleText{QStringLiteral("cards"), QStringLiteral("card_xp_pop"), {QString::number(cell_->xp())}},
             DAUBED_COLOR);
    // The coin or chest pop follows the experience.
    if (cell_->powerupKind() == PowerupDTO::COIN_SQUARE) displayCoin();
    if (cell_->powerupKind() == PowerupDTO::TREASURE_SQUARE) displayTreasureChest();
}

void CardNumberItemRenderer::displayCoin() {
    if (cell_->powerupKind() != PowerupDTO::COIN_SQUARE) return;
    // Copied into the lambda because the pop may wait in the queue, and by the time its text is
    // read cell_ can be another cell.
    const qint32 coins = cell_->coins();
    queuePop(ViewText::made([coins] {
                 return ResourceManager::getInstance().getCountedString(QStringLiteral("cards"),
                                                                        QStringLiteral("card_coins_pop"), coins);
             }),
             QColor(0xFF, 0xF2, 0x0F));
}

void CardNumberItemRenderer::displayTreasureChest() {
    if (cell_->powerupKind() != PowerupDTO::TREASURE_SQUARE) return;
    queuePop(BundleText{QStringLiteral("cards"), QStringLiteral("card_chest_pop"), {}}, QColor(0x8B, 0x31, 0x06));
}

// While popRunning_ is set the new pop just waits, since the end of the current one calls
// startNextPop. Starting it here as well would put two sets of tweens on the same opacity and
// height.
void CardNumberItemRenderer::queuePop(const ViewText& popText, const QColor& color) {
    popQueue_.push_back({popText, color});
    if (!popRunning_) startNextPop();
}

// Shows the pops in the order they were queued, one at a time. Each takes 150 ms to fade in, 600
// to rise and 150 to fade out, 900 ms in all, so a coin pop behind an experience pop begins about
// 900 ms after it.
void CardNumberItemRenderer::startNextPop() {
    if (popQueue_.empty()) {
        // Ends the chain. Without clearing the flag, later pops would be queued and never start.
        popRunning_ = false;
        popOpacity_ = 0;
        popY_ = popRestY();
        Q_EMIT popChanged();
        return;
    }
    popRunning_ = true;
    // Copied out before the erase, which would leave a reference to the front element invalid.
    const Pop pop = popQueue_.front();
    popQueue_.erase(popQueue_.begin());
    popText_ = pop.text.text();
    popColor_ = pop.color;
    popY_ = popRestY();
    popOpacity_ = 0;
    Q_EMIT popChanged();
    // Fade in, rise, fade out; the next pop starts where this one ends.
    tweens().to(&popOwner_, {.from = 0,
                             .to = 1,
                             .durationMs = POP_FADE_MS,
                             .update =
                                 [this](double v) {
                                     popOpacity_ = v;
                                     Q_EMIT popChanged();
                                 },
                             .complete =
                                 [this] {
                                     tweens().to(&popOwner_, {.from = popRestY(),
                                                              .to = popRestY() + POP_RISE,
                                                              .durationMs = POP_MOVE_MS,
                                                              .update =
                                                                  [this](double v) {
                                                                      popY_ = v;
                                                                      Q_EMIT popChanged();
                                                                  },
                                                              .complete =
                                                                  [this] {
                                                                      tweens().to(
                                                                          &popOwner_,
                                                                          {.from = 1,
                                                                           .to = 0,
                                                                           .durationMs = POP_FADE_MS,
                                                                           .update =
                                                                               [this](double v) {
                                                                                   popOpacity_ = v;
                                                                                   Q_EMIT popChanged();
                                                                               },
                                                                           .complete = [this] { startNextPop(); }});
                                                                  }});
                                 }});
}

void CardNumberItemRenderer::playDaubAlert() {
    // Cancels a blink in progress and sets the counter back to 0, so a repeated alert runs its
    // full series again.
    stopDaubAlert();
    alertVisible_ = true;
    Q_EMIT alertChanged();
    blink();
}

// One blink: the tint rises for 500 ms and falls for 500 ms. The counter goes up at the start, so
// after the twentieth blink 20 < 20 fails and the alert stops, about 20 seconds after it began.
void CardNumberItemRenderer::blink() {
    ++fadeCounter_;
    tweens().to(&alertOwner_, {.from = 0,
                               .to = 1,
                               .durationMs = FADE_DURATION,
                               .easing = QEasingCurve::Linear,
                               .update =
                                   [this](double v) {
                                       alertTint_ = v;
                                       Q_EMIT alertChanged();
                                   },
                               .complete =
                                   [this] {
                                       tweens().to(&alertOwner_, {.from = 1,
                                                                  .to = 0,
                                                                  .durationMs = FADE_DURATION,
                                                                  .easing = QEasingCurve::Linear,
                                                                  .update = [this](double v) {
                                                                      alertTint_ = v;
                                                                      Q_EMIT alertChanged();
                                                                  }});
                                       // Set off together with the fade-out and just as long, so
                                       // the next blink begins when the tint is back at 0.
                                       tweens().delayedCall(&alertOwner_, FADE_DURATION, [this] {
                                           if (fadeCounter_ < ANIMATION_FADE_AMOUNT)
                                               blink();
                                           else
                                               stopDaubAlert();
                                       });
                                   }});
}

void CardNumberItemRenderer::stopDaubAlert() {
    // Tweens and delayed calls both have to go: a delayed call left behind would start blinking
    // again after the stop.
    if (tweens_) {
        tweens_->killTweensOf(&alertOwner_);
        tweens_->killDelayedCallsTo(&alertOwner_);
    }
    // Remembered before the fields are cleared, so that stopping a square without an alert emits
    // nothing and does not refresh the card's picture.
    const bool was = alertVisible_ || fadeCounter_ != 0;
    alertVisible_ = false;
    alertTint_ = 0;
    fadeCounter_ = 0;
    if (was) Q_EMIT alertChanged();
}

void CardNumberItemRenderer::mousePressEvent(QMouseEvent* event) {
    // A refused tap leaves the press unaccepted, and Qt then offers it to the items underneath.
    guard(QStringLiteral("mousePressEvent"), [&] { event->setAccepted(tap()); });
}

bool CardNumberItemRenderer::tap() {
    if (!tapEnabled_) return false;
    // The nearest CardComponent above takes the cell. The tap counts as used even if there is
    // none, because the result tells only whether the square takes taps.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* card = qobject_cast<CardComponent*>(item)) {
            card->onCardNumberClick(cell_);
            break;
        }
    return true;
}

}  // namespace caldmere
