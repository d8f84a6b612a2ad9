#pragma once
// The locale configuration: the locale manager, one for the context, made on its first injection.
// It injects the launch parameters, so it is made only once the model configuration has run.

#include "app/config/AbstractConfig.h"

namespace caldmere {

class LocaleConfig : public AbstractConfig {
public:
    void configure() override;
};

}  // namespace caldmere
