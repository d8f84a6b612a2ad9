// The guest popup's rules that need no screen: the name rule and the age gate.

#include "features/startup/views/GuestLoginPopup.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {

TEST(GuestName, TheRuleTakesThreeToFiftyPlainSigns) {
    // Lengths are tried on both sides of each bound: 2 and 3, 50 and 51. The rows with line breaks
    // matter because a pattern's end anchor can also match before a final newline, which would let
    // "Ann\n" through.
    const std::vector<std::pair<QString, bool>> names{
        {"ab", false},
        {"abc", true},
        {QString(50, u'a'), true},
        {QString(51, u'a'), false},
        {"Ann 1", false},
        {QStringLiteral("Zoé"), false},
        {"Hey!", false},
        {"A.n-n_1", true},
        {"", false},
        {" Ann", false},
        {"Ann\n", false},
        {"Ann\r\n", false},
        {"\nAnn", false},
    };
    for (const auto& [name, valid] : names) EXPECT_EQ(GuestLoginPopup::isValidName(name), valid) << name.toStdString();
}

TEST(GuestAge, WholeYearsDecideTheStep) {
    // The day is fixed so the result does not depend on the real clock. Someone born on 28
    // December 2013 turns 13 on it.
    const QDate today(2026, 12, 28);
    EXPECT_EQ(GuestLoginPopup::ageInYears(QDate(2013, 12, 28), today), 13);
    EXPECT_EQ(GuestLoginPopup::ageInYears(QDate(2013, 12, 29), today), 12);
    EXPECT_EQ(GuestLoginPopup::ageInYears(QDate(2014, 1, 1), today), 12);
    EXPECT_EQ(GuestLoginPopup::ageLabel(0), "");
    EXPECT_EQ(GuestLoginPopup::ageLabel(1), "1 year old");
    EXPECT_EQ(GuestLoginPopup::ageLabel(2), "2 years old");
}

}  // namespace
