#pragma once
// The overlay layer of a card skin: it hears its card's overlay requests and shows the matching
// effect symbol. On tablets the effects play and a result (win, auto-bingo, bad call) stays until
// the card marks a hard reset; on phones every overlay is a still frame and any hide clears it.
// The double XP and double payout overlays fade in and out and go by themselves.

#include "features/cards/views/CardComponent.h"
#include "framework/Bus.h"
#include "platform/Tweens.h"

#include "ui/SymbolVisualElement.h"

#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class CardOverlayGroup : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(CardComponent* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(bool stillFrames READ stillFrames WRITE setStillFrames)
    Q_PROPERTY(QString currentOverlay READ currentOverlay NOTIFY overlayChanged)
    Q_PROPERTY(QString mcveName READ mcveName NOTIFY overlayChanged)
    Q_PROPERTY(double fade READ fade NOTIFY fadeChanged)
    Q_PROPERTY(bool playAgainShown READ playAgainShown NOTIFY playAgainChanged)
    Q_PROPERTY(bool playAgainEnabled READ playAgainEnabled NOTIFY playAgainChanged)
    Q_PROPERTY(double playAgainOpacity READ playAgainOpacity NOTIFY playAgainChanged)
public:
    static constexpr qint64 FADE_MS = 400;
    static constexpr qint64 HOLD_MS = 900;

    explicit CardOverlayGroup(QQuickItem* parent = nullptr);
    ~CardOverlayGroup() override;

    CardComponent* host() const { return host_; }
    void setHost(CardComponent* card);
    bool stillFrames() const { return stillFrames_; }
    void setStillFrames(bool still) { stillFrames_ = still; }
    QString currentOverlay() const { return current_; }
    // The effect symbol shown, empty for none.
    QString mcveName() const { return mcveName_; }
    double fade() const { return fade_; }
    bool playAgainShown() const { return playAgainShown_; }
    bool playAgainEnabled() const { return playAgainEnabled_; }
    double playAgainOpacity() const { return playAgainOpacity_; }
    SymbolVisualElement* mcve() const { return mcve_; }

    // The skin's play-again press: once until the next bad call.
    Q_INVOKABLE void playAgainClicked();

Q_SIGNALS:
    void hostChanged();
    void overlayChanged();
    void fadeChanged();
    void playAgainChanged();

private:
    void show(const QString& name);
    void hide();
    void clear();
    void onAssetLoaded();
    void setFade(double value);
    void setPlayAgain(bool shown, bool enabled);
    Tweens& tweens();

    QPointer<CardComponent> host_;
    QPointer<SymbolVisualElement> mcve_;
    Subscription showWatch_;
    Subscription hideWatch_;
    Subscription reopenWatch_;
    std::unique_ptr<Tweens> tweens_;
    QString current_;
    QString mcveName_;
    int stillFrame_ = 0;
    bool stillFrames_ = false;
    double fade_ = 1;
    bool playAgainShown_ = false;
    bool playAgainEnabled_ = false;
    double playAgainOpacity_ = 0;
    int fadeOwner_ = 0;
    int playAgainOwner_ = 0;
};

}  // namespace caldmere
