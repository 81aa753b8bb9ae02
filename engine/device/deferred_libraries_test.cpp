#include "engine/device/deferred_libraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// A library renamed by an update, or a function added to the forwards with a misspelt name,
// would otherwise only show when a player first hears no sound or sees no text.
TEST(DeferredLibraries, EachOpensAndHasEveryForwardedFunction) {
  EXPECT_THAT(CheckDeferredLibraries(), testing::IsEmpty());
  EXPECT_THAT(OpenedDeferredLibraries(), testing::SizeIs(4));
}

}  // namespace
}  // namespace engine
