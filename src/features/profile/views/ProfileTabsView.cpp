/*
 * Gives tabbed profile views their common base: a derived class supplies the rows through
 * tabRows(), and this code finds a row by name, keeps the selected name and moves the background.
 * It also takes the view's height from the skin and keeps the skin the size of the view.
 */
#include "features/profile/views/ProfileTabsView.h"

#include "platform/ErrorBarrier.h"
#include "ui/SymbolVisualElement.h"

namespace caldmere {

ProfileTabsView::ProfileTabsView(const QString& skinName, QQuickItem* parent)
    : AbstractSkinnablePopupComponent(parent) {
    setSkinName(skinName);
    // Hidden until first shown: the back key reads the visibility.
    setVisible(false);
    setWidth(WIDTH);
}

const ProfileTabsView::Tab* ProfileTabsView::tabRow(const QString& name) const {
    for (const Tab& row : tabRows())
        if (row.name == name) return &row;
    return nullptr;
}

void ProfileTabsView::setSelectedTab(const QString& tab) {
    if (selectedTab_ == tab) return;
    selectedTab_ = tab;
    Q_EMIT selectedTabChanged();
}

void ProfileTabsView::followFrame(int frame) {
    if (!clock_) {
        showFrame(frame);
        return;
    }
    pendingFrame_ = clock_->onFrame([this, frame](qint64) {
        pendingFrame_.reset();
        showFrame(frame);
    });
}

void ProfileTabsView::showFrame(int frame) {
    if (auto* background = part<SymbolVisualElement>(QStringLiteral("backgroundElement"))) background->setFrame(frame);
}

void ProfileTabsView::skinAttached() {
    AbstractSkinnablePopupComponent::skinAttached();
    if (QQuickItem* item = skin()) setHeight(item->implicitHeight());
}

void ProfileTabsView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    guard(QStringLiteral("geometryChange"), [&] {
        // setWidth() calls this method again with the right width, and that inner call does the
        // work below. A layout asking for 1024 is thus set back to 800, and the return keeps the
        // skin from being sized to 1024 afterwards.
        if (newGeometry.width() != WIDTH) {
            setWidth(WIDTH);
            return;
        }
        QQuickItem::geometryChange(newGeometry, oldGeometry);
        if (QQuickItem* item = skin()) item->setSize(newGeometry.size());
    });
}

}  // namespace caldmere
