#pragma once
// One treasure chest of the chest frame: the chest's clip, then, when it has opened, the prize's
// picture and its caption in the player's language. On a tablet the prize shows when the clip reaches its open frame;
// on a phone the chest shows open at once.

#include "core/contracts/ICollectionModel.h"
#include "ui/Component.h"

#include <QPointer>

namespace caldmere {

class ChestVO;
class Clip;

class TreasureChestIR : public AbstractSkinnableComponent {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption NOTIFY textChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(bool chestShown READ chestShown NOTIFY openedChanged)
    Q_PROPERTY(QString prizeSymbol READ prizeSymbol NOTIFY prizeChanged)
    Q_PROPERTY(QString prizeImageUrl READ prizeImageUrl NOTIFY prizeChanged)
    Q_PROPERTY(bool hasPrizeImage READ hasPrizeImage NOTIFY prizeChanged)
public:
    // The clip's frame on which the lid is off.
    static constexpr int OPEN_FRAME = 54;

    explicit TreasureChestIR(QQuickItem* parent = nullptr);
    ~TreasureChestIR() override;

    const std::shared_ptr<ChestVO>& chestVO() const { return chestVO_; }
    // The record's own text ("250 Coins"), kept from the screen, and the caption shown, from the
    // rewards' texts.
    QString text() const { return text_; }
    QString caption() const { return caption_; }
    static QString captionOf(const ChestVO& prize);
    bool opened() const { return opened_; }
    bool chestShown() const { return chestShown_; }
    QString prizeSymbol() const { return prizeSymbol_; }
    QString prizeImageUrl() const { return prizeImageUrl_; }
    bool hasPrizeImage() const { return hasPrizeImage_; }

    // Opens the chest on this prize.
    void open(const std::shared_ptr<ChestVO>& prize);
    // Back to a closed, hidden, rewound chest without a prize.
    Q_INVOKABLE void reset();
    // Puts the prize's picture into the prize group.
    void setAsset();

Q_SIGNALS:
    void textChanged();
    void openedChanged();
    void prizeChanged();

protected:
    void skinAttached() override;
    // An open chest's caption reads in the language chosen since.
    void languageChanged() override;

private:
    Clip* chestClip() const;
    void reveal();

    InjectOptional<ICollectionModel> collectionModel;
    std::shared_ptr<ChestVO> chestVO_;
    QString text_;
    QString caption_;
    bool opened_ = false;
    bool chestShown_ = false;
    QString prizeSymbol_;
    QString prizeImageUrl_;
    bool hasPrizeImage_ = false;
    QPointer<Clip> listening_;
};

}  // namespace caldmere
