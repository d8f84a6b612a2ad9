/*
 * Fills an inbox message in two steps: the plain keys are copied first, then the gift and the
 * sender are built as records of their own from the keys `gift` and `sender`. The gift works out
 * its kind while being filled, and the sender ends up marked as an in-app friend, whatever the
 * source says.
 */
#pragma once
// One message of the player's inbox, with the gift it brings and the friend who sent it.

#include "core/records/FillSteps.h"
#include "core/records/FriendDTO.h"
#include "core/records/GiftDTO.h"

namespace caldmere {

class InboxMessageDTO : public AbstractDTO, public Bindable {
public:
    static inline const QString TYPE_RECEIVED_GIFT = QStringLiteral("received-gift");
    static inline const QString TYPE_RECEIVED_THANK_YOU_GIFT = QStringLiteral("received-thank-you-gift");
    static inline const QString TYPE_RECEIVED_REQUESTED_GIFT = QStringLiteral("received-requested-gift");
    static inline const QString TYPE_INVITATION_GIFT = QStringLiteral("received-invite-gift");

    QString id;
    QString type;
    QString text;
    QString giftId;
    std::shared_ptr<GiftDTO> giftDTO;
    bool canGift = false;
    std::shared_ptr<FriendDTO> senderDTO;

    CALDMERE_FIELDS(InboxMessageDTO, AbstractDTO, CALDMERE_FIELD(InboxMessageDTO, id),
                    CALDMERE_FIELD(InboxMessageDTO, type), CALDMERE_FIELD(InboxMessageDTO, text),
                    CALDMERE_FIELD(InboxMessageDTO, giftId), CALDMERE_FIELD(InboxMessageDTO, giftDTO),
                    CALDMERE_FIELD(InboxMessageDTO, canGift), CALDMERE_FIELD(InboxMessageDTO, senderDTO))

protected:
    void setData(const Json& source) override {
        AbstractDTO::setData(source);
        // A missing or null key leaves the pointer as it was, so a message can have no gift or no
        // sender; test both before use.
        if (const Json* gift = jsonread::present(source, "gift")) giftDTO = nestedRecord<GiftDTO>(*gift);
        if (const Json* sender = jsonread::present(source, "sender")) senderDTO = nestedRecord<FriendDTO>(*sender);
    }
};

}  // namespace caldmere
