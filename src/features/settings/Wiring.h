#pragma once
// The settings feature's rows of the context's tables: the settings popup with its sound switches
// and language row, and the command that opens it. The configurations in app/ call these in their
// place among the other owners' rows.

namespace caldmere {

class CommandMap;
class MediatorMap;

namespace settings {

// "SettingsEvent::open".
void mapPopupEvent(CommandMap& commandMap);
// The popup and the language row; their QML types too.
void mapSettings(MediatorMap& mediatorMap);

}  // namespace settings
}  // namespace caldmere
