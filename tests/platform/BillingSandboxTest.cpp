// The desktop store on a full disk: it sells only what it has recorded, since the purchase it holds
// is what a player killed mid-purchase gets back on the next start.

#include "platform/Clock.h"
#include "platform/Storage.h"
#include "platform/extensions/Billing.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

using namespace caldmere;
using namespace caldmere::testing;

TEST(BillingSandbox, AnOrderTheStoreCannotRecordIsRefusedAndWhatItHeldStays) {
    SmallDisk disk(16 * SmallDisk::PAGE);
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here: " << disk.whyNot().toStdString();
    const auto clock = Clock::fake();
    const auto storage = std::make_shared<Storage>(disk.path());
    const QString package = QStringLiteral("com.caldmere.bingo");
    DesktopBilling billing(clock, storage, QString(), package);
    QStringList sold, refused;
    QObject::connect(&billing, &Billing::purchaseSucceeded,
                     [&](const QList<BillingPurchase>& purchases) { sold << purchases.value(0).itemId; });
    QObject::connect(&billing, &Billing::purchaseFailed,
                     [&](int, const QString&, const QString& itemId) { refused << itemId; });
    const auto buy = [&](const QString& product) {
        billing.purchase(product, QStringLiteral("payload"));
        billing.confirm();
        clock->advance(0);
    };
    buy(QStringLiteral("tokens-20"));
    ASSERT_EQ(sold, QStringList{QStringLiteral("tokens-20")});

    disk.fill();
    buy(QStringLiteral("tokens-55"));
    EXPECT_EQ(sold, QStringList{QStringLiteral("tokens-20")});
    EXPECT_EQ(refused, QStringList{QStringLiteral("tokens-55")});
    ASSERT_EQ(billing.owned().size(), 1);
    EXPECT_EQ(billing.owned().value(0).itemId, QStringLiteral("tokens-20"));

    // What a start after a kill finds: the order it recorded, and none it refused.
    disk.empty();
    const DesktopBilling reopened(clock, storage, QString(), package);
    ASSERT_EQ(reopened.owned().size(), 1);
    EXPECT_EQ(reopened.owned().value(0).jsonData, billing.owned().value(0).jsonData);
    // Its next order is numbered after the one it recorded.
    buy(QStringLiteral("tokens-55"));
    EXPECT_EQ(sold.size(), 2);
}
