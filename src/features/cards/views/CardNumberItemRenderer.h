#pragma once
// One square of a card on a tablet: its number in the column's colour, the daub ball when daubed
// (and on the free centre), the symbol of a power-up placed on it, the rising experience, coin and
// chest pops after a valid daub, and the daub-alert blink. The whole square is one tap target; it
// hands taps to its card and never changes the record it shows. On a card face the press reaches it
// through its card's picture, which finds the square under the point.
//
// The square is a light item: its card's `CardSquares` paints the faces of all its squares as one
// picture, and the square draws only its pops, and a power-up's symbol (an element made when the
// first power-up lands on it) with the number above that.

#include "assets/ResourceManager.h"
#include "features/cards/views/CardSquares.h"
#include "features/cards/views/ICardNumberItemRenderer.h"
#include "platform/Tweens.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace caldmere {

class CardComponent;
class SymbolVisualElement;

class CardNumberItemRenderer : public QQuickItem, public ICardNumberItemRenderer {
    Q_OBJECT
    // The picture that paints this square's face.
    Q_PROPERTY(caldmere::CardSquares* faces READ faces WRITE setFaces NOTIFY facesChanged)
    Q_PROPERTY(QString numberText READ numberText NOTIFY drawn)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY drawn)
    Q_PROPERTY(bool numberVisible READ numberVisible NOTIFY drawn)
    Q_PROPERTY(bool outlined READ outlined NOTIFY drawn)
    Q_PROPERTY(bool showCircle READ showCircle WRITE setShowCircle NOTIFY drawn)
    Q_PROPERTY(int powerupType READ powerupType NOTIFY drawn)
    Q_PROPERTY(int powerupFrame READ powerupFrame NOTIFY drawn)
    Q_PROPERTY(bool tapEnabled READ tapEnabled NOTIFY drawn)
    Q_PROPERTY(bool alertVisible READ alertVisible NOTIFY alertChanged)
    Q_PROPERTY(double alertTint READ alertTint NOTIFY alertChanged)
    Q_PROPERTY(QString popText READ popText NOTIFY popChanged)
    Q_PROPERTY(QColor popColor READ popColor NOTIFY popChanged)
    Q_PROPERTY(double popOpacity READ popOpacity NOTIFY popChanged)
    Q_PROPERTY(double popY READ popY NOTIFY popChanged)
public:
    static constexpr qint64 FADE_DURATION = 500;
    static constexpr qint32 ANIMATION_FADE_AMOUNT = 20;
    static constexpr qint64 POP_FADE_MS = 150;
    static constexpr qint64 POP_MOVE_MS = 600;
    static constexpr double POP_RISE = -34;
    static inline const QColor DAUBED_COLOR{0xFF, 0xFF, 0xFF};
    static inline const QColor ALERT_FIELD_COLOR{0xF2, 0xDF, 0xA2};

    explicit CardNumberItemRenderer(QQuickItem* parent = nullptr);
    ~CardNumberItemRenderer() override;

    CardSquares* faces() const { return faces_; }
    void setFaces(CardSquares* faces);

    // The colour of a number's column (B I N G O); the free centre and 0 count as B.
    static QColor numberColor(qint32 number);
    // The frame a power-up symbol rests on; 0 for a kind without one.
    virtual int restingFrame(qint32 kind) const;

    std::shared_ptr<CardNumberVO> cardNumberVO() const override { return cell_; }
    void setCardNumberVO(const std::shared_ptr<CardNumberVO>& cell) override;
    bool showCircle() const override { return showCircle_; }
    void setShowCircle(bool show) override;
    void syncData() override;
    void addPowerUpAsset(const std::shared_ptr<PowerupVO>& powerup, bool play = true) override;
    void reset() override;
    void setDaubNumberLabel(bool daubed = false) override;
    void displayXP() override;
    void displayCoin() override;
    void displayTreasureChest() override;
    void playPowerUp(bool play = true) override;
    void playDaubAlert() override;
    void stopDaubAlert() override;
    // A tap on the square: handed to its card when the square takes taps; false when it does not.
    bool tap();

    QString numberText() const { return numberText_; }
    QColor textColor() const { return textColor_; }
    bool numberVisible() const { return numberVisible_; }
    bool outlined() const { return !showCircle_; }
    int powerupType() const { return powerupType_; }
    int powerupFrame() const { return powerupFrame_; }
    bool tapEnabled() const { return tapEnabled_; }
    bool alertVisible() const { return alertVisible_; }
    double alertTint() const { return alertTint_; }
    qint32 fadeCounter() const { return fadeCounter_; }
    QString popText() const { return popText_; }
    QColor popColor() const { return popColor_; }
    double popOpacity() const { return popOpacity_; }
    double popY() const { return popY_; }
    // The pops still to come after the one showing.
    int pendingPops() const { return static_cast<int>(popQueue_.size()); }
    // The number the face shows in its column's colour; -1 for none.
    qint32 shownNumber() const { return numberText_.isEmpty() ? -1 : numberText_.toInt(); }
    // The number is drawn by the square, above a power-up's symbol, rather than by its card's picture.
    bool drawsOwnNumber() const { return powerupShown() && numberVisible_; }
    // The power-up's symbol, while one shows; none before the first.
    SymbolVisualElement* powerupElement() const;
    // Where the daub ball stands, in the square's units.
    static QRectF daubCircleRect() { return QRectF(7, 7, 66, 66); }

Q_SIGNALS:
    void drawn();
    void alertChanged();
    void popChanged();
    void facesChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    // Phones show pops as one label and rest every symbol; tablets animate.
    virtual bool animatesPowerups() const { return true; }
    // Where a pop label waits, hidden, between pops.
    virtual double popRestY() const { return 0; }

private:
    // Read when it starts, so that a pop waiting behind another speaks the language of its showing.
    struct Pop {
        ViewText text;
        QColor color;
    };
    void setTapEnabled(bool on);
    void queuePop(const ViewText& text, const QColor& color);
    void startNextPop();
    void blink();
    Tweens& tweens();
    void changed() { Q_EMIT drawn(); }
    bool powerupShown() const;
    // The power-up's element to the kind and frame shown.
    void showPowerup();

    std::shared_ptr<CardNumberVO> cell_;
    std::unique_ptr<Tweens> tweens_;
    QString numberText_;
    QColor textColor_ = numberColor(-1);
    bool numberVisible_ = true;
    bool showCircle_ = false;
    int powerupType_ = -1;
    int powerupFrame_ = 0;
    bool tapEnabled_ = true;
    bool alertVisible_ = false;
    double alertTint_ = 0;
    qint32 fadeCounter_ = 0;
    QString popText_;
    QColor popColor_{0xFF, 0xFF, 0xFF};
    double popOpacity_ = 0;
    double popY_ = 0;
    std::vector<Pop> popQueue_;
    bool popRunning_ = false;
    int popOwner_ = 0;
    int alertOwner_ = 0;
    QPointer<CardSquares> faces_;
    QPointer<SymbolVisualElement> powerup_;
    // What the square draws itself, made before each frame's nodes.
    QImage numberPicture_;
    QImage popPicture_;
};

// The phone's square: the same rules, with power-up symbols shown still on their resting frames.
class PhoneCardNumberItemRenderer : public CardNumberItemRenderer {
    Q_OBJECT
public:
    explicit PhoneCardNumberItemRenderer(QQuickItem* parent = nullptr) : CardNumberItemRenderer(parent) {}
    int restingFrame(qint32 kind) const override;

protected:
    bool animatesPowerups() const override { return false; }
    // The phone's one pop label waits a little higher.
    double popRestY() const override { return -10; }
};

}  // namespace caldmere
