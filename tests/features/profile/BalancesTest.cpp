// The account tab's balances keep their amounts as text in C++: a change of language writes them
// again in the new language's grouping while they show.

#include "assets/ResourceManager.h"
#include "features/profile/views/AccountCurrencyButton.h"

#include <gtest/gtest.h>

using namespace caldmere;

TEST(Balances, AnAccountBalanceIsGroupedAgainWhenTheLanguageChanges) {
    auto& resources = ResourceManager::getInstance();
    resources.setLocaleChain({ResourceManager::FALLBACK_LOCALE});
    AccountCurrencyButton coins;
    coins.setCurrency(1250000);
    EXPECT_EQ(coins.text(), QStringLiteral("1,250,000"));
    resources.setLocaleChain({QStringLiteral("fr_FR")});
    EXPECT_EQ(coins.text(), QStringLiteral("1\u00a0250\u00a0000"));
    resources.setLocaleChain({QStringLiteral("es_ES")});
    EXPECT_EQ(coins.text(), QStringLiteral("1.250.000"));
    resources.setLocaleChain({ResourceManager::FALLBACK_LOCALE});
    EXPECT_EQ(coins.text(), QStringLiteral("1,250,000"));
}
