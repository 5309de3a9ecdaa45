#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// Events go to the console and no further: nothing leaves the machine.
class AnalyticsClient {
public:
    explicit AnalyticsClient(std::string_view apiKey) {
        console::print(std::string("Analytics: Started with the key ").append(apiKey));
    }

    void logEvent(std::string_view name) const { console::print(std::string("Analytics: ").append(name)); }
};

}
