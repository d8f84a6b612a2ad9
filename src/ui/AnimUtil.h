#pragma once
// Stops or starts a symbol's timeline together with every timeline nested in it, such as the
// "connecting" globe or the reconnection notice's animation. Only clips are walked: a child that
// is not a clip is skipped with everything beneath it.

namespace caldmere {

class Clip;

class AnimUtil {
public:
    AnimUtil() = delete;

    // The clip first, then each child clip in order.
    static void stopAllClipsRecursive(Clip* clip);
    // Each child clip in order, then the clip itself.
    static void playAllClipsRecursive(Clip* clip);
};

}  // namespace caldmere
