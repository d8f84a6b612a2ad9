#include "features/tutorial/views/SlotsTutorialViews.h"

#include "core/config/Constants.h"
#include "core/contracts/IConfigurationModel.h"
#include "core/events/FacebookAppEvent.h"
#include "core/events/LobbyEvent.h"
#include "core/events/TutorialStateEvent.h"
#include "features/lobby/views/LobbyComponent.h"
#include "features/tutorial/views/TutorialViews.h"
#include "platform/ErrorBarrier.h"
#include "ui/MadeAsQml.h"
#include "ui/Stage.h"
#include "ui/buttons/UIButton.h"

#include <QQuickWindow>

namespace caldmere {

namespace {
using E = TutorialStateEvent;

// The shade reaches well past the lobby on every side, whatever the layout.
constexpr double SHADE_WIDTH = 2000;
constexpr double SHADE_EXTRA_HEIGHT = 400;
// The cut-out stands this far right of its table's x, in the shade's coordinates.
constexpr double CUT_OUT_OFFSET = 600;
constexpr double CORNER = 20;

// The named item among the drawn children of root, depth first.
QQuickItem* drawnChild(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = drawnChild(child, name)) return found;
    }
    return nullptr;
}

QRectF shadeArea(const QQuickItem* item) {
    const QQuickWindow* window = item->window();
    const double stageHeight = window ? window->contentItem()->height() : 700;
    return QRectF(0, 0, SHADE_WIDTH, stageHeight + SHADE_EXTRA_HEIGHT);
}
}  // namespace

// The prompt.

SlotsTutorialPromptComponent::SlotsTutorialPromptComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("SlotsTutorialPromptSkin"));
}

void SlotsTutorialPromptComponent::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
}

void SlotsTutorialPromptComponent::setActionButtonVisible(bool visible) {
    if (visible == actionButtonVisible_) return;
    actionButtonVisible_ = visible;
    Q_EMIT actionButtonVisibleChanged();
}

void SlotsTutorialPromptComponent::skinAttached() {
    if (auto* button = part<UIButton>(QStringLiteral("actionButton")))
        connectGuarded(button, &UIButton::uiClick, this, [this] { actionButtonClick(); });
}

void SlotsTutorialPromptComponent::actionButtonClick() {
    dispatch(std::make_shared<TutorialStateEvent>(E::STEP_COMPLETED));
}

// The overlay.

SlotsTutorialOverlayComponent::SlotsTutorialOverlayComponent(QQuickItem* parent) : AbstractSkinnableComponent(parent) {
    setSkinName(QStringLiteral("SlotsTutorialOverlaySkin"));
    hasPhoneSkin = true;
    setVisible(false);
    // Most players never see it: its skin is made when it shows, not with the game's first frame.
    setSkinOnlyWhileShown(true);
}

void SlotsTutorialOverlayComponent::setIsFacebookUser(bool value) {
    if (value == isFacebookUser_) return;
    isFacebookUser_ = value;
    Q_EMIT isFacebookUserChanged();
}

QRectF SlotsTutorialOverlayComponent::cutOut(bool regional, bool phone, bool facebook) {
    QRectF table;
    if (regional)
        table = phone ? QRectF(724, 158, 72, 72) : QRectF(facebook ? 703 : 466, 612, 72, 72);
    else
        table = phone ? QRectF(736, 158, 64, 88) : QRectF(facebook ? 726 : 468, 602, 84, 96);
    return table.translated(CUT_OUT_OFFSET, 0);
}

void SlotsTutorialOverlayComponent::skinAttached() {
    shade_ = part<TutorialShade>(QStringLiteral("shadowContainer"));
    if (auto* exitButton = part<UIButton>(QStringLiteral("exitButton")))
        connectGuarded(exitButton, &UIButton::uiClick, this, [this] { exit(); });
}

void SlotsTutorialOverlayComponent::checkSplitTest() {
    const bool tested =
        configurationModel() && configurationModel()->split_key() == SplitTestConst::SLOT_TUTORIAL_NO_ACTIONS;
    if (tested == isSplitTested_) return;
    isSplitTested_ = tested;
    Q_EMIT isSplitTestedChanged();
}

void SlotsTutorialOverlayComponent::draw() {
    // Shown first: that makes its skin, whose shade and blocker are drawn below.
    setVisible(true);
    const QRectF area = shadeArea(this);
    const bool regional = configurationModel() && configurationModel()->oxuBehavior();
    const QRectF hole = cutOut(regional, isPhone(), isFacebookUser_);
    alignOn(hole);
    // A fresh tap blocker of the shade's shape; the cut-out lets the tap reach the tab beneath.
    if (QQuickItem* holder = part(QStringLiteral("clickBlocker"))) {
        delete blocker_.data();
        blocker_ = new TutorialShade(holder);
        blocker_->setObjectName(QStringLiteral("slotsTutorialTapBlocker"));
        blocker_->setColor(Qt::transparent);
        blocker_->setSize(area.size());
        blocker_->fill(area);
        blocker_->addRoundedRect(hole, CORNER);
    }
    if (shade_) {
        shade_->clear();
        shade_->fill(area);
        shade_->addRoundedRect(hole, CORNER);
    }
}

void SlotsTutorialOverlayComponent::alignOn(const QRectF& hole) {
    // The lobby places its tabs by its own layout (a Facebook player's dock moves them): the shade and the
    // blocker move so that the cut-out stands where the slots tab is, wherever the skin put them.
    LobbyComponent* lobby = LobbyComponent::instance();
    QQuickItem* tab = drawnChild(lobby, QStringLiteral("classicSlotsLobbyButton"));
    if (!tab || !tab->window() || !shade_ || !shade_->parentItem()) return;
    const QPointF tabCorner = shade_->parentItem()->mapFromItem(tab, QPointF(0, 0));
    const QPointF origin = tabCorner - hole.topLeft();
    shade_->setPosition(origin);
    if (QQuickItem* holder = part(QStringLiteral("clickBlocker"))) holder->setPosition(origin);
}

void SlotsTutorialOverlayComponent::exit() {
    // Whatever shows, the player leaves the open-slots step: that is the only one with an overlay.
    dispatch(std::make_shared<TutorialStateEvent>(
        E::SKIP_TUTORIAL,
        std::any(Json{{"type", E::TYPE_SLOTS.toStdString()}, {"step", E::OPEN_SLOTS_ACTION.toStdString()}})));
    setVisible(false);
}

void SlotsTutorialOverlayComponent::close() { setVisible(false); }

// The mediators.

void SlotsTutorialOverlayComponentMediator::initializeContextListeners() {
    addContextListener(E::ACTIVATE_SLOTS_TUTORIAL, [this](const EventPtr& event) { activate(event); });
}

void SlotsTutorialOverlayComponentMediator::activate(const EventPtr& event) {
    if (!view) return;
    const auto* typed = dynamic_cast<const AbstractEvent*>(event.get());
    const bool* facebook = typed ? typed->dataAs<bool>() : nullptr;
    view->setIsFacebookUser(facebook && *facebook);
    // A second activation starts the hint again: its listeners are not doubled.
    during_.clear();
    during_.push_back(eventDispatcher->on(E::SLOTS_FINISH, [this](const EventPtr&) { finish(); }));
    during_.push_back(eventDispatcher->on(LobbyEvent::LOBBY_CHANGE, [this](const EventPtr& change) {
        const auto* lobby = dynamic_cast<const AbstractEvent*>(change.get());
        const QString* id = lobby ? lobby->dataAs<QString>() : nullptr;
        if (view && (!id || *id != LobbyEvent::LOBBY_CLASSIC_SLOTS)) view->close();
    }));
    view->checkSplitTest();
    view->draw();
}

void SlotsTutorialOverlayComponentMediator::finish() {
    during_.clear();
    if (view) view->close();
}

void SlotsTutorialPlacement::initialize() {
    // Placed at once, with the game's content: its mediator hears the hint's activation from its making on,
    // and that can come before the window's first frame.
    auto* stage = qobject_cast<Stage*>(viewObject());
    QQuickItem* layer = stage ? stage->screens() : nullptr;
    if (!layer || layer->findChild<SlotsTutorialOverlayComponent*>()) return;
    auto* view = new SlotsTutorialOverlayComponent();
    view->setParent(layer);  // owned by the layer, and found there again
    view->setParentItem(layer);
    view->setZ(1000);
    view->setSize(layer->size());
    connectGuarded(layer, &QQuickItem::widthChanged, view, [view, layer] { view->setWidth(layer->width()); });
    connectGuarded(layer, &QQuickItem::heightChanged, view, [view, layer] { view->setHeight(layer->height()); });
    completeAsQml(view);
}

}  // namespace caldmere
