#pragma once
// The lobby screen as the commands outside it reach it: the one instance the application shows,
// which registers itself when it is made (the last one made is the one).

namespace caldmere {

class ILobbyScreen {
public:
    virtual ~ILobbyScreen() = default;
    // Refreshes the texts of the current city (cost per card, name, rules, lock).
    virtual void setCityForCurrentLevel() = 0;

    // The screen made last, or null before there is one; a screen that goes unregisters itself.
    static ILobbyScreen*& instance() {
        static ILobbyScreen* current = nullptr;
        return current;
    }
};

}  // namespace caldmere
