#pragma once
// The navigation bar placed as the application layout places it, and a profile to show on it.

#include "app/Main.h"
#include "core/contracts/ILevelModel.h"
#include "core/contracts/IProfileModel.h"
#include "features/lobby/views/CurrencyButton.h"
#include "features/lobby/views/NavigationComponent.h"
#include "support/Driver.h"
#include "ui/Stage.h"

namespace caldmere::testing {

// The bar the application object placed along the top of the screens: on a first start, once the
// login screen has shown whole.
inline NavigationComponent* placeBar(Driver& driver) {
    for (int frames = 0; frames < 20 && !driver.app().main()->navigationBar(); ++frames) driver.advance(20);
    auto* bar = qobject_cast<NavigationComponent*>(driver.app().main()->navigationBar());
    driver.advance(50);
    return bar;
}

inline void fillProfile(Driver& driver, qint32 coins, qint32 tokens, qint32 keys) {
    auto& injector = driver.app().context().injector();
    auto level = injector.get<ILevelModel>();
    level->setCurrentLevel(7);
    level->setCurrentXPProgress(310);
    level->setCurrentLevelXP(1000);
    level->setNextLevelXP(1500);
    level->setNextLevelPercent(62);
    auto profile = injector.get<IProfileModel>();
    profile->setCoin(coins);
    profile->setToken(tokens);
    profile->setKeys(keys);
    profile->dispatchModelUpdated();
}

inline quint32 shown(NavigationComponent* bar, const char* name) {
    auto* button = bar->part<CurrencyButton>(QString::fromLatin1(name));
    return button ? button->currencyValue() : 0;
}

}  // namespace caldmere::testing
