/*
 * Recurses depth first through child items to stop or play nested clips.
 */
#include "ui/AnimUtil.h"

#include "ui/Clip.h"

namespace caldmere {

void AnimUtil::stopAllClipsRecursive(Clip* clip) {
    // Also ends the recursion, since the cast below gives null for a non-clip child.
    if (!clip) return;
    clip->stop();
    for (QQuickItem* child : clip->childItems()) stopAllClipsRecursive(qobject_cast<Clip*>(child));
}

void AnimUtil::playAllClipsRecursive(Clip* clip) {
    if (!clip) return;
    for (QQuickItem* child : clip->childItems()) playAllClipsRecursive(qobject_cast<Clip*>(child));
    clip->play();
}

}  // namespace caldmere
