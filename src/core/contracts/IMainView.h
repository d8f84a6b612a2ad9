#pragma once
// A persistent view of the application's layout (the store, the player's profile, a friend's
// profile): shown and hidden by its visibility, never through the popup queue.

#include <QString>
#include <QVariant>

namespace caldmere {

class IMainView {
public:
    virtual ~IMainView() = default;

    // Opens the named tab, with a value the tab reads (a friend's id, for one); a hidden view
    // switches on its next update.
    virtual void openTab(const QString& tab, const QVariant& value = {}) = 0;
    // The view turns its own visibility off.
    virtual void hideView() = 0;
    // The profile's collections tab: shows the postcard of that city, -1 for the lobby's first.
    virtual void showCollectionsCity(int) {}
};

}  // namespace caldmere
