// A popup command is mapped with its own header and the command map alone: what the base injects
// comes with it. This file must include nothing more, or it shows nothing.

#include "framework/CommandMap.h"
#include "ui/popups/AbstractPopupCommand.h"

#include <gtest/gtest.h>

using namespace caldmere;

namespace {
class OpenPlainPopupCommand : public PopupCommand<AbstractSkinnablePopupComponent> {};
}  // namespace

TEST(PopupCommandHeader, APopupCommandIsMappedWithItsHeaderAlone) {
    Bus bus;
    Injector injector;
    CommandMap commandMap(bus, injector);
    commandMap.map<OpenPlainPopupCommand>(QStringLiteral("PlainPopupEvent::open"));
    EXPECT_TRUE(commandMap.hasRow<OpenPlainPopupCommand>(QStringLiteral("PlainPopupEvent::open")));
}
