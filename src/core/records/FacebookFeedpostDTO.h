#pragma once
// The template of a Facebook feed post, as the feed-post service returns it on registration. The
// gift-request post reads its title, link, picture, caption, description and button from it.

#include "core/records/Bindable.h"
#include "core/records/Record.h"

namespace caldmere {

class FacebookFeedpostDTO : public AbstractDTO, public Bindable {
public:
    QString unique_id;
    QString sender_fb_id;
    QString sender_name;
    QString image_url;
    QString caption;
    QString name;
    QString feed_post_id;
    QString recipient_rewards_left;
    QString button_text;
    QString reward_name;
    QString key;
    QString doctype;
    QString description;
    QString link;

#define CALDMERE_FEEDPOST_FIELD(name) CALDMERE_FIELD(FacebookFeedpostDTO, name)
    CALDMERE_FIELDS(FacebookFeedpostDTO, AbstractDTO, CALDMERE_FEEDPOST_FIELD(unique_id),
                    CALDMERE_FEEDPOST_FIELD(sender_fb_id), CALDMERE_FEEDPOST_FIELD(sender_name),
                    CALDMERE_FEEDPOST_FIELD(image_url), CALDMERE_FEEDPOST_FIELD(caption), CALDMERE_FEEDPOST_FIELD(name),
                    CALDMERE_FEEDPOST_FIELD(feed_post_id), CALDMERE_FEEDPOST_FIELD(recipient_rewards_left),
                    CALDMERE_FEEDPOST_FIELD(button_text), CALDMERE_FEEDPOST_FIELD(reward_name),
                    CALDMERE_FEEDPOST_FIELD(key), CALDMERE_FEEDPOST_FIELD(doctype),
                    CALDMERE_FEEDPOST_FIELD(description), CALDMERE_FEEDPOST_FIELD(link))
#undef CALDMERE_FEEDPOST_FIELD
};

}  // namespace caldmere
