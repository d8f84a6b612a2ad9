#pragma once
// The one renderer of the GPU-drawn screens, stored by the preloader when the client uses them
// and read by the popup queue and the off-screen renderer. Empty until then.

#include <QObject>
#include <QPointer>

namespace caldmere {

class GpuReference {
public:
    GpuReference() = delete;
    static QObject* renderer() { return holder(); }
    static void setRenderer(QObject* renderer) { holder() = renderer; }

private:
    static QPointer<QObject>& holder() {
        static QPointer<QObject> renderer;
        return renderer;
    }
};

}  // namespace caldmere
