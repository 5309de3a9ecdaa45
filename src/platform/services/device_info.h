#pragma once

#include <string>

namespace platform {

struct DeviceInfo {
    std::string model = "Computer";
    std::string platformFamily = "Linux";
    int pixelWidth = 1138;
    int pixelHeight = 640;
    bool hasAccelerometer = false;
    std::string interfaceLanguage = "en";
    std::string localeLanguage = "en";
    std::string localeCountry = "US";

    /// A machine that cannot be shaken counts as a simulator, where an app offers another way.
    std::string environment() const { return hasAccelerometer ? "device" : "simulator"; }
};

}
