#pragma once
// The advert layer stands outside the injection context: its services and managers are single
// instances reached through class-wide accessors. Each run of the application keeps its own,
// beside its context, so that a new application starts with new ones.

#include "framework/Injector.h"

#include <memory>
#include <stdexcept>

namespace caldmere::adverts {

inline const char* const SINGLETON_ONLY = "singleton only";

// The run's one T, made (with its injections) on first use.
template <class T>
std::shared_ptr<T> runInstance() {
    Injector& injector = Injector::require();
    if (!injector.hasMapping<T>()) injector.mapValue<T>(injector.make<T>());
    return injector.get<T>();
}

// Refuses a second T while one lives: the member of each single-instance class.
template <class T>
class SingleInstance {
public:
    SingleInstance() {
        if (live_) throw std::logic_error(SINGLETON_ONLY);
        live_ = true;
    }
    ~SingleInstance() { live_ = false; }
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

private:
    static inline bool live_ = false;
};

}  // namespace caldmere::adverts
