#pragma once
// A frame of the end-of-game popup. The popup calls close() on the frame it leaves and on the frame
// on show when it closes; each frame does its own leave-taking there (sharing a win, emptying a list).

namespace caldmere {

class IEOGFrameComponent {
public:
    virtual ~IEOGFrameComponent() = default;
    virtual void close() = 0;
};

}  // namespace caldmere
