#pragma once
// Makes the C++ view types and the theme known to QML under "import Caldmere".

namespace caldmere {

void registerQmlTypes();

}  // namespace caldmere
