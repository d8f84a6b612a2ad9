#pragma once
// A labelled on/off switch of the settings popup: the toggle `toggleButton` beside the label
// `textLabel`. The toggle flips itself at the press and the view passes that on as
// "UIButton::uiClick" on itself; a press and a release on the toggle together are also a "click",
// which is what the language row acts on. A disabled switch is dimmed and drawn in grey (the
// toggle's symbol keeps its grey look in frames 3 and 4).

#include "ui/AbstractSkinnableComponent.h"
#include "ui/buttons/UIToggleButtonComponent.h"

#include <QColor>

namespace caldmere {

class SettingsToggleButtonComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString linkageName READ linkageName WRITE setLinkageName NOTIFY linkageNameChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // The size the label asks for; a row of switches may give its labels one size.
    Q_PROPERTY(int textSize READ textSize WRITE setTextSize NOTIFY textSizeChanged)
public:
    // A press and a release on the toggle.
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QColor SELECTED_COLOR = QColor(0x33, 0x99, 0x00);
    static inline const QColor UNSELECTED_COLOR = QColor(0x00, 0xB3, 0xE3);
    static constexpr double DISABLED_OPACITY = 0.7;

    explicit SettingsToggleButtonComponent(QQuickItem* parent = nullptr);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& linkageName() const { return linkageName_; }
    void setLinkageName(const QString& name);
    const QVariant& value() const { return value_; }
    void setValue(const QVariant& value);
    int textSize() const { return textSize_; }
    void setTextSize(int size);

    // The toggle's own flag; false while there is no skin.
    bool selected() const;
    void setSelected(bool on);
    // Shows the toggle's frame for `selected` and colours the label to match.
    void gotoSelectedFrame();

    UIToggleButtonComponent* toggleButton() const { return toggle_; }

Q_SIGNALS:
    void textChanged();
    void linkageNameChanged();
    void valueChanged();
    void textSizeChanged();

protected:
    void skinAttached() override;
    void skinDetached() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    // Opacity and grey by `enabled`, and the toggle's frame for its state.
    void applyLook();
    void showToggleFrame();

    QString text_;
    int textSize_ = 20;
    QString linkageName_;
    QVariant value_;
    QPointer<UIToggleButtonComponent> toggle_;
    QPointer<QQuickItem> label_;
    std::vector<Subscription> toggleHooks_;
    QMetaObject::Connection selectedWatch_;
    bool pressedOnToggle_ = false;
};

}  // namespace caldmere
