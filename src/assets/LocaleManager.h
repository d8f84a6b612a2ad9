#pragma once
// The client's language. The current locale lives in the local store under "locale": the first
// run stores the device's, every later run starts with the stored one. A change stores the new
// locale, points the texts at it, swaps the fonts into or out of the Russian stand-in and passes
// the change on the bus as "LocaleEvent::change", where the number caller and the login screen
// follow it.
//
// One object in the context (LocaleConfig). The language setting calls onLocaleChange() directly
// with a new event whose data is the chosen code; an event that came through the bus is applied
// and not passed on again.

#include "core/contracts/IFlashVarsModel.h"
#include "core/events/LocaleEvent.h"
#include "core/util/Actor.h"

#include <QHash>

class QQmlEngine;

namespace caldmere {

struct DeviceFacts;
class ResourceManager;

class LocaleManager : public Actor {
public:
    static inline const QString RUSSIAN = QStringLiteral("ru_RU");

    LocaleManager();
    ~LocaleManager() override;

    // The manager most recently made; none when there is none.
    static LocaleManager* instance();

    // Informative: the locales offered are those the bundles are compiled for.
    const QStringList supportedLocales{QStringLiteral("en_US"), QStringLiteral("fr_FR"), QStringLiteral("pt_BR"),
                                       QStringLiteral("ru_RU"), QStringLiteral("es_ES")};

    // The stored locale, read anew each time.
    QString locale() const;
    ResourceManager& resourceManager() const;

    void postConstruct();
    void onLocaleChange(const std::shared_ptr<LocaleEvent>& event);
    // The launch parameter "locale" matched against the bundles' locales.
    QString getFBLocale() const;

    // Points a QML engine's texts and theme at the locale: it is translated again on every change.
    static void attachEngine(QQmlEngine* engine);

private:
    void apply(const std::shared_ptr<LocaleEvent>& event, bool fromBus);
    void swapToRussian();
    void restoreFonts();

    Inject<IFlashVarsModel> flashVarsModel;
    Inject<DeviceFacts> device;
    Subscription onChange_;
    // The families the Russian swap replaced, by selector, to give back when leaving Russian.
    QHash<QString, QString> swappedFamilies_;
};

}  // namespace caldmere
