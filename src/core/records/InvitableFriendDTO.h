#pragma once
// A Facebook friend offered in the invite list; `id` is the Facebook user id. Already invited
// friends are left out of the list by the friends model.

#include "core/contracts/IFriendIR.h"
#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class InvitableFriendDTO : public AbstractDTO, public Bindable, public IFriendIR {
public:
    QString id;
    QString name;
    QString avatarUrl;
    bool selected = false;
    bool invited = false;

    const QString& friendName() const override { return name; }
    const QString& pic_square() const override { return avatarUrl; }
    bool isSelected() const override { return selected; }
    void setSelected(bool value) override { writeBindable(selected, value, QStringLiteral("selected")); }
    void setInvited(bool value) { writeBindable(invited, value, QStringLiteral("invited")); }

    CALDMERE_FIELDS(InvitableFriendDTO, AbstractDTO, CALDMERE_FIELD(InvitableFriendDTO, id),
                    CALDMERE_FIELD(InvitableFriendDTO, name), CALDMERE_FIELD(InvitableFriendDTO, avatarUrl),
                    CALDMERE_FIELD(InvitableFriendDTO, selected), CALDMERE_FIELD(InvitableFriendDTO, invited))
};

}  // namespace caldmere
