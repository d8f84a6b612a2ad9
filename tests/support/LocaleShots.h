#pragma once
// Pictures of the wordiest screens in the two languages whose texts run longest (French) and whose
// type is the widest (Russian), on both layouts. A suite takes these as its parameter; each picture's
// name ends with the locale, next to its English one.

#include "platform/Device.h"

#include <gtest/gtest.h>
#include <QString>

namespace caldmere::testing {

struct LocaleShot {
    FormFactor formFactor;
    const char* locale;

    QString named(const char* picture) const {
        return QString::fromLatin1(picture) + QLatin1Char('-') + QString::fromLatin1(locale);
    }
};

inline auto localeShots() {
    return ::testing::Values(LocaleShot{FormFactor::Phone, "ru_RU"}, LocaleShot{FormFactor::Phone, "fr_FR"},
                             LocaleShot{FormFactor::Tablet, "ru_RU"}, LocaleShot{FormFactor::Tablet, "fr_FR"});
}

inline std::string localeShotName(const ::testing::TestParamInfo<LocaleShot>& info) {
    return std::string(info.param.formFactor == FormFactor::Phone ? "phone_" : "tablet_") + info.param.locale;
}

}  // namespace caldmere::testing
