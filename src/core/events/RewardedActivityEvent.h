#pragma once
// Rewarded video. The data:
//   CHECK_VIDEO_AVAILABILITY   std::shared_ptr<UserVO> after login, none from the model's re-check
//   VIDEO_AVAILABILITY_UPDATE  the video manager whose availability changed, or none
//   VIDEO_REWARD_RECEIVED      the video manager that confirmed the reward

#include "core/events/AbstractEvent.h"

namespace caldmere {

class RewardedActivityEvent : public AbstractEvent {
public:
    // Both are required; the data may be none. Each one made writes a line to the debug output.
    RewardedActivityEvent(QString type, std::any data);

    // A new event of the same type and data (and so one more debug line).
    std::shared_ptr<Event> clone() const override { return std::make_shared<RewardedActivityEvent>(type(), data()); }

#define CALDMERE_REWARDED_TYPE(constant, name) \
    static inline const QString constant = QStringLiteral("RewardedActivityEvent::" name);
    CALDMERE_REWARDED_TYPE(WATCH_VIDEO_REQUEST, "watch_video_request")
    CALDMERE_REWARDED_TYPE(CHECK_VIDEO_AVAILABILITY, "check_video_availability")
    CALDMERE_REWARDED_TYPE(VIDEO_AVAILABILITY_UPDATE, "video_availability_update")
    CALDMERE_REWARDED_TYPE(VIDEO_REWARD_RECEIVED, "video_reward_received")
    CALDMERE_REWARDED_TYPE(REQUEST_MUSIC_MUTING, "request_music_muting")
    CALDMERE_REWARDED_TYPE(REQUEST_MUSIC_UNMUTING, "request_music_unmuting")
#undef CALDMERE_REWARDED_TYPE
};

}  // namespace caldmere
