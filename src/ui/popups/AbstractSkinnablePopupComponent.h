#pragma once
// The base of every skinned popup: the flags the popup queue reads, opening on the stage's popup
// layer over a parent (the stage when none is given), closing, confirming and cancelling. Its
// notices ("PopupEvent::open", "::close", "::confirm", "::cancel") go out on its own view events
// and bubble to the components above it. A skin part "closeButton" closes it on the press.
//
//     class WaysToWinPopupComponent : public AbstractSkinnablePopupComponent {
//     public:
//         WaysToWinPopupComponent() { setSkinName(QStringLiteral("WaysToWinPopupSkin")); }
//     };

#include "core/contracts/IPopup.h"
#include "ui/Component.h"

namespace caldmere {

class PopupEvent;

class AbstractSkinnablePopupComponent : public Component, public IPopup {
    Q_OBJECT
    Q_PROPERTY(bool isModal READ isModal WRITE setIsModal NOTIFY flagsChanged)
    Q_PROPERTY(bool isCentered READ isCentered WRITE setIsCentered NOTIFY flagsChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY flagsChanged)
public:
    explicit AbstractSkinnablePopupComponent(QQuickItem* parent = nullptr);
    AbstractSkinnablePopupComponent(bool modal, bool centered, bool active, QQuickItem* parent = nullptr);
    ~AbstractSkinnablePopupComponent() override;

    Bus& viewEvents() override { return Component::viewEvents(); }

    bool isModal() const override { return modal_; }
    void setIsModal(bool modal) override;
    bool isCentered() const override { return centered_; }
    void setIsCentered(bool centered) override;
    bool isActive() const override { return active_; }
    void setIsActive(bool active) override;
    bool isDeferred() const override { return deferred_; }
    void setIsDeferred(bool deferred) override { deferred_ = deferred; }
    bool allowMultiples() const override { return allowMultiples_; }
    void setAllowMultiples(bool allow) override { allowMultiples_ = allow; }
    QQuickItem* popupParent() const override { return popupParent_; }

    void open(QQuickItem* parent = nullptr) override;
    void close() override;
    void center() override;
    void confirm() override;
    void cancel() override;

    // For a popup that was never opened (the queue refused or dropped it): lets go of its skin while
    // the popup is whole, whose bindings read the popup, then goes after the skin.
    void discard() override;

    // Whether it is on the popup layer now.
    bool isOpen() const;
    // The scale the popup command gave the skin to fit it on the screen; 1 when it fits.
    double skinScale() const { return skinScale_; }
    void setSkinScale(double scale);

    // The close button's press. Subclasses refuse closing here, or add work, or ask first.
    Q_INVOKABLE virtual void onCloseButtonClick();

Q_SIGNALS:
    void flagsChanged();
    // The popup is on the popup layer for the first time, with its skin; the popup command fits
    // it then.
    void initialized();

protected:
    void skinAttached() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    // Sends a popup notice on this popup and returns it, so that the caller can read it back.
    std::shared_ptr<PopupEvent> notify(const QString& type);
    // Takes the popup's size from its skin's: the skin's natural size times its fitting scale.
    void measureSkin();

private:
    void listenToCloseButton(bool on);

    bool modal_, centered_, active_;
    bool deferred_ = false;
    bool allowMultiples_ = false;
    bool initialized_ = false;
    double skinScale_ = 1;
    QPointer<QQuickItem> popupParent_;
    QPointer<QQuickItem> closeButton_;
};

}  // namespace caldmere
