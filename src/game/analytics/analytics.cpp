/*
 * Forwards events to one analytics client, made when first needed and then kept.
 */
#include "game/analytics/analytics.h"

#include "game/build_settings.h"

namespace nightfolio {

void Analytics::logEvent(std::string_view name) {
    if (!_analytics) _analytics.emplace(build::analyticsKey);
    _analytics->logEvent(name);
}

}
