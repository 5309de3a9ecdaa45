#pragma once

#include <optional>
#include <string_view>

#include "platform/services/analytics_client.h"

namespace nightfolio {

class Analytics {
public:
    /// The first event of a run starts the client.
    void logEvent(std::string_view name);

private:
    std::optional<platform::AnalyticsClient> _analytics;
};

}
