#pragma once
// A view that can be closed: every popup, and the guest login view. The back key closes the
// topmost visible one, and the popup listing collects the shown views by it.

namespace caldmere {

class IClosablePopup {
public:
    virtual ~IClosablePopup() = default;

    virtual void close() = 0;
    // The back key's close; a popup that refuses closing at times says so here, as its close
    // button does. Closing it in code (a logout, the queue emptied) still goes through close().
    virtual void backKeyClose() { close(); }
};

}  // namespace caldmere
