#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {
struct DeviceInfo;
class Resources;
}

namespace nightfolio {

/// Adds rows to a string table, from any file under src/lang. A key belongs to one row only.
///
///     const RegisterStrings registered{"lang.en_US", {{"Game.ItsLocked", "It's locked"}, ...}};
struct RegisterStrings {
    struct Row {
        const char* key;
        const char* text;
    };

    RegisterStrings(const std::string& table, std::initializer_list<Row> rows);
};

/// The texts of the one table that suits the device best.
class I18n {
public:
    I18n(const platform::DeviceInfo& device, platform::Resources& resources);

    /// A key that the table lacks is reported as missing, and gives an empty text.
    std::string get(std::string_view key) const;
    std::string _(std::string_view key) const { return get(key); }
    bool has(std::string_view key) const;

private:
    platform::Resources& _resources;
    std::string _table;
};

}
