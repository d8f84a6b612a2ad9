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
#include "support/Languages.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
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

// One text of a catalogue: a counted one ("numerus") has a form for each plural its language has.
struct CatalogueText {
    QString bundle, where;  // where is "bundle/key"
    bool counted = false, unfinished = false;
    QStringList forms;
};
struct CatalogueFile {
    std::string file;
    QString name, locale;
    std::vector<CatalogueText> texts;
};

std::vector<CatalogueFile> readCatalogues() {
    const QDir folder(QStringLiteral(CALDMERE_SOURCE_DIR "/content/locale"));
    static const QRegularExpression fileName(QStringLiteral("^([a-z]+)_([a-z]{2}_[A-Z]{2})\\.ts$"));
    std::vector<CatalogueFile> files;
    for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
        const auto named = fileName.match(file);
        EXPECT_TRUE(named.hasMatch()) << file.toStdString() << " is not NAME_ll_CC.ts";
        if (!named.hasMatch()) continue;
        CatalogueFile& read =
            files.emplace_back(CatalogueFile{file.toStdString(), named.captured(1), named.captured(2), {}});
        QFile source(folder.filePath(file));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << read.file;
        QXmlStreamReader xml(&source);
        QString bundle, key;
        bool counted = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("name")) bundle = xml.readElementText();
            if (xml.name() == QLatin1String("message"))
                counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            if (xml.name() == QLatin1String("source")) key = xml.readElementText();
            if (xml.name() == QLatin1String("translation")) {
                CatalogueText text{
                    bundle, bundle + u'/' + key, counted, !xml.attributes().value(QLatin1String("type")).isEmpty(), {}};
                if (counted) {
                    while (xml.readNextStartElement())
                        if (xml.name() == QLatin1String("numerusform"))
                            text.forms << xml.readElementText();
                        else
                            xml.skipCurrentElement();
                } else {
                    text.forms << xml.readElementText();
                }
                read.texts.push_back(std::move(text));
            }
        }
        EXPECT_FALSE(xml.hasError()) << read.file << ": " << xml.errorString().toStdString();
    }
    return files;
}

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
        Text { text: qsTranslate("popup", "reward_video_persuader", "", 25) })",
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
                                                 {QStringLiteral("10 tokens"), QStringLiteral("2,500 coins")}),
        "Convert 10 tokens into 2,500 coins?");
}

// Each catalogue (one per feature, or the shared "caldmere", and language) is there in every
// language and holds exactly the keys of its English one, each translated, with the same
// placeholders; no key stands in two catalogues of a language.
TEST(Texts, EveryCatalogueHasEveryKey) {
    using Catalogue = std::map<QString, QString>;                // "bundle/key" to text
    std::map<QString, std::map<QString, Catalogue>> catalogues;  // name, locale
    std::map<QString, std::map<QString, QString>> keysOfLocale;  // locale, "bundle/key" to the name holding it
    for (const CatalogueFile& file : readCatalogues()) {
        Catalogue& texts = catalogues[file.name][file.locale];
        for (const CatalogueText& text : file.texts) {
            const QString& where = text.where;
            EXPECT_FALSE(text.unfinished) << file.file << " " << where.toStdString();
            EXPECT_TRUE(BundleTranslator::isBundle(text.bundle)) << file.file << " " << text.bundle.toStdString();
            // A counted text is checked form by form: each has the placeholders of English's first.
            EXPECT_TRUE(texts.emplace(where, text.forms.value(0)).second)
                << file.file << " repeats " << where.toStdString();
            for (qsizetype form = 1; form < text.forms.size(); ++form)
                texts.emplace(where + u'#' + QString::number(form), text.forms[form]);
            const auto [held, first] = keysOfLocale[file.locale].emplace(where, file.name);
            EXPECT_TRUE(first || held->second == file.name)
                << where.toStdString() << " stands in " << file.name.toStdString() << " and "
                << held->second.toStdString();
        }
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
                if (key.contains(u'#')) continue;
                const auto found = texts.find(key);
                if (found == texts.end()) {
                    ADD_FAILURE() << file << " lacks " << key.toStdString();
                    continue;
                }
                EXPECT_FALSE(found->second.trimmed().isEmpty()) << file << " " << key.toStdString();
                EXPECT_EQ(placeholders(found->second), placeholders(englishText)) << file << " " << key.toStdString();
            }
            for (const auto& [key, text] : texts) {
                const QString own = key.section(u'#', 0, 0);
                EXPECT_TRUE(english.count(own)) << file << " has " << key.toStdString() << ", which English lacks";
                if (own == key || !english.count(own)) continue;
                EXPECT_FALSE(text.trimmed().isEmpty()) << file << " " << key.toStdString();
                EXPECT_EQ(placeholders(text), placeholders(english.at(own))) << file << " " << key.toStdString();
            }
        }
    }
}

// A counted text is counted in every catalogue, with the forms its language's plural rules need
// (Russian's three: 1 ключ, 2 ключа, 5 ключей), each showing the count; a unit drawn under its
// number (a store tile's "ключа") shows it in none of its forms, in every language alike.
TEST(Texts, EveryCountedTextHasTheFormsOfItsLanguage) {
    const std::map<QString, qsizetype> formsOf = {{QStringLiteral("en"), 2},
                                                  {QStringLiteral("es"), 2},
                                                  {QStringLiteral("fr"), 2},
                                                  {QStringLiteral("pt"), 2},
                                                  {QStringLiteral("ru"), 3}};
    const std::vector<CatalogueFile> files = readCatalogues();
    std::set<QString> counted;  // "name:bundle/key" counted in English
    for (const CatalogueFile& file : files)
        if (file.locale == QLatin1String("en_US"))
            for (const CatalogueText& text : file.texts)
                if (text.counted) counted.insert(file.name + u':' + text.where);
    ASSERT_FALSE(counted.empty());
    static const QRegularExpression count(QStringLiteral("%n|%1"));
    for (const CatalogueFile& file : files) {
        const auto forms = formsOf.find(file.locale.left(2));
        ASSERT_NE(forms, formsOf.end()) << file.file;
        for (const CatalogueText& text : file.texts) {
            const bool inEnglish = counted.count(file.name + u':' + text.where) != 0;
            EXPECT_EQ(text.counted, inEnglish) << file.file << " " << text.where.toStdString();
            if (!text.counted) continue;
            EXPECT_EQ(text.forms.size(), forms->second) << file.file << " " << text.where.toStdString();
            const bool unit = text.where.endsWith(QLatin1String("_unit"));
            for (const QString& form : text.forms)
                EXPECT_EQ(count.match(form).hasMatch(), !unit)
                    << file.file << " " << text.where.toStdString() << ": " << form.toStdString();
        }
    }
}

// A language names a thing one way and speaks to the player one way throughout: Russian says
// "жетоны", "карточки", "усилители", "бусты" and "вы", French "cartes", "bonus" and "vous", Portuguese
// "power-ups". The messages one friend sends another (the social bundle) are the friend's words and
// say "ты" and "tu". Russian's "бонус" stays the daily and e-mail bonus's word, so a power-up's
// texts (those whose key names one) are the ones that may not say it.
TEST(Texts, EachLanguageNamesAThingOneWayAndSpeaksToThePlayerOneWay) {
    struct Rule {
        const char* locale;
        const char* what;
        const char* pattern;
        const char* keys = nullptr;  // only the texts whose "bundle/key" this matches; all when none
    };
    const char* powerUpKeys = "power_?ups?|wait_purchase_header|tip_instant_win|tip_berlin";
    const Rule rules[] = {
        {"ru_RU", "a power-up is an усилитель", "бонус", powerUpKeys},
        {"fr_FR", "a power-up is a bonus", "power-up"},
        {"pt_BR", "a power-up is a power-up", "poder"},
        {"ru_RU", "a token is a жетон", "фишк"},
        {"ru_RU", "a boost is a буст", "ускорител|бустер"},
        {"es_ES", "a boost is an impulso", "potenciador|turbo", "boost|daub_radar|autobingo"},
        {"pt_BR", "a boost is a turbo", "(?<!\\w)boosts?(?!\\w)"},
        {"ru_RU", "a card is a карточка", "(?<![а-яё])карт(а|ы|у|е|ой|ам|ами|ах)?(?![а-яё])"},
        {"ru_RU", "the player is вы",
         "(?<![а-яё])(ты|тебя|тебе|твой|твоя|твои|твою|твоё|нажми|отметь|следи|ищи|играй|отправь|возвращайся|"
         "открой|выбери|купи|возьми)(?![а-яё])"},
        {"fr_FR", "a card is a carte", "carton"},
        {"fr_FR", "the player is vous",
         "(?<![\\w’'])(tu|te|toi|ton|ta|tes|touche|choisis|joue|garde|saisis|profite|autorise|envoie|"
         "invite|marque-le|trouve-le|touche-le|prends)(?![\\w’'])"},
    };
    for (const CatalogueFile& file : readCatalogues())
        for (const Rule& rule : rules) {
            if (file.locale != QLatin1String(rule.locale)) continue;
            const QRegularExpression pattern(
                QString::fromUtf8(rule.pattern),
                QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            ASSERT_TRUE(pattern.isValid()) << rule.pattern;
            const QRegularExpression keys(QString::fromUtf8(rule.keys ? rule.keys : ""));
            for (const CatalogueText& text : file.texts) {
                if (text.bundle == QLatin1String("social")) continue;
                if (rule.keys && !keys.match(text.where).hasMatch()) continue;
                for (const QString& form : text.forms)
                    EXPECT_FALSE(pattern.match(form).hasMatch())
                        << rule.what << ": " << file.file << " " << text.where.toStdString() << ": "
                        << form.toStdString();
            }
        }
}

// French sets its two-part marks (! ? : ;) and the insides of its guillemets off with a no-break
// space, so that a wrapped line never starts with a lone mark; and an amount set off from its
// closing "!" or "?" is tied to the word before it too, so that the number that ends a sentence
// never stands alone on the last line ("Prenez-en 5 !").
TEST(Texts, FrenchKeepsEachMarkAndTheNumberBeforeItOnTheLineOfItsWord) {
    static const QRegularExpression breakable(QStringLiteral("[ \\t\\n][!?:;\u00bb]|\u00ab[ \\t\\n]"));
    static const QRegularExpression parted(QStringLiteral("[ \\t\\n](%\\d|%n|%L\\d)[\u00a0\u202f][!?]"));
    for (const CatalogueFile& file : readCatalogues()) {
        if (file.locale != QLatin1String("fr_FR")) continue;
        for (const CatalogueText& text : file.texts)
            for (const QString& form : text.forms) {
                const std::string said = file.file + " " + text.where.toStdString() + ": " + form.toStdString();
                EXPECT_FALSE(breakable.match(form).hasMatch()) << said;
                EXPECT_FALSE(parted.match(form).hasMatch()) << "the amount parts from its words: " << said;
            }
    }
}

// A boost has one name in each language: the store's title names it before its colon, and the
// room's tip and the card's cry that speak of it use that name.
TEST(Texts, EachBoostHasOneNameInEachLanguage) {
    const std::pair<const char*, std::vector<const char*>> boosts[] = {
        {"store/boosts_daub_alert_title", {"tips/tip_component_tip_daub_radar"}},
        {"store/boosts_auto_bingo_title", {"tips/tip_component_tip_autobingo", "cards/card_overlay_auto_bingo"}},
    };
    std::map<QString, std::map<QString, QString>> byLocale;  // locale, bundle/key, text
    for (const CatalogueFile& file : readCatalogues())
        for (const CatalogueText& text : file.texts)
            if (!text.forms.isEmpty()) byLocale[file.locale][text.where] = text.forms.front();
    ASSERT_EQ(byLocale.size(), 5u);
    for (auto& [locale, texts] : byLocale)
        for (const auto& [title, others] : boosts) {
            const QString named = texts[QString::fromLatin1(title)];
            ASSERT_TRUE(named.contains(u':')) << locale.toStdString() << " " << title;
            const QString name = named.section(u':', 0, 0).trimmed();
            for (const char* other : others) {
                const QString said = texts[QString::fromLatin1(other)];
                EXPECT_TRUE(said.contains(name, Qt::CaseInsensitive))
                    << locale.toStdString() << ": " << other << " \"" << said.toStdString() << "\" names the boost "
                    << title << " calls \"" << name.toStdString() << '"';
            }
        }
}

// No language follows a closing ! or ? with a colon or a semicolon ("BINGO ! :"): a sentence that
// ends with its cry goes on as a new one.
TEST(Texts, NoMarkFollowsAnExclamationOrAQuestion) {
    static const QRegularExpression doubled(QStringLiteral("[!?][ \u00a0\u202f]*[:;]"));
    for (const CatalogueFile& file : readCatalogues())
        for (const CatalogueText& text : file.texts)
            for (const QString& form : text.forms)
                EXPECT_FALSE(doubled.match(form).hasMatch())
                    << file.file << " " << text.where.toStdString() << ": " << form.toStdString();
}

// A caption that opens a popup names it as the popup's title does: the status panel's "ways to win"
// and the popup it opens say the same words in each language.
TEST(Texts, TheCaptionThatOpensAPopupNamesItAsItsTitleDoes) {
    const std::pair<QString, QString> pairs[] = {
        {QStringLiteral("status_ways_to_win"), QStringLiteral("ways_to_win_title")}};
    std::map<QString, std::map<QString, QString>> byLocale;
    for (const CatalogueFile& file : readCatalogues())
        for (const CatalogueText& text : file.texts)
            if (!text.forms.isEmpty()) byLocale[file.locale][text.where.section(u'/', -1)] = text.forms.front();
    ASSERT_FALSE(byLocale.empty());
    for (auto& [locale, texts] : byLocale)
        for (const auto& [caption, title] : pairs) {
            ASSERT_FALSE(texts[caption].isEmpty() || texts[title].isEmpty()) << locale.toStdString();
            EXPECT_EQ(texts[caption].toLower(), texts[title].toLower()) << locale.toStdString();
        }
}

// The game has one name in every language: a text whose English names the game names it in the
// same Latin letters, from the loading page's title to the welcome and the credits.
TEST(Texts, EveryLanguageNamesTheGameAsEnglishDoes) {
    const QString name = QStringLiteral("Caldmere");
    std::map<QString, std::map<QString, QStringList>> byLocale;  // locale, bundle/key, forms
    for (const CatalogueFile& file : readCatalogues())
        for (const CatalogueText& text : file.texts) byLocale[file.locale][text.where] = text.forms;
    const auto& english = byLocale[QStringLiteral("en_US")];
    ASSERT_EQ(english.at(QStringLiteral("startup/loading_title")), QStringList{name + QStringLiteral(" Bingo")});
    int naming = 0;
    for (const auto& [where, forms] : english) {
        if (!forms.join(u' ').contains(name + QStringLiteral(" Bingo"))) continue;
        ++naming;
        for (const auto& [locale, texts] : byLocale) {
            const auto found = texts.find(where);
            if (found == texts.end()) continue;
            for (const QString& form : found->second)
                EXPECT_TRUE(form.contains(name + QStringLiteral(" Bingo")))
                    << locale.toStdString() << " " << where.toStdString() << ": " << form.toStdString();
        }
    }
    EXPECT_GE(naming, 3) << "the loading page, the welcome and the credits name the game";
}

// The count picks the form by the language's rules, in C++ as in QML.
TEST_F(Locale, ACountedTextTakesTheFormOfItsCount) {
    const caldmere::testing::CountedText cases[] = {
        {"en_US", 1, "1 card"},       {"en_US", 0, "0 cards"},      {"fr_FR", 0, "0 carte"},
        {"fr_FR", 2, "2 cartes"},     {"ru_RU", 1, "1 карточка"},   {"ru_RU", 2, "2 карточки"},
        {"ru_RU", 5, "5 карточек"},   {"ru_RU", 11, "11 карточек"}, {"ru_RU", 21, "21 карточка"},
        {"ru_RU", 22, "22 карточки"}, {"es_ES", 1, "1 cartón"},     {"pt_BR", 4, "4 cartelas"},
    };
    QQmlEngine engine;
    ResourceManager::getInstance().attachEngine(&engine);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml\nQtObject { property int n: 0; property string text: qsTranslate(\"room\", "
        "\"card_purchase_cards\", \"\", n) }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    for (const auto& each : cases) {
        ResourceManager::getInstance().setLocaleChain({QString::fromLatin1(each.locale)});
        object->setProperty("n", int(each.count));
        EXPECT_EQ(ResourceManager::getInstance().getCountedString(QStringLiteral("room"),
                                                                  QStringLiteral("card_purchase_cards"), each.count),
                  QString::fromUtf8(each.text))
            << each.locale << " " << each.count;
        EXPECT_EQ(object->property("text").toString(), QString::fromUtf8(each.text)) << each.locale << " QML";
    }
}

// The other counted texts: a prize, a price, a pop on the card, what is left of a round.
TEST_F(Locale, EveryCountOfTheGameTakesItsForm) {
    struct Case {
        const char *locale, *bundle, *key;
        qint64 count;
        const char* text;
    };
    const Case cases[] = {
        {"ru_RU", "popup", "popup_skin_congratulations_tokens", 1, "Вы выиграли 1 жетон!"},
        {"ru_RU", "popup", "popup_skin_congratulations_tokens", 2, "Вы выиграли 2 жетона!"},
        {"ru_RU", "popup", "popup_skin_congratulations_tokens", 5, "Вы выиграли 5 жетонов!"},
        {"ru_RU", "popup", "popup_skin_congratulations_tokens", 21, "Вы выиграли 21 жетон!"},
        {"ru_RU", "room", "wait_purchase_price", 21, "21 монета"},
        {"ru_RU", "room", "wait_purchase_price", 500, "500 монет"},
        {"ru_RU", "cards", "card_coins_pop", 3, "+3 монеты"},
        {"ru_RU", "dailybonus", "daily_bonus_total", 25, "Всего: 25 жетонов"},
        {"fr_FR", "popup", "reward_reward_tokens_received", 1, "Vous avez reçu 1 jeton gratuit. Bon jeu\u00a0!"},
        {"fr_FR", "game", "urgency_animation_component_text", 1, "Plus que 1 bingo\u00a0!"},
        {"en_US", "cards", "card_coins_pop", 1, "+1 Coin"},
        {"en_US", "dailybonus", "daily_bonus_total_platinum", 1, "Platinum total: 1 token"},
        {"pt_BR", "game", "urgency_animation_component_text", 2, "Restam 2 bingos!"},
        {"ru_RU", "store", "keys_tile_unit", 1, "ключ"},
        {"ru_RU", "store", "keys_tile_unit", 3, "ключа"},
        {"ru_RU", "store", "keys_tile_unit", 10, "ключей"},
        {"ru_RU", "store", "tokens_tile_unit", 21, "жетон"},
        {"ru_RU", "store", "power_ups_tile_unit", 3, "усилителя"},
        {"ru_RU", "store", "power_ups_tile_unit", 12, "усилителей"},
        {"es_ES", "store", "power_ups_tile_unit", 6, "potenciadores"},
        {"en_US", "store", "power_ups_tile_unit", 1, "power-up"},
        {"fr_FR", "store", "keys_tile_unit", 1, "clé"},
        {"en_US", "store", "coins_tile_unit", 1, "coin"},
        {"es_ES", "popup", "reward_video_persuader", 1, "¡Mira un vídeo corto y consigue 1 ficha gratis!"},
    };
    for (const auto& each : cases) {
        ResourceManager::getInstance().setLocaleChain({QString::fromLatin1(each.locale)});
        EXPECT_EQ(ResourceManager::getInstance().getCountedString(QString::fromLatin1(each.bundle),
                                                                  QString::fromLatin1(each.key), each.count),
                  QString::fromUtf8(each.text))
            << each.locale << " " << each.key << " " << each.count;
    }
}

// The fonts read on a thread of their own while the game's thread lays text out: each side sees the
// whole database, and the game's fonts are found as they are without the reading. ctest runs a test
// in a process of its own, so the first reader here meets a database nobody has read yet.
TEST(Fonts, ReadAheadOnAThreadWhileTheGameLaysTextOut) {
    QStringList first;
    for (int round = 0; round < 3; ++round) {
        QStringList seen;
        double width = 0;
        {
            const FontsReadAhead reading;
            for (int i = 0; i < 20; ++i) {
                width += QFontMetricsF(EmbeddedFonts::font(EmbeddedFonts::HEAVY, 20 + i)).horizontalAdvance("Bingo");
                seen = QFontDatabase::families();
            }
        }
        if (round == 0) first = seen;
        EXPECT_EQ(seen, first);
        EXPECT_EQ(seen, QFontDatabase::families());
        EXPECT_TRUE(seen.contains(EmbeddedFonts::face(EmbeddedFonts::MIKADO_BLACK).family));
        EXPECT_GT(width, 0);
    }
    for (const RegisteredFont& font : EmbeddedFonts::getRegisteredFonts())
        EXPECT_NE(font.type, "missing") << font.alias.toStdString();
}
