#pragma once
// A view that can be closed: every popup, and the guest login view. The back key closes the
// topmost visible one, and the popup listing collects the shown views by it.

namespace caldmere {

class IClosablePopup {
public:
    virtual ~IClosablePopup() = default;

    virtual void close() = 0;
    // The back key's way out; most popups just close.
    virtual void closeByBackKey() { close(); }
};

}  // namespace caldmere
