#pragma once
// A tab of the store and collection screens: a component whose visibility the screen sets. The
// screen shows the chosen tab, calls its openTab and hides every other tab.

namespace caldmere {

class ITabComponent {
public:
    virtual ~ITabComponent() = default;

    // The tab was chosen.
    virtual void openTab() = 0;
};

}  // namespace caldmere
