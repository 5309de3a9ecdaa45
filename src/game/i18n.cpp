/*
 * Keeps the rows of all string tables in one registry, under names such as
 * "lang.en_US/Game.ItsLocked", and answers from the one table chosen when the I18n is made.
 * RegisterStrings objects fill the registry, so they have to be constructed before the I18n, or
 * the choice finds no rows.
 */
#include "game/i18n.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/registry.h"
#include "platform/resources.h"
#include "platform/services/device_info.h"

namespace nightfolio {
namespace {

struct Translation {
    // Only a view: the characters must live as long as the registry, as string literals do.
    std::string_view text;
};

/// The rows of all tables, each named "table/key".
using Translations = platform::Registry<Translation>;

std::string rowName(const std::string& table, std::string_view key) {
    return table + '/' + std::string(key);
}

bool hasRows(const std::string& table) {
    const std::string prefix = rowName(table, "");
    // The first name not below the prefix belongs to the table if the table has any rows. The
    // slash in the prefix keeps "lang.en" from matching rows of "lang.en_US".
    const auto first = Translations::all().lower_bound(prefix);
    return first != Translations::all().end() && first->first.starts_with(prefix);
}

// Best match first: "es" with "mx" gives es_MX, es_ES, en_US, and "de" with "de" gives de_DE,
// en_US.
std::vector<std::string> candidateLocales(const platform::DeviceInfo& device) {
    std::string language = device.platformFamily == "Android" ? device.localeLanguage : device.interfaceLanguage;
    std::string country = device.localeCountry;
    std::ranges::transform(language, language.begin(), [](unsigned char letter) { return std::tolower(letter); });
    std::ranges::transform(country, country.begin(), [](unsigned char letter) { return std::toupper(letter); });
    std::vector<std::string> locales{language + '_' + country};
    if (language == "es") locales.emplace_back("es_ES");
    locales.emplace_back("en_US");
    return locales;
}

std::string chooseTable(const platform::DeviceInfo& device) {
    for (const std::string& locale : candidateLocales(device)) {
        std::string table = "lang." + locale;
        platform::console::print("Trying to load: " + table);
        if (hasRows(table)) {
            platform::console::print("Loaded.");
            return table;
        }
    }
    // Reached only when not even en_US has a row.
    platform::fail("There is no string table");
}

}

RegisterStrings::RegisterStrings(const std::string& table, std::initializer_list<Row> rows) {
    for (const Row& row : rows) const Translations::Add added{rowName(table, row.key), {row.text}};
}

I18n::I18n(const platform::DeviceInfo& device, platform::Resources& resources)
    : _resources(resources), _table(chooseTable(device)) {}

bool I18n::has(std::string_view key) const {
    return Translations::isModuleAvailable(rowName(_table, key));
}

std::string I18n::get(std::string_view key) const {
    if (const Translation* row = Translations::find(rowName(_table, key))) return std::string(row->text);
    _resources.reportMissing(std::string(key));
    return {};
}

}
