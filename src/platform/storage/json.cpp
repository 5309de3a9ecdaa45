/*
 * Converts between Json and the parser library's own type, which stays inside this file. Decoding
 * parses the text and then copies the tree with a depth limit; encoding builds a library tree and
 * prints it. The readers return shared empty values for what is missing, so lookups can be chained
 * without checks.
 */
#include "platform/storage/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Deeper than any real file, and shallow enough for a hostile one not to overflow the stack.
constexpr int deepestNesting = 64;

Json imported(const nlohmann::json& value, int depth) {
    // The root is depth 0, so a value at depth 65 becomes null while the rest of the document is
    // kept.
    if (depth > deepestNesting) return {};
    if (value.is_boolean()) return value.get<bool>();
    // All numbers become doubles, so integers beyond 2^53 may lose their last digits.
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        Json::Array items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(imported(item, depth + 1));
        return items;
    }
    if (!value.is_object()) return {};
    Json::Object members;
    for (const auto& [key, member] : value.items()) members.emplace(key, imported(member, depth + 1));
    return members;
}

nlohmann::json exported(const Json& value) {
    if (const auto* flag = value.as<bool>()) return *flag;
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* number = value.as<double>()) {
        // Prints 3.0 as 3, while 2.5 stays a fraction. The limit keeps the cast within long long;
        // infinity fails it and NaN fails the comparison, so both go on as doubles, which the
        // library prints as null.
        const bool isWhole = std::trunc(*number) == *number && std::abs(*number) < 1e15;
        return isWhole ? nlohmann::json(static_cast<long long>(*number)) : nlohmann::json(*number);
    }
    if (value.isNull()) return nullptr;
    // An empty array must start as [] and an empty object as {}. Just one of the loops below then
    // does any work, as items() is empty for an object and members() for an array.
    auto result = value.as<Json::Array>() ? nlohmann::json::array() : nlohmann::json::object();
    for (const auto& item : value.items()) result.push_back(exported(item));
    for (const auto& [key, member] : value.members()) result[key] = exported(member);
    return result;
}

template <class T>
const T& orEmpty(const T* value) {
    // Static, so the reference outlives the call; there is one for each T.
    static const T empty{};
    return value ? *value : empty;
}

}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

std::optional<Json> Json::decode(std::string_view text) {
    // The false turns exceptions off: bad text yields a discarded value instead of a throw.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return imported(parsed, 0);
}

std::string Json::encode() const {
    // Prints on one line, and replaces invalid UTF-8 where the library would by default throw.
    return exported(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An absent key gives a null Json, so value["a"]["b"].number(1) is 1 when there is no "a". A found
// member is a reference into this value and lives no longer than it does.
const Json& Json::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return orEmpty(found == members().end() ? nullptr : &found->second);
}

double Json::number(double fallback) const {
    return as<double>() ? *as<double>() : fallback;
}

std::string Json::text(const std::string& fallback) const {
    return as<std::string>() ? *as<std::string>() : fallback;
}

const Json::Array& Json::items() const {
    return orEmpty(as<Array>());
}

const Json::Object& Json::members() const {
    return orEmpty(as<Object>());
}

}
