#pragma once
// Every live QObject of the process, through Qt's own hooks on each object made and destroyed (the
// ones its inspectors use): a test that opens and closes a screen again and again, or the monkey on a
// long run, tells what is left over by class, and by the file whose QML made it.

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace caldmere::testing {

class LiveObjects {
public:
    // From now on every object made is counted until it goes; objects made before are not seen.
    static void start();
    static bool running();

    static long total();
    // Live objects by class name.
    static std::map<std::string, long> byClass();
    // Where the live objects of that class were made: the file of their QML context, the most first.
    // Asking makes a context object for each of their contexts, which then outlives the objects.
    static std::vector<std::pair<long, QString>> filesOf(const std::string& className);
};

}  // namespace caldmere::testing
