/*
 * Reveals a row of trophies one after another without a shared controller. Each item, on entering
 * a window, counts the renderers before it in its parent and waits that many steps on the injected
 * clock before it reveals itself.
 */
#include "features/rewards/views/ShareWinItemRenderer.h"

#include "assets/sound/SoundSingleton.h"
#include "framework/Injector.h"
#include "platform/ErrorBarrier.h"
#include "ui/AbstractSkinnableComponent.h"

#include <QDebug>

namespace caldmere {

ShareWinItemRenderer::ShareWinItemRenderer(QQuickItem* parent) : QQuickItem(parent) {}

void ShareWinItemRenderer::setRank(int rank) {
    if (rank_ == rank) return;
    rank_ = rank;
    Q_EMIT rankChanged();
}

void ShareWinItemRenderer::itemChange(ItemChange change, const ItemChangeData& value) {
    guard(QStringLiteral("itemChange"), [&] {
        QQuickItem::itemChange(change, value);
        // The window is null when the item leaves a scene, so leaving starts nothing. An item
        // already revealed or still waiting is not started again.
        if (change == ItemSceneChange && value.window && !revealed_ && !wait_.active()) doAnimation();
    });
}

void ShareWinItemRenderer::doAnimation() {
    if (AbstractSkinnableComponent::isPhone()) {
        reveal(false);
        return;
    }
    // Other kinds of children are not counted. The third trophy gets index 2 and waits 2 * 1250 =
    // 2500 ms; the first waits 0.
    int index = 0;
    if (QQuickItem* row = parentItem())
        for (QQuickItem* sibling : row->childItems()) {
            if (sibling == this) break;
            if (qobject_cast<ShareWinItemRenderer*>(sibling)) ++index;
        }
    qDebug().noquote() << "ShareWinItemRenderer::doAnimation()";
    Injector* injector = Injector::current();
    if (!injector || !injector->hasMapping<Clock>()) {
        reveal(true);
        return;
    }
    wait_ = injector->get<Clock>()->after(index * STEP_MS, [this] { reveal(true); });
}

void ShareWinItemRenderer::reveal(bool withSound) {
    if (withSound) SoundSingleton::instance().effectPlayer->play(QStringLiteral("BingoDialog"));
    revealed_ = true;
    Q_EMIT revealedChanged();
}

}  // namespace caldmere
