#pragma once
// Shows the persistent views (the store, the profile, a friend's profile) on a tab and hides them.
// They stand on the stage, found by name; at most one shows, since every show hides all three
// first. Hiding is not removal. A view that is absent makes its operations do nothing.

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class QQuickItem;

namespace caldmere {

class MainViewManager {
public:
    MainViewManager() = delete;

    static void showStoreComponent(const QString& tab, bool toggle = false);
    static void showStoreTokens(bool toggle = false);
    static void showStoreKeys(bool toggle = false);
    static void showStorePowerups(bool toggle = false);
    static void showStoreBoosts(bool toggle = false);
    static void showProfileComponent(const QString& tab, const QVariant& value = {});
    static void showProfileCollections(int cityId = -1);
    static void showFriendsProfileAccount(const QString& friendId = {});
    static void hideAllComponents();
    static void hideProfileComponent();
    static void hideMainViewComponents();
    static bool isShowingStoreComponent();
    static bool isShowingProfileComponent();
    static bool isShowingFriendsProfileComponent();
    // The one of the three views that shows, or none; and those of them that stand on the stage.
    static QQuickItem* showingView();
    static QList<QQuickItem*> views();

    // The names the views stand under.
    static inline const QString STORE = QStringLiteral("storeComponent");
    static inline const QString PROFILE = QStringLiteral("profileComponent");
    static inline const QString FRIENDS_PROFILE = QStringLiteral("friendsProfileComponent");

    // Plays the popup-open sound; the sound channels set it once they exist.
    static void setOpenSound(std::function<void()> play);

private:
    static QQuickItem* view(const QString& name);
    static void playOpenSound();
};

}  // namespace caldmere
