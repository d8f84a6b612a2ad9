/*
 * Looks texts up in the compiled catalogues and carries a change of locale to Qt, the QML engines
 * and C++ listeners. BundleTranslator owns the catalogues and the current locale; ResourceManager
 * holds one translator, installs it in the application and remembers the engines to refresh.
 * getString() and Qt's own lookups share translate(), while getCountedString() goes to
 * translateBundle() so that it can write the count itself.
 */
#include "assets/ResourceManager.h"

#include "assets/util/NumberFormatter.h"

#include <qqml.h>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace caldmere {
namespace {

Q_LOGGING_CATEGORY(lcTexts, "caldmere.texts")

const QString CATALOGUE_FOLDER = QStringLiteral(":/locale");
// NAME_ll_CC.qm: the game's own catalogue is caldmere_ll_CC, each feature may add NAME_ll_CC.
const QString CATALOGUE_PATTERN = QStringLiteral("*_??_??.qm");
constexpr qsizetype LOCALE_LENGTH = 5;
constexpr qsizetype SUFFIX_LENGTH = 3;

QString translateIn(const std::vector<std::unique_ptr<QTranslator>>& catalogues, const QString& bundle,
                    const QString& key, int n) {
    const QByteArray context = bundle.toUtf8();
    const QByteArray source = key.toUtf8();
    // The first catalogue with a text wins, so their order decides when two hold the same key.
    for (const auto& catalogue : catalogues) {
        QString text = catalogue->translate(context.constData(), source.constData(), nullptr, n);
        if (!text.isEmpty()) return text;
    }
    return {};
}

}  // namespace

BundleTranslator::BundleTranslator() {
    const QStringList files = QDir(CATALOGUE_FOLDER).entryList({CATALOGUE_PATTERN}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto catalogue = std::make_unique<QTranslator>();
        // Cut from the end, because the name in front varies in length: "caldmere_en_US.qm" has 17
        // characters, and 17 - 3 - 5 = 9 is where "en_US" starts.
        const QString locale = file.mid(file.size() - SUFFIX_LENGTH - LOCALE_LENGTH, LOCALE_LENGTH);
        // A locale enters the map only with a catalogue that loaded, so hasLocale() is false for
        // one whose files all failed.
        if (catalogue->load(file, CATALOGUE_FOLDER))
            catalogues_[locale].push_back(std::move(catalogue));
        else
            qCWarning(lcTexts) << "the text catalogue" << file << "does not load";
    }
    locale_ = ResourceManager::FALLBACK_LOCALE;
}

BundleTranslator::~BundleTranslator() = default;

QStringList BundleTranslator::locales() const {
    QStringList names;
    for (const auto& [locale, catalogue] : catalogues_) names << locale;
    return names;
}

bool BundleTranslator::isBundle(const QString& context) {
    // "popup" passes, while a Qt context such as "QObject" does not because of its capitals.
    static const QRegularExpression bundleName(QStringLiteral("^[a-z]+$"));
    return bundleName.match(context).hasMatch();
}

QString BundleTranslator::lookUp(const QString& bundle, const QString& key, int n) const {
    const auto found = catalogues_.find(locale_);
    if (found == catalogues_.end()) return {};
    return translateIn(found->second, bundle, key, n);
}

QString BundleTranslator::translateBundle(const QString& bundle, const QString& key, int n) const {
    QString text = lookUp(bundle, key, n);
    if (!text.isEmpty()) return text;
    qCWarning(lcTexts).noquote() << "missing text" << bundle + u'/' + key << "in" << locale_;
    const auto english = catalogues_.find(ResourceManager::FALLBACK_LOCALE);
    // With English already in use, a second search would go through the same catalogues again. The
    // warning above is given even when English supplies the text.
    if (english != catalogues_.end() && locale_ != ResourceManager::FALLBACK_LOCALE)
        text = translateIn(english->second, bundle, key, n);
    return text;
}

QString BundleTranslator::translate(const char* context, const char* sourceText, const char*, int n) const {
    const QString bundle = QString::fromUtf8(context);
    // An empty answer lets Qt ask its other translators, and keeps contexts outside the bundles
    // from being reported as missing texts.
    if (!isBundle(bundle)) return {};
    QString text = translateBundle(bundle, QString::fromUtf8(sourceText), n);
    // A count reads as the language writes numbers (1 000 jetons), before Qt puts in its plain digits.
    if (n >= 0) text.replace(QLatin1String("%n"), NumberFormatter::format(n, 0, NumberFormatter::marksOf(locale_)));
    return text;
}

ResourceManager::ResourceManager() { install(); }

namespace {
// The skins write their amounts with the theme's marks, which follow the language in use.
void applyNumberMarks(QQmlEngine* engine) {
    // The type id is negative when no such theme is registered; that engine is then left as it is.
    const int theme = qmlTypeId("Caldmere", 1, 0, "Theme");
    if (theme < 0) return;
    QObject* instance = engine->singletonInstance<QObject*>(theme);
    if (!instance) return;
    const NumberFormatter::Marks marks = NumberFormatter::marks();
    instance->setProperty("groupMark", QString(marks.group));
    instance->setProperty("decimalMark", QString(marks.point));
}
}  // namespace

ResourceManager& ResourceManager::getInstance() {
    static ResourceManager manager;
    return manager;
}

void ResourceManager::install() {
    // Without an application nothing can be installed yet. The flag stays false, so attachEngine()
    // or a change of locale tries again.
    if (installed_ || !QCoreApplication::instance()) return;
    installed_ = QCoreApplication::installTranslator(&translator_);
}

void ResourceManager::setLocaleChain(const QStringList& chain) {
    for (const QString& locale : chain) {
        // With catalogues for fr_FR but not de_DE, the chain {de_DE, fr_FR} selects fr_FR. If that
        // is already in use, the call returns without refreshing or announcing anything.
        if (!translator_.hasLocale(locale)) continue;
        if (locale != translator_.locale()) {
            translator_.setLocale(locale);
            // Reinstalling tells every object of the application that the language changed.
            if (installed_) QCoreApplication::removeTranslator(&translator_);
            // Must be cleared first, or install() would return at once and leave the translator
            // removed.
            installed_ = false;
            install();
            for (const auto& engine : engines_)
                if (engine) {
                    // The marks are set before the engine translates again, so that bindings
                    // evaluated then find the new ones.
                    applyNumberMarks(engine);
                    engine->retranslate();
                }
            Q_EMIT notifier_.changed();
        }
        return;
    }
    qCWarning(lcTexts) << "no text catalogue for the locale chain" << chain;
}

QString ResourceManager::getString(const QString& bundle, const QString& key, const QStringList& parameters) const {
    QString text = translator_.translate(bundle.toUtf8().constData(), key.toUtf8().constData());
    if (text.isEmpty()) text = key;
    // Each arg() fills the lowest-numbered marker left: "%1 of %2" with "3" and "5" becomes "3 of
    // 5".
    for (const QString& parameter : parameters) text = text.arg(parameter);
    return text;
}

QString ResourceManager::getCountedString(const QString& bundle, const QString& key, qint64 count,
                                          const QStringList& parameters) const {
    // Qt chooses the plural by an int, and a negative number would not count as a quantity. A
    // count of 3000000000 therefore picks its form as 2147483647 and -4 as 0, while %n below still
    // shows the real count.
    const int n = int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    QString text = BundleTranslator::isBundle(bundle) ? translator_.translateBundle(bundle, key, n) : QString();
    if (text.isEmpty()) text = key;
    // Filled before the parameters, so a "%n" inside a parameter is left as it stands.
    text.replace(QLatin1String("%n"), NumberFormatter::format(double(count)));
    for (const QString& parameter : parameters) text = text.arg(parameter);
    return text;
}

bool ResourceManager::hasString(const QString& bundle, const QString& key) const {
    // A key that only English has gives false here under another locale, although getString()
    // would show the English text.
    return !translator_.lookUp(bundle, key).isEmpty();
}

void ResourceManager::attachEngine(QQmlEngine* engine) {
    install();
    // A destroyed engine leaves a null pointer behind; such entries are dropped here and skipped
    // by setLocaleChain().
    std::erase_if(engines_, [](const QPointer<QQmlEngine>& known) { return known.isNull(); });
    if (std::find(engines_.begin(), engines_.end(), engine) == engines_.end()) engines_.emplace_back(engine);
    // Set at once, because the locale may never change after the engine is attached.
    applyNumberMarks(engine);
}

}  // namespace caldmere
