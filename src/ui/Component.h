#pragma once
// Views name their base by either name; the skinnable component is the one component base.

#include "ui/AbstractSkinnableComponent.h"

namespace caldmere {

using Component = AbstractSkinnableComponent;

}  // namespace caldmere
