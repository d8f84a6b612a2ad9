// The small helpers: count-down texts, URL queries, shuffling and list conversion.

#include "assets/ResourceManager.h"
#include "assets/util/TimerHelper.h"
#include "assets/util/URLParamUtil.h"
#include "assets/util/VectorUtil.h"
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace caldmere;

// Runs the same seconds through three formatters side by side, since they differ in when they
// change units and in whether they show days. The trailing spaces in the expected texts are part
// of the output.
TEST(TimerText, TheFourFormats) {
    struct Case {
        qint64 seconds;
        const char *boosts, *daily, *boostPackage;
    };
    for (const Case& c : {
             // The daily column drops whole days: 86400 leaves a remainder of 0 and reads "00s",
             // and 90061 = 86400 + 3600 + 60 + 1 reads "01h 01m ". It uses the seconds template
             // only while that remainder is below 60.
             Case{0, "00s", "00s", "00m 00s"},
             Case{5, "05s", "05s", "00m 05s"},
             Case{45, "45s", "45s", "00m 45s"},
             Case{59, "59s", "59s", "00m 59s"},
             Case{60, "01m 00s", "00h 01m ", "01m 00s"},
             Case{125, "02m 05s", "00h 02m ", "02m 05s"},
             Case{3600, "01h 00m", "01h 00m ", "01h 00m "},
             Case{3725, "01h 02m", "01h 02m ", "01h 02m "},
             Case{86400, "01d 00 h", "00s", "01d 00h 00m "},
             Case{90061, "01d 01 h", "01h 01m ", "01d 01h 01m "},
             Case{8640000, "100d 00 h", "00s", "100d 00h 00m "},
         }) {
        EXPECT_EQ(TimerHelper::formatBoostsTimer(c.seconds), c.boosts) << c.seconds;
        EXPECT_EQ(TimerHelper::formatDailyTimer(c.seconds, QStringLiteral("%1h %2m"), QStringLiteral("%1s")), c.daily)
            << c.seconds;
        EXPECT_EQ(TimerHelper::formatBoostsPackageTimer(c.seconds), c.boostPackage) << c.seconds;
    }
    // Tournament minutes never roll over into hours: 3725 = 62 * 60 + 5 gives "62 : 05". Whole
    // seconds are padded to two digits, but a fraction is shown unpadded, so 65.5 gives "01 :
    // 5.5".
    for (const auto& [seconds, text] : std::vector<std::pair<double, const char*>>{{0, "00 : 00"},
                                                                                   {125, "02 : 05"},
                                                                                   {3725, "62 : 05"},
                                                                                   {6000, "100 : 00"},
                                                                                   {65.5, "01 : 5.5"},
                                                                                   {9.25, "00 : 9.25"}})
        EXPECT_EQ(TimerHelper::formatTournamentTimer(seconds), text) << seconds;
    // Days are rounded down: 172799.9 is a tenth of a second short of 2 * 86400 and still counts
    // as 1.
    EXPECT_EQ(TimerHelper::getDaysFromSeconds(172799.9), 1);
    EXPECT_EQ(TimerHelper::getDaysFromSeconds(172800), 2);
}

// The units are the language's, in every form that shows them.
TEST(TimerText, TheUnitsAreTheLanguages) {
    struct Case {
        const char* locale;
        qint64 seconds;
        const char *boosts, *boostPackage;
    };
    for (const Case& c : {
             Case{"ru_RU", 125, "02 мин 05 с", "02 мин 05 с"},
             Case{"ru_RU", 90061, "01 д 01 ч", "01 д 01 ч 01 мин "},
             Case{"fr_FR", 3725, "01 h 02 min", "01 h 02 min "},
             Case{"fr_FR", 90061, "01 j 01 h", "01 j 01 h 01 min "},
             Case{"pt_BR", 45, "45s", "00min 45s"},
             Case{"es_ES", 3725, "01 h 02 min", "01 h 02 min "},
         }) {
        // The formatters take no locale argument; they follow the chain set on the shared
        // ResourceManager, so it has to be set before each pair of checks.
        ResourceManager::getInstance().setLocaleChain({QString::fromLatin1(c.locale)});
        EXPECT_EQ(TimerHelper::formatBoostsTimer(c.seconds), QString::fromUtf8(c.boosts)) << c.locale << c.seconds;
        EXPECT_EQ(TimerHelper::formatBoostsPackageTimer(c.seconds), QString::fromUtf8(c.boostPackage))
            << c.locale << c.seconds;
    }
    // The ResourceManager outlives this test, so without this reset later tests would see the
    // units of the last case.
    ResourceManager::getInstance().setLocaleChain({ResourceManager::FALLBACK_LOCALE});
}

TEST(URLParameters, SplitsAtTheFirstQuestionMark) {
    struct Case {
        const char *url, *base, *query;
    };
    for (const Case& c :
         {Case{"https://graph.example/1/picture?type=square", "https://graph.example/1/picture", "type=square"},
          Case{"https://a.example/p?x=1?y=2", "https://a.example/p", "x=1?y=2"},
          Case{"https://a.example/p", "https://a.example/p", ""},
          Case{"https://a.example/p?", "https://a.example/p", ""}, Case{"", "", ""}}) {
        const URLParamUtil url{QString::fromLatin1(c.url)};
        EXPECT_EQ(url.base(), c.base) << c.url;
        EXPECT_EQ(url.paramString(), c.query) << c.url;
        const QString back = QString::fromLatin1(c.url).endsWith(u'?') ? QString::fromLatin1(c.url).chopped(1)
                                                                       : QString::fromLatin1(c.url);
        EXPECT_EQ(url.combinedURL(), back) << c.url;
    }
    URLParamUtil url;
    // Null strings passed in must come out empty but not null. QString's == treats the two as
    // equal, so only isNull() can tell them apart.
    url.setBase(QString());
    url.setParamString(QString());
    EXPECT_FALSE(url.base().isNull());
    EXPECT_FALSE(url.paramString().isNull());
}

TEST(URLParameters, TheQueryAsFormEncodedPairs) {
    URLParamUtil url(
        QStringLiteral("https://graph.example/1001/picture?type=large&name=Ana+L%C3%BAcia&a%26b=1%2B1&flag"));
    // Pairs are split before they are decoded: "a%26b=1%2B1" yields the name "a&b" and the value
    // "1+1", with neither escape taken for a separator or a space. A plain '+' becomes a space,
    // and a name without '=' gets an empty value.
    const URLParamUtil::Parameters expected{{QStringLiteral("type"), QStringLiteral("large")},
                                            {QStringLiteral("name"), QStringLiteral("Ana Lúcia")},
                                            {QStringLiteral("a&b"), QStringLiteral("1+1")},
                                            {QStringLiteral("flag"), QStringLiteral("")}};
    EXPECT_EQ(url.parameters(), expected);

    // The avatar views set the size they show.
    URLParamUtil::Parameters sized = url.parameters();
    sized.append({QStringLiteral("width"), QStringLiteral("50")});
    sized.append({QStringLiteral("height"), QStringLiteral("50")});
    url.setParameters(sized);
    // Writing the pairs and parsing them again must keep their order and content, including the
    // escaped '&' and '+'.
    EXPECT_EQ(URLParamUtil(url.combinedURL()).parameters(), sized);
    EXPECT_TRUE(url.combinedURL().endsWith(QStringLiteral("&width=50&height=50")));
    // Encoding mirrors the parsing: a space is written as '+' and other text as escaped UTF-8
    // bytes.
    EXPECT_TRUE(url.paramString().contains(QStringLiteral("name=Ana+L%C3%BAcia")));

    // An empty list removes the '?' along with the query, leaving the bare base.
    url.setParameters({});
    EXPECT_EQ(url.paramString(), "");
    EXPECT_EQ(url.combinedURL(), "https://graph.example/1001/picture");
    EXPECT_TRUE(URLParamUtil().parameters().isEmpty());
}

TEST(Shuffle, KeepsTheElementsInAnotherOrder) {
    Random random(11);
    // Lists of no or one element have nothing to swap and must pass through unchanged.
    QList<int> none;
    random.randomizeArray(none);
    EXPECT_TRUE(none.isEmpty());
    QList<int> one{7};
    random.randomizeArray(one);
    EXPECT_EQ(one, QList<int>{7});

    QList<int> original;
    for (int i = 0; i < 20; ++i) original << i;
    int reordered = 0;
    for (int round = 0; round < 5; ++round) {
        QList<int> list = original;
        random.randomizeArray(list);
        if (list != original) ++reordered;
        // Sorting undoes the shuffle, so equality here proves that no element was lost or doubled.
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, original);
    }
    // One round in five may match the original order, as a fair shuffle can return it by chance.
    EXPECT_GE(reordered, 4);
    // The shuffle must also accept a std::vector and elements other than int.
    std::vector<QString> names{QStringLiteral("a"), QStringLiteral("b")};
    random.randomizeArray(names);
    EXPECT_EQ(names.size(), 2u);
}

TEST(Lists, InOrderOrReversed) {
    const QList<int> packages{1, 2, 3};
    EXPECT_EQ(VectorUtil::toArray(packages), packages);
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ(VectorUtil::toArray(packages, true), (QList<int>{3, 2, 1}));
    EXPECT_EQ(VectorUtil::toArrayCollection(packages, true), (QVariantList{3, 2, 1}));
    EXPECT_TRUE(VectorUtil::toArrayCollection(QList<int>{}).isEmpty());
}
