#pragma once
// The token-to-coin conversion's views: the slider of the converter strips, the confirmation
// popup that names the tokens and the coins they become, and the stand-alone converter, which no
// screen places.

#include "ui/AbstractSkinnableComponent.h"
#include "ui/popups/AbstractSkinnablePopupComponent.h"

namespace caldmere {

// A horizontal slider of whole steps: a press or a drag along the track moves the thumb there.
// Its size does not depend on where the thumb stands.
class ConvertSlider : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    // Where the thumb stands along the track, from 0 to 1.
    Q_PROPERTY(qreal position READ position NOTIFY valueChanged)
public:
    explicit ConvertSlider(QQuickItem* parent = nullptr);

    int value() const { return value_; }
    // Set from code: no change notice.
    void setValue(int value);
    int minimum() const { return minimum_; }
    void setMinimum(int minimum);
    int maximum() const { return maximum_; }
    void setMaximum(int maximum);
    qreal position() const;

Q_SIGNALS:
    void valueChanged();
    void rangeChanged();
    // The player moved the thumb to another value.
    void change();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void moveTo(qreal x);

    int value_ = 0;
    int minimum_ = 0;
    int maximum_ = 10;
};

// Asks to convert so many tokens into so many coins; confirm, cancel or close.
class CoinsAndTokensConvertPopup : public AbstractSkinnablePopupComponent {
    Q_OBJECT
    Q_PROPERTY(int tokenCount READ tokenCount NOTIFY countsChanged)
    Q_PROPERTY(int coinCount READ coinCount NOTIFY countsChanged)
public:
    explicit CoinsAndTokensConvertPopup(QQuickItem* parent = nullptr);

    int tokenCount() const { return tokenCount_; }
    int coinCount() const { return coinCount_; }
    void setCounts(int tokens, int coins);

    Q_INVOKABLE void confirmClick() { confirm(); }
    Q_INVOKABLE void cancelClick() { cancel(); }
    Q_INVOKABLE void closeClick() { close(); }

Q_SIGNALS:
    void countsChanged();

private:
    int tokenCount_ = 0;
    int coinCount_ = 0;
};

// A converter of its own, with an empty skin; nothing sets its values in this build.
class CoinsAndTokensConverterComponent : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(int tokenCount MEMBER tokenCount_ NOTIFY countsChanged)
    Q_PROPERTY(int coinCount MEMBER coinCount_ NOTIFY countsChanged)
    Q_PROPERTY(int convertTokensCount MEMBER convertTokensCount_ NOTIFY countsChanged)
public:
    explicit CoinsAndTokensConverterComponent(QQuickItem* parent = nullptr);
    ConvertSlider* convertSlider() const { return part<ConvertSlider>(QStringLiteral("convertSlider")); }

Q_SIGNALS:
    void countsChanged();

private:
    int tokenCount_ = 0;
    int coinCount_ = 0;
    int convertTokensCount_ = 0;
};

}  // namespace caldmere
