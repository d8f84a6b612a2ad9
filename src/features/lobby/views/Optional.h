#pragma once
// The lobby's collaborators that another part of the game provides may not be mapped in every
// build of the context; such a one is taken when it is there and left out otherwise.

#include "framework/Injector.h"

namespace caldmere::lobby {

template <class T>
std::shared_ptr<T> optionalFrom(Injector* injector = Injector::current()) {
    return injector && injector->hasMapping<T>() ? injector->get<T>() : nullptr;
}

}  // namespace caldmere::lobby
