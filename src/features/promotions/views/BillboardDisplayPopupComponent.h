#pragma once
// A billboard on screen: a title and a line that say what it offers (by its action), the server's
// picture and one action button with the server's label.
// Pressing the button runs the billboard's action and closes the popup; the close button only
// closes, and on a low-on-coins billboard also opens the store. The popup has no mediator: the
// display command injects it, and it sends its requests on the shared bus.
//
// Overlays that other views place in `overlayGroup` hide the picture and the button; while any is
// there, closing takes the topmost away instead of the popup.

#include "core/contracts/IGameRoomModel.h"
#include "core/contracts/IPackageModel.h"
#include "core/contracts/ServiceHandlers.h"
#include "core/events/BillboardEvent.h"
#include "platform/Clock.h"
#include "ui/popups/AbstractNavigationAscenderPopupComponent.h"

namespace caldmere {

class BillboardDisplayDTO;
class BillboardActionItemDTO;

class BillboardDisplayPopupComponent : public AbstractNavigationAscenderPopupComponent {
    Q_OBJECT
    Q_PROPERTY(QString buttonLabel READ getButtonLabel NOTIFY billboardDisplayChanged)
    Q_PROPERTY(bool pictureShown READ pictureShown NOTIFY pictureShownChanged)
    // What the billboard is about, from its action, naming its title and its line in the texts:
    // "offer", "gift", "store", "play", "spin", "friends", "profile" or "news".
    Q_PROPERTY(QString theme READ theme NOTIFY billboardDisplayChanged)
public:
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString PURCHASE = QStringLiteral("purchase");
    static inline const QString PURCHASE_RETRY = QStringLiteral("purchase_retry");
    static inline const QString PURCHASE_RETRY_UNTIL_PURCHASE = QStringLiteral("purchase_retry_until_purchase");
    static inline const QString OPEN_URL = QStringLiteral("open_url");
    static inline const QString PLAY_CITY = QStringLiteral("play_city");
    static inline const QString OPEN_SHOP = QStringLiteral("open_shop");
    static inline const QString INVITE_FRIENDS = QStringLiteral("invite_friends");
    static inline const QString GIFT = QStringLiteral("gift");
    static inline const QString SHOW_ACHIEVEMENTS = QStringLiteral("show_badges");
    static inline const QString SHOW_COLLECTIONS = QStringLiteral("show_items");
    static inline const QString PLAY_DPG = QStringLiteral("play_dpg");
    static inline const QString LINK_EMAIL = QStringLiteral("link_email");
    static inline const QString TAKE_SURVEY = QStringLiteral("take_survey");
    static inline const QString OPEN_CLASSIC_SLOTS_LOBBY = QStringLiteral("classicslots_lobby");
    static inline const QString GIVEAWAY = QStringLiteral("giveaway");

    static inline const QString REPROMPT_PREFIX = QStringLiteral("IAP reprompt:");
    static inline const QString FAILED = QStringLiteral("Billboard failed, closing popup.");
    // The classic-slots lobby action: the step after the click, and the longer one from a room.
    static constexpr qint64 SLOTS_STEP_MS = 250;
    static constexpr qint64 SLOTS_FROM_ROOM_MS = 500;

    explicit BillboardDisplayPopupComponent(QQuickItem* parent = nullptr);

    const std::shared_ptr<BillboardDisplayDTO>& billboardDisplay() const { return billboardDisplay_; }
    void setBillboardDisplay(std::shared_ptr<BillboardDisplayDTO> billboard);
    const std::shared_ptr<BillboardEvent>& triggerEvent() const { return triggerEvent_; }
    void setTriggerEvent(std::shared_ptr<BillboardEvent> trigger) { triggerEvent_ = std::move(trigger); }

    QString getButtonLabel() const;
    QString theme() const;
    bool pictureShown() const { return pictureShown_; }

    void open(QQuickItem* parent = nullptr) override;
    void close() override;
    Q_INVOKABLE void actionButtonClicked();
    Q_INVOKABLE void onCloseButtonClick() override;

    // Callbacks of the partner-currency purchases; they only write a line.
    void onPurchaseResult(const Json& result);
    QString onPurchaseFault(const ServiceFault& fault);

Q_SIGNALS:
    void billboardDisplayChanged();
    void pictureShownChanged();

private:
    void showPicture();
    void failPicture(const QString& message);
    void setPictureShown(bool shown);
    void setContentVisible(bool visible);
    void retryPurchase();
    void playCity(const BillboardActionItemDTO* item);
    void openClassicSlotsLobby();
    void openShop(const QString& value);
    void purchaseWithPartnerCurrency(const BillboardActionItemDTO& item);
    bool isLowOnCoins() const;
    const QString& actionType() const;
    std::shared_ptr<BillboardActionItemDTO> actionItem() const;

    Inject<IPackageModel> packageModel;
    Inject<IGameRoomModel> gameRoomModel;
    Inject<Clock> clock;
    std::shared_ptr<BillboardDisplayDTO> billboardDisplay_;
    std::shared_ptr<BillboardEvent> triggerEvent_;
    bool pictureShown_ = false;
    bool failed_ = false;
};

}  // namespace caldmere
