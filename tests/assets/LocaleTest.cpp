// The locale: the first-run choice from the device, the stored locale, switching while running
// (texts, fonts, the announcement), the texts themselves and their catalogues.

#include "assets/AirLocaleUtil.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "assets/LocaleManager.h"
#include "assets/ResourceManager.h"
#include "core/models/FlashVarsModel.h"
#include "platform/Device.h"
#include "platform/Storage.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>

using namespace caldmere;
using caldmere::testing::LogCapture;

namespace {

const QStringList compiled{QStringLiteral("en_US"), QStringLiteral("es_ES"), QStringLiteral("fr_FR"),
                           QStringLiteral("pt_BR"), QStringLiteral("ru_RU")};

class Locale : public ::testing::Test {
protected:
    void SetUp() override {
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
        LSObject::install(storage);
        injector.mapValue<Bus>(bus);
        injector.mapValue<DeviceFacts>(device);
        injector.mapSingleton<IFlashVarsModel, FlashVarsModel>();
        changes = bus->on(LocaleEvent::CHANGE, [this](const EventPtr& event) { heard.push_back(event); });
    }
    void TearDown() override {
        manager.reset();
        LSObject::install(nullptr);
        EmbeddedFonts::resetForTesting();
        ResourceManager::getInstance().setLocaleChain({QStringLiteral("en_US")});
    }

    LocaleManager& start(const QString& deviceLocale) {
        device->locale = deviceLocale;
        Injector::Scope scope(injector);
        manager = injector.make<LocaleManager>();
        return *manager;
    }
    void change(const QString& locale) {
        manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, locale));
    }
    QString stored() const { return LSObject::instance().getObject(LSObject::LOCALE).toString(); }
    static QString text(const QString& bundle, const QString& key) {
        return ResourceManager::getInstance().getString(bundle, key);
    }
    static QStringList themeFamilies() {
        return {EmbeddedFonts::fontFamily(EmbeddedFonts::HEAVY), EmbeddedFonts::fontFamily(EmbeddedFonts::EXTRA_BOLD),
                EmbeddedFonts::fontFamily(EmbeddedFonts::BOLD), EmbeddedFonts::fontFamily(EmbeddedFonts::LED)};
    }

    QTemporaryDir dir;
    std::shared_ptr<Storage> storage = std::make_shared<Storage>(dir.path());
    Injector injector;
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    std::shared_ptr<DeviceFacts> device = std::make_shared<DeviceFacts>(DeviceFacts::tablet());
    std::shared_ptr<LocaleManager> manager;
    Subscription changes;
    std::vector<EventPtr> heard;
};

const QStringList ownFamilies{EmbeddedFonts::MIKADO_ULTRA, EmbeddedFonts::MIKADO_BLACK, EmbeddedFonts::MIKADO_BOLD,
                              EmbeddedFonts::LED_DIGITS};
const QStringList russianFamilies{EmbeddedFonts::DROID_SANS_BOLD, EmbeddedFonts::DROID_SANS_BOLD,
                                  EmbeddedFonts::DROID_SANS_BOLD, EmbeddedFonts::LED_DIGITS};

}  // namespace

TEST(LocaleMatch, TheDevicesLocaleElseItsLanguageElseEnglish) {
    ASSERT_EQ(ResourceManager::getInstance().getLocales(), compiled);
    const std::vector<std::pair<const char*, const char*>> cases{
        {"pt-PT", "pt_BR"}, {"pt_PT", "pt_BR"}, {"fr-FR", "fr_FR"}, {"fr-CA", "fr_FR"}, {"de-DE", "en_US"},
        {"es-MX", "es_ES"}, {"ru-RU", "ru_RU"}, {"en-GB", "en_US"}, {"pt", "pt_BR"},    {"", "en_US"},
    };
    for (const auto& [device, expected] : cases)
        EXPECT_EQ(AirLocaleUtil::bestMatch(QString::fromLatin1(device), compiled), expected) << device;
    // The first of several of the same language wins, in the order the bundles are listed.
    EXPECT_EQ(AirLocaleUtil::bestMatch(QStringLiteral("pt-AO"), {QStringLiteral("pt_PT"), QStringLiteral("pt_BR")}),
              "pt_PT");
    // An explicit language (iOS) overrides the name's own.
    EXPECT_EQ(AirLocaleUtil::bestMatch(QStringLiteral("en-FR"), compiled, QStringLiteral("fr")), "fr_FR");
}

TEST_F(Locale, APortugueseDeviceStartsInBrazilianPortuguese) {
    start(QStringLiteral("pt_PT"));
    EXPECT_EQ(stored(), "pt_BR");
    EXPECT_EQ(manager->locale(), "pt_BR");
    EXPECT_EQ(ResourceManager::getInstance().localeChain(), QStringList{QStringLiteral("pt_BR")});
    EXPECT_EQ(text(QStringLiteral("popup"), QStringLiteral("popup_skin_cancel")), "Cancelar");
    EXPECT_EQ(themeFamilies(), ownFamilies);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Locale, TheStoredLocaleWinsOverTheDevice) {
    LSObject::instance().add(LSObject::LOCALE, QStringLiteral("ru_RU"));
    start(QStringLiteral("fr_FR"));
    EXPECT_EQ(manager->locale(), "ru_RU");
    EXPECT_EQ(text(QStringLiteral("popup"), QStringLiteral("popup_skin_cancel")), "Отмена");
    EXPECT_EQ(themeFamilies(), russianFamilies);
    EXPECT_TRUE(EmbeddedFonts::cyrillic());
}

TEST_F(Locale, ChangingToTheStoredLocaleDoesNothing) {
    start(QStringLiteral("en_US"));
    change(QStringLiteral("en_US"));
    // A change that names no locale would otherwise wipe the stored one.
    manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE));
    manager->onLocaleChange(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, 42));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(stored(), "en_US");
}

TEST_F(Locale, IntoRussianAndBackGivesEveryDeclarationItsOwnFamily) {
    start(QStringLiteral("en_US"));
    change(QStringLiteral("ru_RU"));
    EXPECT_EQ(themeFamilies(), russianFamilies);
    EXPECT_EQ(EmbeddedFonts::font(EmbeddedFonts::HEAVY, 20).family(), "Roboto");
    change(QStringLiteral("en_US"));
    EXPECT_EQ(themeFamilies(), ownFamilies);
    EXPECT_FALSE(EmbeddedFonts::cyrillic());
    EXPECT_EQ(EmbeddedFonts::font(EmbeddedFonts::HEAVY, 20).family(), "M PLUS 2");
    EXPECT_EQ(EmbeddedFonts::font(EmbeddedFonts::HEAVY, 20).weight(), QFont::Black);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Locale, FromRussianToFrenchByADirectCall) {
    LSObject::instance().add(LSObject::LOCALE, QStringLiteral("ru_RU"));
    start(QStringLiteral("ru_RU"));
    change(QStringLiteral("fr_FR"));
    EXPECT_EQ(themeFamilies(), ownFamilies);
    EXPECT_EQ(stored(), "fr_FR");
    EXPECT_EQ(ResourceManager::getInstance().localeChain(), QStringList{QStringLiteral("fr_FR")});
    EXPECT_EQ(text(QStringLiteral("game"), QStringLiteral("game_skin_fix_cards")), "Corriger");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<LocaleEvent>(heard.front())->locale(), "fr_FR");
}

TEST_F(Locale, AChangeOnTheBusIsAppliedAndNotPassedOnAgain) {
    start(QStringLiteral("en_US"));
    bus->dispatch(std::make_shared<LocaleEvent>(LocaleEvent::CHANGE, QStringLiteral("es_ES")));
    EXPECT_EQ(stored(), "es_ES");
    EXPECT_EQ(text(QStringLiteral("popup"), QStringLiteral("popup_skin_ok")), "Aceptar");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Locale, TheLaunchParameterIsMatchedTheSameWay) {
    Injector::Scope scope(injector);
    auto flashVars = std::dynamic_pointer_cast<FlashVarsModel>(injector.get<IFlashVarsModel>());
    start(QStringLiteral("en_US"));
    EXPECT_EQ(manager->getFBLocale(), "en_US");
    flashVars->setFlashVars(LaunchParameters{{QStringLiteral("locale"), QStringLiteral("pt-PT")}});
    EXPECT_EQ(manager->getFBLocale(), "pt_BR");
}

TEST_F(Locale, QmlTextsAreTranslatedAgainOnAChange) {
    start(QStringLiteral("en_US"));
    QQmlEngine engine;
    LocaleManager::attachEngine(&engine);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
        Text { text: qsTranslate("popup", "reward_video_persuader").arg(25) })",
                      QUrl());
    std::unique_ptr<QObject> label(component.create());
    ASSERT_TRUE(label) << component.errorString().toStdString();
    EXPECT_EQ(label->property("text").toString(), "Watch a short video and get 25 free tokens!");
    change(QStringLiteral("fr_FR"));
    EXPECT_EQ(label->property("text").toString(),
              QStringLiteral("Regardez une courte vidéo et gagnez 25 jetons gratuits\u00a0!"));
}

TEST(Texts, AMissingTextIsReportedAndShowsItsKey) {
    LogCapture capture;
    EXPECT_EQ(ResourceManager::getInstance().getString(QStringLiteral("popup"), QStringLiteral("no_such_key")),
              "no_such_key");
    ASSERT_EQ(capture.lines.size(), 1);
    EXPECT_EQ(capture.levels.first(), QtWarningMsg);
    EXPECT_TRUE(capture.lines.first().contains(QStringLiteral("popup/no_such_key")));
    // Qt's own contexts are not bundles and go unreported.
    EXPECT_EQ(QCoreApplication::translate("QQuickItem", "Something"), "Something");
    EXPECT_FALSE(ResourceManager::getInstance().hasString(QStringLiteral("popup"), QStringLiteral("no_such_key")));
    EXPECT_EQ(capture.lines.size(), 1);
    EXPECT_EQ(
        ResourceManager::getInstance().getString(QStringLiteral("popup"), QStringLiteral("popup_skin_convert_message"),
                                                 {QStringLiteral("10"), QStringLiteral("2500")}),
        "Convert 10 tokens into 2500 coins?");
}

// Each catalogue (one per feature, or the shared "caldmere", and language) is there in every
// language and holds exactly the keys of its English one, each translated, with the same
// placeholders; no key stands in two catalogues of a language.
TEST(Texts, EveryCatalogueHasEveryKey) {
    const QDir folder(QStringLiteral(CALDMERE_SOURCE_DIR "/content/locale"));
    using Catalogue = std::map<QString, QString>;                // "bundle/key" to text
    std::map<QString, std::map<QString, Catalogue>> catalogues;  // name, locale
    std::map<QString, std::map<QString, QString>> keysOfLocale;  // locale, "bundle/key" to the name holding it
    static const QRegularExpression fileName(QStringLiteral("^([a-z]+)_([a-z]{2}_[A-Z]{2})\\.ts$"));
    for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const auto named = fileName.match(file);
        ASSERT_TRUE(named.hasMatch()) << file.toStdString() << " is not NAME_ll_CC.ts";
        const QString name = named.captured(1), locale = named.captured(2);
        QFile source(folder.filePath(file));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
        QXmlStreamReader xml(&source);
        Catalogue& texts = catalogues[name][locale];
        QString bundle, key;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) bundle = xml.readElementText();
            if (xml.name() == QLatin1String("source")) key = xml.readElementText();
            if (xml.name() == QLatin1String("translation")) {
                const QString where = bundle + u'/' + key;
                EXPECT_TRUE(xml.attributes().value(QLatin1String("type")).isEmpty())
                    << file.toStdString() << " " << where.toStdString();
                EXPECT_TRUE(BundleTranslator::isBundle(bundle)) << file.toStdString() << " " << bundle.toStdString();
                EXPECT_TRUE(texts.emplace(where, xml.readElementText()).second)
                    << file.toStdString() << " repeats " << where.toStdString();
                const auto [held, first] = keysOfLocale[locale].emplace(where, name);
                EXPECT_TRUE(first || held->second == name) << where.toStdString() << " stands in " << name.toStdString()
                                                           << " and " << held->second.toStdString();
            }
        }
        EXPECT_FALSE(xml.hasError()) << file.toStdString() << ": " << xml.errorString().toStdString();
    }
    ASSERT_TRUE(catalogues.count(QStringLiteral("caldmere")));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    auto placeholders = [](const QString& text) {
        std::multiset<QString> found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
        return found;
    };
    for (const auto& [name, byLocale] : catalogues) {
        QStringList locales;
        for (const auto& [locale, texts] : byLocale) locales << locale;
        EXPECT_EQ(locales, compiled) << name.toStdString();
        const auto englishFound = byLocale.find(QStringLiteral("en_US"));
        if (englishFound == byLocale.end()) continue;
        const Catalogue& english = englishFound->second;
        for (const auto& [locale, texts] : byLocale) {
            const std::string file = (name + u'_' + locale).toStdString();
            for (const auto& [key, englishText] : english) {
                const auto found = texts.find(key);
                if (found == texts.end()) {
                    ADD_FAILURE() << file << " lacks " << key.toStdString();
                    continue;
                }
                EXPECT_FALSE(found->second.trimmed().isEmpty()) << file << " " << key.toStdString();
                EXPECT_EQ(placeholders(found->second), placeholders(englishText)) << file << " " << key.toStdString();
            }
            for (const auto& [key, text] : texts)
                EXPECT_TRUE(english.count(key)) << file << " has " << key.toStdString() << ", which English lacks";
        }
    }
}
