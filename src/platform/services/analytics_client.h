#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// Events go to the console and no further: nothing leaves the machine.
class AnalyticsClient {
public:
    /// The key is the account's credential: it is never written out, not even to the console.
    explicit AnalyticsClient(std::string_view apiKey) {
        console::print(apiKey.empty() ? "Analytics: Started without a key" : "Analytics: Started");
    }

    void logEvent(std::string_view name) const { console::print(std::string("Analytics: ").append(name)); }
};

}
