// How the store writes its amounts and prices.

#include "features/store/views/StoreFormat.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace caldmere;

namespace {

// Checks grouping, cents and rounding on plain numbers. Cents need both the flag and a fraction:
// 4.9 with cents is "4.90", but 5 with cents stays "5". Without cents the value is rounded half
// up, so 2.5 becomes "3".
TEST(StoreFormat, GroupsThousandsAndShowsCentsOnlyWhereThePriceHasThem) {
    struct Row {
        double value;
        bool cents;
        const char* text;
    };
    for (const Row& row :
         {Row{0, false, "0"}, Row{999, false, "999"}, Row{1000, false, "1,000"}, Row{80000, true, "80,000"},
          Row{1234567, false, "1,234,567"}, Row{4.99, true, "4.99"}, Row{4.9, true, "4.90"}, Row{5, true, "5"},
          Row{1999.5, true, "1,999.50"}, Row{-250, false, "-250"}, Row{2.5, false, "3"},
          // A price beyond every integer type is written out whole, never wrapped.
          Row{1e20, true, "100,000,000,000,000,000,000"}, Row{-1e20, false, "-100,000,000,000,000,000,000"},
          Row{9.3e18, false, "9,300,000,000,000,000,000"}})
        EXPECT_EQ(storeFormat::amount(row.value, row.cents), QString::fromLatin1(row.text)) << row.value;
    // Not a number has no text at all, so a caller gets an empty string.
    EXPECT_TRUE(storeFormat::amount(std::nan(""), true).isEmpty());
    EXPECT_TRUE(storeFormat::hasCents(0.49));
    EXPECT_FALSE(storeFormat::hasCents(5));
    EXPECT_EQ(storeFormat::roundHalfUp(0.49), 0);
    // Halves go up: 4.5 gives 5, where rounding half to even would give 4.
    EXPECT_EQ(storeFormat::roundHalfUp(4.5), 5);
}

}  // namespace
