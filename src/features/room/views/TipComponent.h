#pragma once
// The room's tip panel: one short hint at a time, the next every 5 seconds while the panel shows
// or at once on a tap. Special rooms lead with a hint of their own. It sits in the room skin rather
// than in the popup layer.

#include "platform/Tweens.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

class Random;

class TipComponent : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY tipChanged)
    Q_PROPERTY(QString currentTip READ currentTip NOTIFY tipChanged)
public:
    static constexpr int REFRESH_TIME = 5;
    static const QStringList& generalTips();
    static const QStringList& boostTips();

    explicit TipComponent(QQuickItem* parent = nullptr);
    ~TipComponent() override;

    const QString& message() const { return message_; }
    const QString& currentTip() const { return currentTip_; }
    const QStringList& tipList() const { return tips_; }
    int position() const { return position_; }

    void nextTip();
    Q_INVOKABLE void onMessageClick() { nextTip(); }
    void reset();

Q_SIGNALS:
    void tipChanged();

protected:
    void postConstructDispatch() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void languageChanged() override;

private:
    void buildTipList();
    Tweens& tweens();

    QStringList tips_;
    bool built_ = false;
    int position_ = 0;
    QString message_;
    QString currentTip_;
    std::shared_ptr<Random> random_;
    std::unique_ptr<Tweens> tweens_;
};

}  // namespace caldmere
