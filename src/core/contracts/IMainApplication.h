#pragma once
// The application object as logout needs it: back to the login without restarting.

namespace caldmere {

class IMainApplication {
public:
    virtual ~IMainApplication() = default;
    // Stops the music, puts the loading screen back on top, begins the explicit login and makes
    // the application visible again.
    virtual void restartAtFBLogin() = 0;
};

}  // namespace caldmere
