/*
 * Shows one overlay at a time on a card: a call's result, the game over, or a bonus effect that
 * fades away by itself. Events of the host card drive it. A show first clears what was there, then
 * picks the symbol by the overlay's name and either plays it or holds a still frame; once the
 * symbol's asset has loaded, frame scripts stop the clip at set places. A hide, a finished fade
 * and the next show all end an overlay through clear().
 */
#include "features/cards/views/CardOverlayGroup.h"

#include "core/contracts/ILobbyModel.h"
#include "core/records/GameRoomVO.h"
#include "features/cards/views/CardComponent.h"
#include "features/cards/views/OverlayEvent.h"
#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

namespace {
// Where each effect's own timeline stops, and whether it then asks to be taken away.
struct Script {
    std::vector<int> stops;
    bool raisesStop = false;
};
// A symbol that is not listed, such as BBadCall, gets no scripts from here.
Script scriptOf(const QString& symbol) {
    // Played from frame 1, the clip halts at 33; the stop at 90 matters only if it is set going
    // again.
    if (symbol == QLatin1String("BBingoWin") || symbol == QLatin1String("BAutoBingoAnimation")) return {{33, 90}};
    if (symbol == QLatin1String("BDoublePayoutAnimation")) return {{28}, true};
    if (symbol == QLatin1String("BDoubleXPAnimation")) return {{30}, true};
    return {};
}
}  // namespace

CardOverlayGroup::CardOverlayGroup(QQuickItem* parent) : QQuickItem(parent) {}

CardOverlayGroup::~CardOverlayGroup() = default;

Tweens& CardOverlayGroup::tweens() {
    if (!tweens_) {
        auto clock = findMapped<Clock>();
        tweens_ = std::make_unique<Tweens>(clock ? clock : Clock::real());
    }
    return *tweens_;
}

void CardOverlayGroup::setHost(CardComponent* card) {
    if (host_ == card) return;
    host_ = card;
    // Emptied before the new card is looked at, so that a null card leaves no watch behind.
    showWatch_ = {};
    hideWatch_ = {};
    reopenWatch_ = {};
    if (card) {
        showWatch_ = card->viewEvents().on(OverlayEvent::SHOW, [this](const EventPtr& event) {
            show(std::static_pointer_cast<OverlayEvent>(event)->overlay);
        });
        hideWatch_ = card->viewEvents().on(OverlayEvent::HIDE, [this](const EventPtr&) { hide(); });
        reopenWatch_ = card->viewEvents().on(OverlayEvent::REOPEN_PLAY_AGAIN, [this](const EventPtr&) {
            // Only a button that is showing but was used up by a click is opened again;
            // playAgainClicked is what disables it.
            if (current_ == OverlayEvent::BAD_OVERLAY && playAgainShown_ && !playAgainEnabled_) {
                playAgainEnabled_ = true;
                Q_EMIT playAgainChanged();
            }
        });
    }
    Q_EMIT hostChanged();
}

void CardOverlayGroup::setFade(double value) {
    fade_ = value;
    Q_EMIT fadeChanged();
}

// The flags change at once, so a button fading out already refuses clicks. The fade starts from
// the present opacity, so turning it round halfway does not make the button jump.
void CardOverlayGroup::setPlayAgain(bool shown, bool enabled) {
    playAgainShown_ = shown;
    playAgainEnabled_ = enabled;
    tweens().killTweensOf(&playAgainOwner_);
    tweens().to(&playAgainOwner_,
                {.from = playAgainOpacity_, .to = shown ? 1.0 : 0.0, .durationMs = FADE_MS, .update = [this](double v) {
                     playAgainOpacity_ = v;
                     Q_EMIT playAgainChanged();
                 }});
    Q_EMIT playAgainChanged();
}

void CardOverlayGroup::show(const QString& name) {
    // Comes first because it stops a fade still running, whose end would otherwise clear the
    // overlay about to be made.
    clear();
    current_ = name;
    const bool blackout = host_ && host_->currentGameRoom() && host_->currentGameRoom()->isBlackout();
    QString symbol;
    QVariant start = 1;
    stillFrame_ = 0;
    if (name == OverlayEvent::BAD_OVERLAY) {
        // A blackout room has its own bad call only when it is animated; held still, both kinds of
        // room use BBadCall.
        symbol = blackout && !stillFrames_ ? QStringLiteral("BBlackoutBadCall") : QStringLiteral("BBadCall");
        start = 2;
        stillFrame_ = 21;
    } else if (name == OverlayEvent::GAME_OVER_OVERLAY) {
        symbol = QStringLiteral("BBadCallGameOver");
        stillFrame_ = 20;
    } else if (name == OverlayEvent::WIN_OVERLAY) {
        symbol = QStringLiteral("BBingoWin");
        stillFrame_ = 33;
    } else if (name == OverlayEvent::AUTO_BINGO_OVERLAY) {
        symbol = QStringLiteral("BAutoBingoAnimation");
        stillFrame_ = 33;
    } else if (name == OverlayEvent::PAY_OVERLAY) {
        symbol = QStringLiteral("BDoublePayoutAnimation");
        stillFrame_ = 12;
    } else if (name == OverlayEvent::XP_OVERLAY) {
        symbol = QStringLiteral("BDoubleXPAnimation");
        stillFrame_ = 12;
    }
    // A name without a symbol still gets an element, but it stays empty and loads nothing.
    auto* element = new SymbolVisualElement(this);
    element->setAcceptedMouseButtons(Qt::NoButton);
    element->setWidth(width());
    element->setHeight(height());
    mcve_ = element;
    mcveName_ = symbol;
    if (!symbol.isEmpty()) {
        // Connected before the name is set, so that an asset that is ready at once is not missed.
        connectGuarded(element, &SymbolVisualElement::assetLoaded, this, [this] { onAssetLoaded(); });
        element->setLinkageName(symbol);
        const bool powerUp = name == OverlayEvent::PAY_OVERLAY || name == OverlayEvent::XP_OVERLAY;
        // The pay and experience effects hold a still frame on tablets too; their movement is the
        // fade below.
        if (stillFrames_ || powerUp)
            element->gotoAndStop(stillFrame_);
        else
            element->gotoAndPlay(start);
        if (powerUp) {
            setPosition({106, 177});
            setFade(0);
            tweens().to(&fadeOwner_, {.from = 0,
                                      .to = 1,
                                      .durationMs = FADE_MS,
                                      .update = [this](double v) { setFade(v); },
                                      .complete =
                                          [this] {
                                              // The delay is the hold at full opacity. At the end
                                              // clear() puts the position and the opacity back for
                                              // the next overlay.
                                              tweens().to(&fadeOwner_, {.from = 1,
                                                                        .to = 0,
                                                                        .durationMs = FADE_MS,
                                                                        .delayMs = HOLD_MS,
                                                                        .update = [this](double v) { setFade(v); },
                                                                        .complete = [this] { clear(); }});
                                          }});
        }
    }
    if (name == OverlayEvent::BAD_OVERLAY) setPlayAgain(true, true);
    Q_EMIT overlayChanged();
}

void CardOverlayGroup::onAssetLoaded() {
    // The overlay may have been cleared by the time its asset is reported.
    if (!mcve_ || !mcve_->asset()) return;
    const Script script = scriptOf(mcveName_);
    QPointer<Clip> clip = mcve_->asset();
    for (int frame : script.stops) {
        const bool raise = script.raisesStop;
        // The script keeps the clip through a QPointer, since the clip may be destroyed before the
        // frame comes.
        clip->addFrameScript(frame, [this, clip, raise] {
            if (clip) clip->stop();
            if (raise) clear();
        });
    }
}

void CardOverlayGroup::hide() {
    // On tablets a result stays until the card is dealt again or restored.
    if (!stillFrames_ && OverlayEvent::isResult(current_) && host_ && !host_->hardReset()) return;
    clear();
    // One hide uses up the card's reset, so the next result stays in place again.
    if (host_) host_->clearHardReset();
}

void CardOverlayGroup::clear() {
    tweens().killTweensOf(&fadeOwner_);
    setPosition({0, 0});
    setFade(1);
    // deleteLater, because clear() can be called from a frame script of the very clip being
    // removed. Unparenting takes the element off the card at once, and childItems() returns a
    // copy, so the loop is not disturbed by it.
    for (QQuickItem* child : childItems())
        if (qobject_cast<SymbolVisualElement*>(child)) child->deleteLater(), child->setParentItem(nullptr);
    mcve_ = nullptr;
    mcveName_.clear();
    // Asked first, so that clearing without a button starts no fade.
    if (playAgainShown_) setPlayAgain(false, false);
    Q_EMIT overlayChanged();
}

void CardOverlayGroup::playAgainClicked() {
    if (!playAgainEnabled_ || !host_) return;
    host_->log(QStringLiteral("CardSkin::onPlayAgainClick()"));
    // Disabled before the card is told, so a second click does nothing, and a reopening the card
    // sends during the call is not overwritten.
    playAgainEnabled_ = false;
    Q_EMIT playAgainChanged();
    host_->onPlayAgainButtonClick();
}

}  // namespace caldmere
