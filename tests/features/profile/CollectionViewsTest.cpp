// The collections as the player sees them: the profile's city list, a city's postcard and the item
// popup that buys a missing souvenir through the store; and a friend's profile, loaded in one
// batch per opening, whose collections are the friend's and which leaves the player's own alone.

#include "ProfileFixture.h"

#include "core/contracts/ICollectionModel.h"
#include "core/contracts/IFriendCollectionModel.h"
#include "core/contracts/IFriendProfileModel.h"
#include "core/contracts/ILobbyModel.h"
#include "core/contracts/IPostcardModel.h"
#include "core/events/PostcardEvent.h"
#include "core/records/CollectionItemDTO.h"
#include "core/records/UserVO.h"
#include "devserver/lib/Collections.h"
#include "devserver/lib/Store.h"
#include "features/profile/views/AccountTabComponent.h"
#include "features/profile/views/CityListViews.h"
#include "features/profile/views/CollectionItemPopupComponent.h"
#include "features/profile/views/CollectionsTabComponent.h"
#include "features/profile/views/FriendsProfileComponent.h"
#include "support/Finger.h"
#include "support/Languages.h"
#include "ui/MainViewManager.h"
#include "ui/labels/PaintedLabel.h"

using namespace caldmere;
using namespace caldmere::testing;

namespace {

// Used as a plain object inside the tests and not as their fixture, so a test can choose the form
// factor: the inherited constructors allow both "Collections f" and "Collections
// f(FormFactor::Phone)".
class Collections : public SignedIn {
public:
    using SignedIn::SignedIn;

    // Asks for the profile with its collections tab in front. The tab then shows the first city's
    // postcard and not the list, so a test that wants the list has to tap the back button first.
    void openCollections() {
        bus().dispatch(
            std::make_shared<BGameEvent>(BGameEvent::DISPLAY_PROFILE_POPUP, Json{{"tabName", "collectionsTab"}}));
        driver.advance(500);
    }
    // Null both when no item of that name is found and when the one found is of another type.
    template <class T>
    T* visible(const QString& name) const {
        return qobject_cast<T*>(driver.find(name));
    }
    // Goes through the whole tree of visual children and takes hidden popups too, so a count of
    // these popups also shows one that was made but never shown.
    static void popupsIn(QQuickItem* root, QList<CollectionItemPopupComponent*>& found) {
        if (auto* popup = qobject_cast<CollectionItemPopupComponent*>(root)) found.append(popup);
        for (QQuickItem* child : root->childItems()) popupsIn(child, found);
    }
    QList<CollectionItemPopupComponent*> itemPopups() const {
        QList<CollectionItemPopupComponent*> found;
        popupsIn(driver.window()->contentItem(), found);
        return found;
    }
    // Whether the open item popup offers its buy button; and a press on it.
    bool offersBuy() const {
        // Also false when no item popup is open at all, so a test that expects no offer has to
        // check separately that the popup is there.
        QQuickItem* group = itemPopup() ? SignedIn::findIn(itemPopup(), QStringLiteral("buyButtonGroup")) : nullptr;
        return group && group->isVisible();
    }
    // A press on a part of the open item popup.
    void tapInPopup(const char* name) {
        // Looked up inside the popup because the profile behind it has a "closeButton" too.
        QQuickItem* button = itemPopup() ? SignedIn::findIn(itemPopup(), QString::fromLatin1(name)) : nullptr;
        // In a helper this leaves only the helper: the test that called it is marked as failed but
        // goes on.
        ASSERT_NE(button, nullptr) << name;
        // Drawing a frame lets pending layout settle, so the position read next is the one on the
        // screen.
        driver.window()->grabWindow();
        // The button's centre in window coordinates: one of 80 by 40 is pressed at its own (40,
        // 20), mapped to the scene.
        driver.tapAt(button->mapToScene(QPointF(button->width() / 2, button->height() / 2)));
    }
    void tapBuy() { tapInPopup("buyButton"); }
    CollectionItemPopupComponent* itemPopup() const {
        // A closed popup may stay in the tree while hidden, so only a visible one counts as open.
        for (auto* popup : itemPopups())
            if (popup->isVisible()) return popup;
        return nullptr;
    }
    // Counts requests and not mentions: a batch that names the text twice adds one. It looks at
    // everything recorded so far, so tests take a count before and compare with it afterwards.
    int requestsNaming(const char* text) {
        int count = 0;
        for (const HttpRequest& request : driver.http().requests())
            if (request.body.contains(text)) ++count;
        return count;
    }
    // Another player on the server, with the given souvenirs of the first city.
    QString addFriend(const QString& name, std::initializer_list<int> owned) {
        devserver::Account account;
        account.name = name;
        account.coins = 7777;
        account.tokens = 55;
        // The device's id is made from the name, so each friend in a test needs a name of its own.
        const auto made = driver.server().store().create(account, QStringLiteral("device-") + name);
        // An ASSERT cannot stand here, as it returns nothing and this function returns a QString.
        EXPECT_TRUE(made.has_value());
        for (int index : owned)
            driver.server().store().addCollectionItem(made->id, devserver::collections::realItemId(firstCity(), index));
        return QString::number(made->id);
    }
    // Needs the lobby's cities, so it works only after the login; front() has no answer for an
    // empty list. The model's raw pointer is good for this one expression, as long as the
    // temporary that holds it lives.
    qint32 firstCity() { return CitiesListComponent::collectionCities(get<ILobbyModel>().get()).front()->realId; }
};

// Follows one souvenir from missing to owned and checks that the popup, the postcard, the city's
// tile, the collection model and the coins all agree afterwards. The pointers to tab, tile and
// item are kept throughout, so the later checks show the same objects being updated and not new
// ones being made.
TEST(CollectionsTab, AMissingItemIsBoughtFromItsPostcardAndTheCityCountRises) {
    Collections f;
    f.openCollections();
    auto* tab = f.visible<CollectionsTabComponent>(QStringLiteral("collectionsTabComponent"));
    ASSERT_NE(tab, nullptr);
    // Asked for the collections, the profile shows the current lobby's first city; back to the list.
    EXPECT_EQ(tab->currentSkinState(), CollectionsTabComponent::POSTCARD);
    f.driver.tap(QStringLiteral("backButton"));
    f.driver.advance(300);
    EXPECT_EQ(tab->currentSkinState(), CollectionsTabComponent::LIST);
    auto* tile = f.visible<CityItemRendererComponent>(QStringLiteral("cityTile0"));
    ASSERT_NE(tile, nullptr);
    // A locked city's status tells the level that opens it, so the count below needs an open one.
    ASSERT_FALSE(tile->locked());
    EXPECT_EQ(tile->status(), "0/8");
    // The meter grows by 20 for each owned item: 0 here, 20 at 1/8 after the purchase, and 60 at
    // the friend's 3/8.
    EXPECT_EQ(tile->meterWidth(), 0);

    f.driver.tap(QStringLiteral("cityTile0"));
    f.driver.advance(300);
    EXPECT_EQ(tab->currentSkinState(), CollectionsTabComponent::POSTCARD);
    EXPECT_EQ(tab->collectionCountMsg(), "of 8");
    // This text is the number of owned items, whatever its name says: "0" now, "1" after the
    // purchase and "3" for a friend who has three. Together with the message above it reads "0 of
    // 8".
    EXPECT_EQ(tab->collectionCountMissingMsg(), "0");
    EXPECT_EQ(tab->completenessMsg(), "Collect every item to complete the city!");
    // The count's words are the language's, and follow a change of it.
    for (const auto& [locale, shown] : {std::pair{"fr_FR", "sur 8"}, std::pair{"ru_RU", "из 8"},
                                        std::pair{"es_ES", "de 8"}, std::pair{"en_US", "of 8"}}) {
        // English comes last in the list, so the application is back in it for the English texts
        // compared further on.
        f.driver.useLocale(QString::fromLatin1(locale));
        EXPECT_EQ(tab->collectionCountMsg(), QString::fromUtf8(shown)) << locale;
    }
    auto* item = f.visible<CollectionItemRenderer>(QStringLiteral("collectionItem0"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->owned());
    // A missing item is drawn with the picture "postcard".
    EXPECT_EQ(item->pictureName(), "postcard");

    const qint32 coins = f.get<IProfileModel>()->coin();
    f.driver.tap(QStringLiteral("collectionItem0"));
    f.driver.advance(500);
    CollectionItemPopupComponent* popup = f.itemPopup();
    ASSERT_NE(popup, nullptr);
    // The tiles are numbered from 0, and the item on tile 0 costs what the server's priceOf(1)
    // gives.
    EXPECT_EQ(popup->priceText(), QString::number(devserver::collections::priceOf(1)));
    EXPECT_TRUE(f.offersBuy()) << "a missing item the shop sells is offered";
    // The description is empty while the item is missing, and is filled once it is bought.
    EXPECT_EQ(popup->description(), "");

    // Touching a second item while this one is open opens no second popup.
    f.bus().dispatch(std::make_shared<PostcardEvent>(PostcardEvent::SELECTED, item->item()));
    f.driver.advance(300);
    // Hidden popups are counted too, so 1 means that no second one was even made.
    EXPECT_EQ(f.itemPopups().size(), 1);

    popup->onBuyClick();
    // True at once, before any time has passed, so a second click cannot slip in ahead of the
    // reply.
    EXPECT_TRUE(popup->isBuying());
    // One purchase at a time; neither the close button nor the back key closes the popup meanwhile.
    const int purchases = f.requestsNaming("buyCollection");
    // The count was taken after the first click and so includes its request. Finding it unchanged
    // once the reply has come shows that this click sent nothing.
    popup->onBuyClick();
    f.tapInPopup("closeButton");
    f.driver.key(Qt::Key_Back);
    // Lets the two presses be handled while no time passes, so the purchase is still waiting for
    // its reply when the popup is checked.
    f.driver.advance(0);
    EXPECT_TRUE(popup->isVisible());
    f.driver.advance(1500);
    EXPECT_EQ(f.requestsNaming("buyCollection"), purchases);

    EXPECT_FALSE(popup->isBuying());
    EXPECT_TRUE(popup->owned());
    EXPECT_TRUE(popup->isVisible()) << "the popup turns into the owned view and stays";
    EXPECT_FALSE(popup->description().isEmpty());
    EXPECT_FALSE(f.offersBuy());
    // Exactly one price is gone, which also rules out a second purchase.
    EXPECT_EQ(f.get<IProfileModel>()->coin(), coins - devserver::collections::priceOf(1));
    const QString city = QString::number(f.firstCity());
    EXPECT_EQ(f.get<ICollectionModel>()->ownedCollectionCount(city), 1);
    EXPECT_EQ(tab->collectionCountMissingMsg(), "1") << "the open postcard counts again";
    // The renderer found before the purchase now shows the item as owned, without the postcard
    // being opened again.
    EXPECT_TRUE(item->owned());

    // The same press that did nothing during the purchase closes the popup now.
    f.tapInPopup("closeButton");
    f.driver.advance(500);
    EXPECT_EQ(f.itemPopup(), nullptr);
    f.driver.tap(QStringLiteral("backButton"));
    f.driver.advance(300);
    EXPECT_EQ(tab->currentSkinState(), CollectionsTabComponent::LIST);
    EXPECT_EQ(tile->status(), "1/8");
    EXPECT_EQ(tile->meterWidth(), 20);
    f.expectNoProblems();
}

TEST(CollectionsTab, TheStoreHoldsASecondOneWithItsOwnCityChoice) {
    Collections f;
    MainViewManager::showStoreComponent(QStringLiteral("collectionsTab"));
    f.driver.advance(500);
    auto* storeTab = f.visible<CollectionsTabComponent>(QStringLiteral("storeCollectionsTabComponent"));
    ASSERT_NE(storeTab, nullptr) << "the store shows its collections tab";
    // The store starts with the list of cities, while the profile opened for its collections
    // starts with a postcard.
    EXPECT_EQ(storeTab->currentSkinState(), CollectionsTabComponent::LIST);
    ASSERT_NE(f.driver.find(QStringLiteral("collectionsTabButton")), nullptr);
    auto* tile = f.visible<CityItemRendererComponent>(QStringLiteral("cityTile0"));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->status(), "0/8");
    EXPECT_FALSE(tile->roomKey().isEmpty()) << "the tile paints its city";

    f.driver.tap(QStringLiteral("cityTile0"));
    f.driver.advance(300);
    EXPECT_EQ(storeTab->currentSkinState(), CollectionsTabComponent::POSTCARD);
    EXPECT_EQ(storeTab->collectionCountMsg(), "of 8");
    // The two tabs have different object names, so this looks for the profile's tab only and
    // cannot find the store's.
    EXPECT_EQ(f.findAny(QStringLiteral("collectionsTabComponent")), nullptr)
        << "the hidden profile holds no collections tab to hear the choice";

    // Another tab and back: the list again, on page 1.
    MainViewManager::showStoreComponent(QStringLiteral("coinsTab"));
    f.driver.advance(300);
    // Leaving the tab hides it and keeps the object, so the pointer is still good when the tab is
    // shown again.
    EXPECT_FALSE(storeTab->isVisible());
    MainViewManager::showStoreComponent(QStringLiteral("collectionsTab"));
    f.driver.advance(300);
    EXPECT_TRUE(storeTab->isVisible());
    // The tab was left on a postcard; coming back resets it.
    EXPECT_EQ(storeTab->currentSkinState(), CollectionsTabComponent::LIST);
    f.expectNoProblems();
}

// The player's name, coins and owned count are read before the friend's profile opens and compared
// after it has loaded, because the friend's data must go into the friend models alone. The second
// half closes the profile, which drops its skin, and opens it again.
TEST(FriendsProfile, LoadsInOneBatchFillsTheFriendsTabsAndLeavesThePlayersModelsAlone) {
    Collections f;
    const QString bo = f.addFriend(QStringLiteral("Bo"), {1, 2, 3});
    auto player = f.get<IProfileModel>();
    const QString playerName = player->toUserVO()->name;
    const qint32 playerCoins = player->coin();
    const QString city = QString::number(f.firstCity());
    const qint32 playerOwned = f.get<ICollectionModel>()->ownedCollectionCount(city);
    const int batches = f.requestsNaming("getFriendProfile");

    MainViewManager::showFriendsProfileAccount(bo);
    auto* profile = qobject_cast<FriendsProfileComponent*>(f.findAny(MainViewManager::FRIENDS_PROFILE));
    ASSERT_NE(profile, nullptr);
    // Nothing has been advanced since the opening, so the reply cannot have come yet.
    EXPECT_FALSE(profile->isAllDataLoaded());
    EXPECT_FALSE(SignedIn::findIn(profile, QStringLiteral("collectionsTabButton"))->isEnabled())
        << "the tabs wait for the data";
    f.driver.advance(1500);

    EXPECT_EQ(f.requestsNaming("getFriendProfile"), batches + 1);
    EXPECT_EQ(f.requestsNaming("getFriendCityCollections"), batches + 1) << "all in the same batch";
    EXPECT_TRUE(profile->isAllDataLoaded());
    auto* account =
        qobject_cast<AccountTabComponent*>(SignedIn::findIn(profile, QStringLiteral("accountTabComponent")));
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());
    EXPECT_EQ(account->name(), "Bo");
    // The friend model now stands for Bo. Closing the profile gives it back to the player, as the
    // checks of isMe() and userId() after the close show.
    EXPECT_FALSE(f.get<IFriendProfileModel>()->isMe());
    EXPECT_EQ(f.get<IFriendCollectionModel>()->ownedCollectionCount(city), 3);

    EXPECT_EQ(player->toUserVO()->name, playerName);
    EXPECT_EQ(player->coin(), playerCoins);
    EXPECT_EQ(f.get<ICollectionModel>()->ownedCollectionCount(city), playerOwned);

    // The friend's collections: the friend's counts, and a postcard without the buy button.
    f.driver.tap(QStringLiteral("collectionsTabButton"));
    f.driver.advance(300);
    auto* tile = qobject_cast<CityItemRendererComponent*>(f.driver.find(QStringLiteral("cityTile0")));
    ASSERT_NE(tile, nullptr);
    // Bo was given three souvenirs, and the player has none of them, so "3/8" can only come from
    // the friend's collection.
    EXPECT_EQ(tile->status(), "3/8");
    EXPECT_EQ(tile->meterWidth(), 60);
    f.driver.tap(QStringLiteral("cityTile0"));
    f.driver.advance(300);
    // The friend's tab has the same object name as the one in the player's own profile, so it is
    // looked up inside the friend's profile.
    auto* friendsTab = qobject_cast<FriendsCollectionsTabComponent*>(
        SignedIn::findIn(profile, QStringLiteral("collectionsTabComponent")));
    ASSERT_NE(friendsTab, nullptr);
    EXPECT_EQ(friendsTab->currentSkinState(), CollectionsTabComponent::POSTCARD);
    EXPECT_EQ(friendsTab->collectionCountMissingMsg(), "3");
    EXPECT_TRUE(f.get<IPostcardModel>()->isOpenedFromFriendProfile());
    // Bo has only the first three souvenirs, so this one is missing. A missing item is what the
    // player's own postcard would offer for sale.
    f.driver.tap(QStringLiteral("collectionItem5"));
    f.driver.advance(500);
    ASSERT_NE(f.itemPopup(), nullptr);
    EXPECT_FALSE(f.itemPopup()->owned());
    EXPECT_FALSE(f.offersBuy()) << "nothing is sold from a friend's postcard";
    // The item popup has to be gone before the "closeButton" tap below, which is meant for the
    // profile.
    f.itemPopup()->onCloseButtonClick();
    f.driver.advance(500);

    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(300);
    EXPECT_FALSE(profile->isVisible());
    EXPECT_TRUE(f.get<IFriendProfileModel>()->isMe());
    EXPECT_EQ(f.get<IFriendProfileModel>()->userId(), f.userId());

    // Closed, it keeps no skin; the next opening makes one again and fills it as the first did.
    EXPECT_EQ(profile->skin(), nullptr);
    EXPECT_EQ(SignedIn::findIn(profile, QStringLiteral("accountTabComponent")), nullptr);
    MainViewManager::showFriendsProfileAccount(bo);
    f.driver.advance(1500);
    ASSERT_NE(profile->skin(), nullptr);
    EXPECT_TRUE(profile->isAllDataLoaded());
    // Looked up again, because the earlier account tab went away with the skin; the profile itself
    // is still the same object.
    account = qobject_cast<AccountTabComponent*>(SignedIn::findIn(profile, QStringLiteral("accountTabComponent")));
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->isVisible());
    EXPECT_EQ(account->name(), "Bo");
    f.expectNoProblems();
}

// Bo has three souvenirs and Cy none, so any count other than 0 in Cy's profile would be left over
// from Bo.
TEST(FriendsProfile, EachOpeningStartsEmptyAndAnEarlierOpeningsAnswerIsDropped) {
    Collections f;
    const QString bo = f.addFriend(QStringLiteral("Bo"), {1, 2, 3});
    const QString cy = f.addFriend(QStringLiteral("Cy"), {});
    MainViewManager::showFriendsProfileAccount(bo);
    f.driver.advance(1500);
    ASSERT_EQ(f.get<IFriendProfileModel>()->name(), "Bo");

    // Reopened for Cy: nothing of Bo's shows while Cy's data comes.
    MainViewManager::showFriendsProfileAccount(cy);
    // Checked before any time passes: the opening itself empties the models and does not wait for
    // the reply to overwrite them.
    EXPECT_EQ(f.get<IFriendProfileModel>()->name(), "");
    EXPECT_EQ(f.get<IFriendCollectionModel>()->ownedCollectionCount(QString::number(f.firstCity())), 0);
    // Bo asked again and Cy straight after: only Cy's answer is taken.
    MainViewManager::showFriendsProfileAccount(bo);
    MainViewManager::showFriendsProfileAccount(cy);
    // Long enough for the replies to both openings, so Bo's has had its chance to overwrite Cy's.
    f.driver.advance(2000);
    EXPECT_EQ(f.get<IFriendProfileModel>()->name(), "Cy");
    EXPECT_EQ(f.get<IFriendProfileModel>()->userId(), cy);
    EXPECT_EQ(f.get<IFriendCollectionModel>()->ownedCollectionCount(QString::number(f.firstCity())), 0);
    f.expectNoProblems();
}

// On the tablet a postcard's item names read at look.png's smallest caption size in every language,
// the longer ones on two lines (8 to 9 px on one line before).
TEST(CollectionsTab, OnTheTabletTheItemNamesReadAtThirteenPixels) {
    Collections f;
    f.openCollections();
    for (const QString& locale : gameLocales()) {
        f.driver.useLocale(locale);
        f.driver.advance(500);
        f.expectTheTabletsLabelsReadAtThirteenPixels(QStringLiteral("itemNameLabel"), locale.toStdString());
        // Drawn whole: the letters of the second line end inside the name's box, its last row clear, not cut
        // by its edge.
        QList<QQuickItem*> names;
        // The list is new for each language, so it holds only the labels shown in this one.
        f.shownLabels(f.driver.window()->contentItem(), QStringLiteral("itemNameLabel"), names);
        for (QQuickItem* name : names) {
            const QRectF ink = inkOf(qobject_cast<PaintedLabel*>(name));
            // The lowest drawn row has to stay more than half a pixel inside the box: with the
            // box's bottom at 400, the ink must end above 399.5.
            EXPECT_LT(ink.bottom(), onScreen(name).bottom() - 0.5)
                << locale.toStdString() << ": \"" << name->property("text").toString().toStdString() << "\" ends at "
                << ink.bottom() << " in a box to " << onScreen(name).bottom();
        }
    }
    f.driver.useLocale(QStringLiteral("en_US"));
}

class ShotsCollections : public ::testing::TestWithParam<FormFactor> {};

TEST_P(ShotsCollections, TheCollectionsTabTheItemPopupAndAFriendsProfile) {
    Collections f(GetParam());
    // Made before the pictures start, with souvenirs that are not all in a row, so the friend's
    // postcard shows owned and missing ones mixed.
    const QString bo = f.addFriend(QStringLiteral("Bo"), {1, 4, 6});
    // The profile opens on the first city's postcard.
    f.openCollections();
    f.driver.tap(QStringLiteral("collectionItem2"));
    f.driver.advance(500);
    ASSERT_NE(f.itemPopup(), nullptr);
    // The purchase makes this item owned, so the postcard's picture shows one owned souvenir among
    // the missing. The popup stays open after buying and has to be closed before the picture is
    // taken.
    f.tapBuy();
    f.driver.advance(1500);
    f.itemPopup()->onCloseButtonClick();
    f.driver.advance(500);
    f.driver.shot(QStringLiteral("profile-collections"));
    // Another item than the one just bought, so the popup is pictured with its offer to buy.
    f.driver.tap(QStringLiteral("collectionItem1"));
    f.driver.advance(800);
    f.driver.shot(QStringLiteral("collection-item"));
    f.itemPopup()->onCloseButtonClick();
    f.driver.advance(500);

    MainViewManager::showFriendsProfileAccount(bo);
    f.driver.advance(1500);
    f.driver.tap(QStringLiteral("collectionsTabButton"));
    f.driver.advance(800);
    f.driver.shot(QStringLiteral("friend-profile"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(300);

    MainViewManager::showStoreComponent(QStringLiteral("collectionsTab"));
    f.driver.advance(800);
    f.driver.shot(QStringLiteral("store-collections"));
    f.expectNoProblems();
}

// On the phone a city tile's name and its status (the items owned, or the level that opens it) read
// at 12 px or more, as the phone's other body texts, in the profile's list, the store's and a
// friend's, in the languages that write longest and widest.
TEST(CollectionsTab, OnThePhoneTheCityTilesReadAtTwelvePixels) {
    Collections f(FormFactor::Phone);
    const QString bo = f.addFriend(QStringLiteral("Bo"), {1, 4, 6});
    // Checks the list of cities that is on the screen when it is called. The first text names the
    // place in failure messages, the second is the base of the pictures' names.
    const auto expectReadable = [&f](const char* where, const QString& picture) {
        int tiles = 0;
        // A std::function, because the lambda has to call itself for the children.
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            // A hidden item ends its whole branch, so the tiles and labels of hidden tabs are
            // neither counted nor measured.
            if (!item->isVisible()) return;
            if (qobject_cast<CityItemRendererComponent*>(item)) ++tiles;
            const QString name = item->objectName();
            if (auto* label = qobject_cast<PaintedLabel*>(item);
                label && (name == QStringLiteral("statusLabel") || name == QStringLiteral("cityNameLabel"))) {
                // Slightly under 12, so that rounding in the scaled size does not fail a label
                // that reads at 12.
                EXPECT_GE(shownPixelSize(label), 11.99) << where << ": \"" << label->shownText().toStdString() << '"';
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("ru_RU"), QStringLiteral("fr_FR")}) {
            SCOPED_TRACE(locale.toStdString());
            f.driver.switchLanguage(locale, QString::fromLatin1(where));
            // The English picture has the plain name, the others carry their locale:
            // "profile-cities" and "profile-cities-ru_RU".
            f.driver.shot(locale == QStringLiteral("en_US") ? picture : picture + u'-' + locale);
            // The counter is shared by all walks, so it starts again for each language.
            tiles = 0;
            walk(f.driver.window()->contentItem());
            // Without a least number of tiles, a walk that met no labels would pass without having
            // measured anything.
            EXPECT_GE(tiles, 3) << where;
        }
        f.driver.switchLanguage(QStringLiteral("en_US"), QString::fromLatin1(where));
    };
    f.openCollections();
    // The profile opens on a postcard, and the back button leads to the list of cities measured
    // here.
    f.driver.tap(QStringLiteral("backButton"));
    f.driver.advance(800);
    expectReadable("the profile's cities", QStringLiteral("profile-cities"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(300);
    MainViewManager::showFriendsProfileAccount(bo);
    f.driver.advance(1500);
    // A friend's profile opens on its account tab. Its collections start with the list, so no back
    // button is needed here.
    f.driver.tap(QStringLiteral("collectionsTabButton"));
    f.driver.advance(800);
    expectReadable("a friend's cities", QStringLiteral("friend-profile-cities"));
    f.driver.tap(QStringLiteral("closeButton"));
    f.driver.advance(300);
    MainViewManager::showStoreComponent(QStringLiteral("collectionsTab"));
    f.driver.advance(800);
    expectReadable("the store's cities", QStringLiteral("store-collections-cities"));
    f.expectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotsCollections, ::testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

}  // namespace
