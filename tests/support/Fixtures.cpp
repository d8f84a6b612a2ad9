/*
 * Counts a press before sending the tapped event, both inside the error guard.
 */
#include "support/Fixtures.h"

#include "platform/ErrorBarrier.h"

namespace caldmere::testing {

void FixtureComponent::tap() {
    guard(QStringLiteral("qml"), [this] {
        ++taps;
        dispatchViewEvent(std::make_shared<TappedEvent>());
    });
}

}  // namespace caldmere::testing
