/*
 * Captures what the client writes while an event is logged, to see that the event's name appears
 * and the key does not; the capture starts before the constructor, so its output counts too.
 */
#include "platform/services/analytics_client.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(AnalyticsClient, NeverWritesItsKeyToTheConsole) {
    testing::internal::CaptureStderr();
    const AnalyticsClient client("SECRETKEY00000000042");
    client.logEvent("goto.scene.menu");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, Not(HasSubstr("SECRETKEY00000000042")));
    EXPECT_THAT(console, HasSubstr("Analytics: goto.scene.menu"));
}

}
}
