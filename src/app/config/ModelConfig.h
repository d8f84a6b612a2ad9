#pragma once
// The model configuration: every model contract to its one implementation, made on first request.
// Core's models and then each feature's, in the order of their first rows.

#include "app/config/AbstractConfig.h"

namespace caldmere {

class ModelConfig : public AbstractConfig {
public:
    void configure() override;

private:
    void mapModels();
};

}  // namespace caldmere
