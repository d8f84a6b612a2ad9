// Numbers as the player reads them, in each language: the C++ views' amounts, the counts that the
// texts put in, and the skins' amounts, which follow a change of language while they show.

#include "assets/ResourceManager.h"
#include "assets/util/NumberFormatter.h"
#include "ui/QmlTypes.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace caldmere;

namespace {

struct Case {
    const char* locale;
    const char* million;   // 1250000
    const char* fraction;  // 1234.5 with two digits
    const char* tokens;    // the daily bonus's 12000 tokens
};
const Case kCases[] = {
    {"en_US", "1,250,000", "1,234.50", "12,000 tokens"},
    {"fr_FR", "1\u00a0250\u00a0000", "1\u00a0234,50", "12\u00a0000 jetons"},
    {"ru_RU", "1\u00a0250\u00a0000", "1\u00a0234,50", "12\u00a0000 жетонов"},
    {"es_ES", "1.250.000", "1.234,50", "12.000 fichas"},
    {"pt_BR", "1.250.000", "1.234,50", "12.000 fichas"},
};

struct Language {
    explicit Language(const char* locale) {
        ResourceManager::getInstance().setLocaleChain({QString::fromLatin1(locale)});
    }
    ~Language() { ResourceManager::getInstance().setLocaleChain({ResourceManager::FALLBACK_LOCALE}); }
};

}  // namespace

TEST(Numbers, AmountsAndCountsAreGroupedAsEachLanguageGroupsThem) {
    for (const Case& c : kCases) {
        Language language(c.locale);
        EXPECT_EQ(NumberFormatter::format(1250000), QString::fromUtf8(c.million)) << c.locale;
        EXPECT_EQ(NumberFormatter::format(1234.5, 2), QString::fromUtf8(c.fraction)) << c.locale;
        EXPECT_EQ(NumberFormatter::format(-1250000), u'-' + QString::fromUtf8(c.million)) << c.locale;
        EXPECT_EQ(NumberFormatter::format(999), QStringLiteral("999")) << c.locale;
        EXPECT_EQ(NumberFormatter::format(-0.2), QStringLiteral("0")) << c.locale;
        // A count put in by the texts, from C++ and as Qt hands it to a skin.
        const QString counted = ResourceManager::getInstance().getCountedString(
            QStringLiteral("dailybonus"), QStringLiteral("daily_bonus_total"), 12000);
        EXPECT_TRUE(counted.contains(QString::fromUtf8(c.tokens), Qt::CaseInsensitive))
            << c.locale << " " << counted.toStdString();
        EXPECT_EQ(QCoreApplication::translate("dailybonus", "daily_bonus_total", nullptr, 12000), counted) << c.locale;
    }
}

TEST(Numbers, TheSkinsAmountsFollowTheLanguage) {
    registerQmlTypes();
    QQmlEngine engine;
    ResourceManager::getInstance().attachEngine(&engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Caldmere\nQtObject { property string shown: Theme.amount(1250000.4) }",
                      QUrl(QStringLiteral("qrc:/tests/numbers.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    for (const Case& c : kCases) {
        Language language(c.locale);
        EXPECT_EQ(object->property("shown").toString(), QString::fromUtf8(c.million)) << c.locale;
    }
    EXPECT_EQ(object->property("shown").toString(), QStringLiteral("1,250,000"));
}
