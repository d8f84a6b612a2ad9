/*
 * Records which answer closes the popup and, after a delay, watches the window for presses outside
 * the dialog. Coming onto a window starts the timer, arm installs an event filter there, and
 * eventFilter turns an outside press into notNow. Leaving the window removes the filter. Without a
 * clock the watch starts at once.
 */
#include "features/popups/views/MobileRatingPopupComponent.h"

#include "assets/ResourceManager.h"
#include "core/config/PartnerConstants.h"
#include "core/util/BuildInfo.h"
#include "platform/ErrorBarrier.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace caldmere {

MobileRatingPopupComponent::MobileRatingPopupComponent(QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent), outcome_(RatingConstants::NOT_NOW) {
    setSkinName(QStringLiteral("MobileRatingPopupSkin"));
}

namespace {
// A text of the prompt with the game's name in it.
QString named(const char* key) {
    return ResourceManager::getInstance().getString(QStringLiteral("mobile"), QString::fromLatin1(key),
                                                    {BuildInfo::appName()});
}
}  // namespace

QString MobileRatingPopupComponent::ratingTitle() const { return named("apprater_title"); }

QString MobileRatingPopupComponent::ratingPrompt() const { return named("apprater_prompt"); }

QString MobileRatingPopupComponent::ratingButtonPrompt() const { return named("apprater_rate"); }

// The outcome is stored before close(), so whoever reads it while the popup closes finds the
// chosen answer.
void MobileRatingPopupComponent::answer(const QString& outcome) {
    outcome_ = outcome;
    close();
}

void MobileRatingPopupComponent::notNow() { answer(RatingConstants::NOT_NOW); }
void MobileRatingPopupComponent::gotoRating() { answer(RatingConstants::GO_TO_RATING); }
void MobileRatingPopupComponent::provideFeekback() { answer(RatingConstants::PROVIDE_FEEDBACK); }

void MobileRatingPopupComponent::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        AbstractSkinnablePopupComponent::itemChange(change, value);
        if (change != ItemSceneChange) return;
        if (!value.window) {
            if (armedOn_) armedOn_->removeEventFilter(this);
            armedOn_.clear();
            return;
        }
        // Another change of scene while the timer runs does not start the two seconds again.
        if (armed_ || armTimer_.active()) return;
        if (!clock_) {
            arm();
            return;
        }
        armTimer_ = clock_->after(OUTSIDE_PRESS_DELAY_MS, [this] { arm(); });
    });
}

void MobileRatingPopupComponent::arm() {
    // Gone from the stage already (answered within the two seconds): nothing to hear.
    if (armed_ || !window()) return;
    armed_ = true;
    armedOn_ = window();
    // The filter sits on the window because a press outside the dialog may belong to any other
    // item.
    armedOn_->installEventFilter(this);
}

bool MobileRatingPopupComponent::eventFilter(QObject* watched, QEvent* event) {
    return guard(QStringLiteral("eventFilter"), false, [&]() -> bool {
        if (watched == armedOn_ && event->type() == QEvent::MouseButtonPress) {
            // Without a skin the popup's own area counts as the dialog.
            QQuickItem* dialog = skin() ? skin() : this;
            // Mapped into the dialog's own coordinates, which takes its position and scale into
            // account. With an unscaled dialog at (100, 50), a press at (90, 60) becomes (-10, 10)
            // and lies outside.
            const QPointF at = dialog->mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition());
            if (!dialog->contains(at)) notNow();
        }
        // An outside press is not swallowed here; the base class decides whether it goes on.
        return AbstractSkinnablePopupComponent::eventFilter(watched, event);
    });
}

}  // namespace caldmere
