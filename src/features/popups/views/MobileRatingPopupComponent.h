#pragma once
// Asks the player to rate the game in the store. It answers with one outcome when it closes: the
// one its button chose, or "Not Now" for any other close. Two seconds after it came onto the
// stage, a press anywhere outside the dialog, the shade included, answers "Not Now" too.

#include "platform/Clock.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class MobileRatingPopupComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString ratingTitle READ ratingTitle NOTIFY textsChanged)
    Q_PROPERTY(QString ratingPrompt READ ratingPrompt NOTIFY textsChanged)
    Q_PROPERTY(QString ratingButtonPrompt READ ratingButtonPrompt NOTIFY textsChanged)
public:
    static constexpr qint64 OUTSIDE_PRESS_DELAY_MS = 2000;

    explicit MobileRatingPopupComponent(QQuickItem* parent = nullptr);

    const QString& outcome() const { return outcome_; }
    QString ratingTitle() const;
    QString ratingPrompt() const;
    QString ratingButtonPrompt() const;
    // Whether a press outside the dialog answers now.
    bool outsidePressArmed() const { return armed_; }

    void setClock(std::shared_ptr<Clock> clock) { clock_ = std::move(clock); }

    Q_INVOKABLE void notNow();
    Q_INVOKABLE void gotoRating();
    Q_INVOKABLE void provideFeekback();

Q_SIGNALS:
    void textsChanged();

protected:
    void languageChanged() override { Q_EMIT textsChanged(); }
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(const QString& outcome);
    void arm();

    QString outcome_;
    std::shared_ptr<Clock> clock_;
    Timer armTimer_;
    QPointer<QQuickWindow> armedOn_;
    bool armed_ = false;
};

}  // namespace caldmere
