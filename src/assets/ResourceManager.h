#pragma once
// The texts of the client, by bundle and key, in the current locale. The bundles are compiled in
// from content/locale/caldmere_LOCALE.ts (a Qt Linguist context per bundle, the key as its source
// text), one catalogue per locale, and the locale chain names the one in use.
//
// C++ reads a text with getString("popup", "popup_skin_ok"); QML with qsTranslate("popup",
// "popup_skin_ok"), which is translated again whenever the locale changes. A bundle is a context
// whose name is lower-case letters only; a key missing from a bundle is reported as a warning
// (which fails a journey) and shows the English text, or the key itself when English lacks it too.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QQmlEngine;

namespace caldmere {

class BundleTranslator : public QTranslator {
public:
    BundleTranslator();
    ~BundleTranslator() override;

    QStringList locales() const;
    bool hasLocale(const QString& locale) const { return catalogues_.count(locale) != 0; }
    const QString& locale() const { return locale_; }
    void setLocale(const QString& locale) { locale_ = locale; }
    // The text in the current locale alone; empty when it has none.
    QString lookUp(const QString& bundle, const QString& key, int n = -1) const;

    // The text in the current locale, else in English (a missing text is reported); its %n as it is.
    QString translateBundle(const QString& bundle, const QString& key, int n) const;
    // The same for Qt, with %n the count as the language writes numbers.
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return catalogues_.empty(); }

    // A context of the game's own bundles, as opposed to Qt's.
    static bool isBundle(const QString& context);

private:
    // Every catalogue of a locale (one per part of the game), looked through in name order.
    std::map<QString, std::vector<std::unique_ptr<QTranslator>>> catalogues_;
    QString locale_;
};

// Tells C++ that keeps texts of its own that the locale in use changed, once every attached
// engine has been translated again.
class LocaleNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed();
};

class ResourceManager {
public:
    static inline const QString FALLBACK_LOCALE = QStringLiteral("en_US");

    static ResourceManager& getInstance();

    // The locales of the compiled bundles, in the order the catalogues are named.
    QStringList getLocales() const { return translator_.locales(); }
    QStringList localeChain() const { return {translator_.locale()}; }
    // The first locale of the chain that has bundles becomes the one in use; every attached
    // engine is translated again.
    void setLocaleChain(const QStringList& chain);

    // The text of the key, with %1, %2... replaced by the parameters in order.
    QString getString(const QString& bundle, const QString& key, const QStringList& parameters = {}) const;
    // A counted text: the plural form the language wants for the count, its %n the count, and %1,
    // %2... the parameters in order.
    QString getCountedString(const QString& bundle, const QString& key, qint64 count,
                             const QStringList& parameters = {}) const;
    // Whether the current locale has the key, without reporting anything.
    bool hasString(const QString& bundle, const QString& key) const;

    // Installs the catalogues for QML and translates the engine again on every change.
    void attachEngine(QQmlEngine* engine);
    // Announces each change of the locale in use.
    LocaleNotifier& notifier() { return notifier_; }

private:
    ResourceManager();
    void install();

    BundleTranslator translator_;
    bool installed_ = false;
    std::vector<QPointer<QQmlEngine>> engines_;
    LocaleNotifier notifier_;
};

// A text of a bundle kept by its key, so that it reads in the locale in use whenever it is asked
// for; a view that shows one says its text changed when the language does.
struct BundleText {
    QString bundle;
    QString key;
    QStringList parameters;

    // Empty without a key.
    QString text() const {
        return key.isEmpty() ? QString() : ResourceManager::getInstance().getString(bundle, key, parameters);
    }
};

// A text a view shows. Words given as they are (a server's, a player's) stay as given; a text of the
// bundles, or one made from them, reads in the locale in use each time it is asked for, so a view
// that keeps one only has to say its text changed when the language does.
class ViewText {
public:
    ViewText() = default;
    // Both implicit: a plain text or a bundle's goes wherever a view text is asked for.
    ViewText(QString given) : given_(std::move(given)) {}
    ViewText(BundleText bundle) : read_([bundle = std::move(bundle)] { return bundle.text(); }) {}
    // Read by `read` at each asking: a counted text, or one put together from several.
    static ViewText made(std::function<QString()> read) {
        ViewText text;
        text.read_ = std::move(read);
        return text;
    }

    QString text() const { return read_ ? read_() : given_; }

private:
    QString given_;
    std::function<QString()> read_;
};

}  // namespace caldmere
