#pragma once

namespace nightfolio {

/// Given to the victim's laptop when the solved panel wakes it: it only shows its screen lighting up.
struct LaptopDisplayMode {};

}
