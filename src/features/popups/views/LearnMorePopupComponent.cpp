#include "features/popups/views/LearnMorePopupComponent.h"

#include "assets/ResourceManager.h"
#include "core/records/GameRoomVO.h"
#include "platform/Clock.h"
#include "ui/buttons/UIButton.h"

namespace caldmere {

namespace {
// A page without its text shows an empty body, quietly.
QString textOf(const QString& key) {
    const ResourceManager& texts = ResourceManager::getInstance();
    return texts.hasString(LearnMorePopupComponent::BUNDLE, key) ? texts.getString(LearnMorePopupComponent::BUNDLE, key)
                                                                 : QString();
}
}  // namespace

LearnMorePopupComponent::LearnMorePopupComponent(QQuickItem* parent) : AbstractSkinnablePopupComponent(parent) {
    setSkinName(QStringLiteral("LearnMorePopupComponentSkin"));
}

QString LearnMorePopupComponent::cityId() const {
    const auto room = currentGameRoom();
    return room ? room->key : QString();
}

void LearnMorePopupComponent::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    arrowHooks_.clear();
    leftArrow_ = part<UIButton>(QStringLiteral("leftArrow"));
    rightArrow_ = part<UIButton>(QStringLiteral("rightArrow"));
    if (leftArrow_)
        arrowHooks_.push_back(
            leftArrow_->viewEvents().on(UIButton::UI_CLICK, [this](const EventPtr&) { leftArrowClick(); }));
    if (rightArrow_)
        arrowHooks_.push_back(
            rightArrow_->viewEvents().on(UIButton::UI_CLICK, [this](const EventPtr&) { rightArrowClick(); }));
    updateArrows();
    QPointer<LearnMorePopupComponent> self(this);
    clock->defer(FIRST_PAGE_DELAY_MS, [self] {
        if (!self) return;
        self->totalPagesAmount_ =
            textOf(QStringLiteral("learn_more_body_") + self->cityId() + QStringLiteral("_page_count")).toInt();
        self->openPage(1);
    });
}

void LearnMorePopupComponent::skinDetached() {
    arrowHooks_.clear();
    AbstractSkinnablePopupComponent::skinDetached();
}

void LearnMorePopupComponent::openPage(qint32 page) {
    page_ = page;
    isFirstPage_ = page == 1;
    isLastPage_ = page == totalPagesAmount_;
    QPointer<LearnMorePopupComponent> self(this);
    clock->defer(ARROWS_DELAY_MS, [self] {
        if (self) self->updateArrows();
    });
    const QString key = cityId();
    const auto room = currentGameRoom();
    headerText_ = room ? room->displayName : QString();
    bodyText_ = textOf(QStringLiteral("learn_more_body_") + key + QStringLiteral("_page_") + QString::number(page));
    imageAssetName_ = QStringLiteral("BLearnMore_") + key + QStringLiteral("_") + QString::number(page);
    Q_EMIT pageChanged();
}

void LearnMorePopupComponent::setCurrentPage(qint32 page) {
    if (page == page_) return;
    openPage(page);
    Q_EMIT currentPageChanged();
}

void LearnMorePopupComponent::leftArrowClick() {
    if (page_ - 1 >= 1) setCurrentPage(page_ - 1);
}

void LearnMorePopupComponent::rightArrowClick() {
    if (page_ + 1 <= totalPagesAmount_) setCurrentPage(page_ + 1);
}

void LearnMorePopupComponent::updateArrows() {
    if (leftArrow_) leftArrow_->setVisible(!isFirstPage_);
    if (rightArrow_) rightArrow_->setVisible(!isLastPage_);
}

}  // namespace caldmere
