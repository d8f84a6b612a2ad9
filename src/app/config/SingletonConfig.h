#pragma once
// The shared helpers, one each for the context: the error handler, the room-state machine and the
// helpers of the features, then the support classes of outside services.

#include "app/config/AbstractConfig.h"

namespace caldmere {

class SingletonConfig : public AbstractConfig {
public:
    void configure() override;

protected:
    // Support classes of outside services; this build has none.
    virtual void mapThirdPartySupportClasses() {}

private:
    void mapSingletons();
};

}  // namespace caldmere
