#pragma once
// The base of the game's buttons: a skinned view whose background is a symbol viewer. Pointer
// input moves the symbol between its frames (1 normal, 2 pointer over, 3 pressed, 4 inactive),
// plays the click sound and announces the press with "UIButton::uiClick" on the button itself at
// the moment the pointer goes down. A button in a skin is one line:
//
//     UIButton { objectName: "spin"; linkageName: "BButtonPrimary" }
//
// and its mediator listens with addViewListener(UIButton::UI_CLICK, ...). A button keeps its skin
// when it leaves the window and shows its resting frame whenever it joins the window or its
// symbol loads: an inactive button stays inactive, a selected tab selected, a toggle as it is.
// A press whose release never reaches the button (something else takes the press, the button or
// its screen is hidden, disabled or taken away on the press itself, the touch is cancelled) ends
// there: the button shows its resting frame again.

#include "core/util/SymbolLibrary.h"
#include "ui/AbstractSkinnableComponent.h"
#include "ui/SymbolVisualElement.h"

#include <QColor>

namespace caldmere {

class UIButton : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool singleFrame READ singleFrame WRITE setSingleFrame)
    Q_PROPERTY(QVariant frame READ frame WRITE setFrame)
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
    Q_PROPERTY(QString clickSound READ clickSound WRITE setClickSound)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChange)
public:
    static inline const QString UI_CLICK = QStringLiteral("UIButton::uiClick");
    static inline const QString BUTTON_ASSET_LOADED = QStringLiteral("buttonAssetLoaded");
    // The frame after a release: 1 on mobile builds, 2 (pointer over) elsewhere.
    static inline bool MOBILE = false;
    // Plays an effect by its sound id; the application hands over its effects channel.
    static inline std::function<void(const QString&)> playEffect;
    // The default click cue.
    static inline const QString DEFAULT_CLICK = QStringLiteral("Button_Click_3");
    // The default click, for a touchable that is no button; silent while no effect player is set.
    static void playClick() {
        if (playEffect) playEffect(DEFAULT_CLICK);
    }

    explicit UIButton(QQuickItem* parent = nullptr);

    QUrl skinClass() const override;

    bool active() const { return active_; }
    void setActive(bool on);
    bool singleFrame() const { return singleFrame_; }
    void setSingleFrame(bool on) { singleFrame_ = on; }
    const QVariant& frame() const { return frame_; }
    void setFrame(const QVariant& frame);
    const QString& linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);
    const SymbolDefinitionPtr& assetClass() const { return assetClass_; }
    void setAssetClass(SymbolDefinitionPtr definition);
    const QString& clickSound() const { return clickSound_; }
    void setClickSound(const QString& sound) { clickSound_ = sound; }
    const QVariant& value() const { return value_; }
    void setValue(const QVariant& value);
    // The plain button has no colour: it reads 0 and ignores writes.
    virtual QColor color() const { return QColor(QRgb(0)); }
    virtual void setColor(const QColor&) {}

    SymbolVisualElement* backgroundElement() const { return background_; }
    QQuickItem* containerGroup() const { return container_; }

    // The frame the button shows while nothing touches it.
    virtual int restingFrame() const { return active_ ? 1 : 4; }
    // Moves the background, when there is one, to a frame.
    void showFrame(int frame);
    // Whether the pointer-over frame shows: with a mouse (not on mobile builds), on a button whose
    // frames follow the pointer. Only such a button takes hover.
    virtual bool showsHover() const { return !MOBILE && !singleFrame_; }

Q_SIGNALS:
    void uiClick();
    void activeChanged();
    void linkageNameChanged();
    void valueChanged();
    void colorChange();

protected:
    // Hooks at the end of each pointer step; empty in every button class.
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}
    virtual void onRollOver() {}
    virtual void onRollOut() {}

    // The pointer steps; the tab and the toggle replace them.
    virtual void pointerPress();
    virtual void pointerRelease();
    virtual void pointerEnter();
    virtual void pointerLeave();
    // The plain button's steps, which subclasses that add to them call first.
    void pressStep(bool withSound = true);
    void releaseStep();
    void leaveStep();
    // The press ended without its release: back to the resting frame.
    void releaseLost();

    // A symbol inside the button has loaded.
    virtual void onBackgroundLoaded();
    void backgroundLoaded(bool keepSize);
    void playSound(const QString& sound);
    void announce(const QString& type);

    void skinAttached() override;
    void addedToStage() override;
    void removedFromStage() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

private:
    bool active_ = true;
    bool singleFrame_ = false;
    // Between a press of the plain steps and its release (or its loss).
    bool pressed_ = false;
    // Whether the loaded art took the button's given width or height, and so follows it later.
    bool followsWidth_ = false;
    bool followsHeight_ = false;
    QVariant frame_ = 1;
    QString linkageName_;
    SymbolDefinitionPtr assetClass_;
    QString clickSound_ = DEFAULT_CLICK;
    QVariant value_;
    QPointer<SymbolVisualElement> background_;
    QPointer<QQuickItem> container_;
    Subscription assetLoaded_;
};

}  // namespace caldmere
