/*
 * Keeps three things in step: the locale in the store, the locale chain of the texts and the
 * swapped font families. Start-up goes through postConstruct(), which seeds the store and sets the
 * chain, while later changes from the bus or from onLocaleChange() meet in apply(). There the
 * former locale is read back from the store before the new one is written, because comparing the
 * two decides whether anything happens and which way the fonts move.
 */
#include "assets/LocaleManager.h"

#include "assets/AirLocaleUtil.h"
#include "assets/EmbeddedFonts.h"
#include "assets/LSObject.h"
#include "assets/ResourceManager.h"
#include "platform/Device.h"

namespace caldmere {
namespace {
LocaleManager* latest = nullptr;
}

LocaleManager::LocaleManager() { latest = this; }

LocaleManager::~LocaleManager() {
    // A newer manager may have taken the pointer over, so it is cleared only while it still names
    // this one.
    if (latest == this) latest = nullptr;
}

LocaleManager* LocaleManager::instance() { return latest; }

QString LocaleManager::locale() const { return LSObject::instance().getObject(LSObject::LOCALE).toString(); }

ResourceManager& LocaleManager::resourceManager() const { return ResourceManager::getInstance(); }

void LocaleManager::postConstruct() {
    // Passing true keeps apply() from dispatching an event that has just arrived by the bus.
    onChange_ = eventDispatcher->on<LocaleEvent>(
        LocaleEvent::CHANGE, [this](const std::shared_ptr<LocaleEvent>& event) { apply(event, true); });
    if (locale().isEmpty()) LSObject::instance().add(LSObject::LOCALE, AirLocaleUtil::getDefaultLocale(*device));
    // Should the store not be open, this run still speaks the device's language.
    const QString current = locale().isEmpty() ? AirLocaleUtil::getDefaultLocale(*device) : locale();
    resourceManager().setLocaleChain({current});
    // Start-up does not pass through apply(), so a first or stored ru_RU has to swap the fonts
    // here.
    if (current == RUSSIAN) swapToRussian();
}

void LocaleManager::onLocaleChange(const std::shared_ptr<LocaleEvent>& event) { apply(event, false); }

void LocaleManager::apply(const std::shared_ptr<LocaleEvent>& event, bool fromBus) {
    if (!event) return;
    const QString wanted = event->locale();
    const QString former = locale();
    // A change that names no locale would wipe the stored one; it changes nothing.
    if (wanted.isEmpty() || wanted == former) return;
    // From en_US to fr_FR neither branch runs; from ru_RU to fr_FR the fonts are given back.
    if (wanted == RUSSIAN)
        swapToRussian();
    else if (former == RUSSIAN)
        restoreFonts();
    LSObject::instance().add(LSObject::LOCALE, wanted);
    resourceManager().setLocaleChain({wanted});
    log(QStringLiteral("locale"), former, wanted);
    // Dispatched last, so that listeners asking for the locale or a text find the change already
    // made.
    if (!fromBus) dispatch(event);
}

void LocaleManager::swapToRussian() {
    for (const QString& family : {EmbeddedFonts::MIKADO_BOLD, EmbeddedFonts::MIKADO_BLACK, EmbeddedFonts::MIKADO_ULTRA})
        for (const QString& selector : EmbeddedFonts::swapCSSFontFamily(family, EmbeddedFonts::DROID_SANS_BOLD))
            swappedFamilies_.insert(selector, family);
}

void LocaleManager::restoreFonts() {
    for (auto it = swappedFamilies_.cbegin(); it != swappedFamilies_.cend(); ++it)
        EmbeddedFonts::setFontFamily(it.key(), it.value());
    // Emptied so that the next restore gives back only what a later swap recorded.
    swappedFamilies_.clear();
}

QString LocaleManager::getFBLocale() const {
    return AirLocaleUtil::bestMatch(flashVarsModel->locale(), resourceManager().getLocales());
}

void LocaleManager::attachEngine(QQmlEngine* engine) {
    ResourceManager::getInstance().attachEngine(engine);
    EmbeddedFonts::attachEngine(engine);
}

}  // namespace caldmere
