#pragma once

#include <array>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/storage/json.h"

namespace nightfolio {

using platform::Json;

/// Why a saved game cannot be played.
struct SaveFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads or writes the fields of a saved record, which lists them once:
///
///     void fields(Fields& field) {
///         field("placed", placed);
///         field("level", level, 0, 3);
///         field.check(placed.size() <= 16, "placed holds too many pieces");
///     }
///
/// A field may be a bool, int, double, string, Json, another record, or an optional, vector, array, set or map of
/// those. One that the file lacks keeps its default. Whatever else is wrong with it throws a SaveFault.
class Fields {
public:
    static Fields reading(const Json::Object& object) { return {&object, nullptr}; }
    static Fields writing(Json::Object& object) { return {nullptr, &object}; }

    template <class T>
    void operator()(const char* key, T& value) {
        if (_target) return put(key, written(value));
        withMember(key, [&](const Json& json) { read(json, value); });
    }
    /// A number, or any nesting of numbers, that must lie in a range.
    template <class T>
    void operator()(const char* key, T& value, double low, double high) {
        (*this)(key, value);
        if (_source && !isWithin(value, low, high)) throw SaveFault(std::string(key) + " is out of range");
    }
    /// The fields listed by `list` lie in a sub-record, which several records may share.
    void within(const char* key, const std::function<void(Fields&)>& list);
    /// Refuses a file for which this does not hold.
    void check(bool holds, const std::string& fault) const;
    bool isReading() const { return _source != nullptr; }

private:
    Fields(const Json::Object* source, Json::Object* target) : _source(source), _target(target) {}

    void put(const char* key, Json value);
    void withMember(const char* key, const std::function<void(const Json&)>& use) const;

    template <class T>
    static const T& expect(const Json& json) {
        if (!json.as<T>()) throw SaveFault("has the wrong type");
        return *json.as<T>();
    }
    static int wholeNumber(double number);
    static void readKey(const std::string& text, int& key);
    static void readKey(const std::string& text, std::string& key) { key = text; }
    static std::string writtenKey(int key) { return std::to_string(key); }
    static std::string writtenKey(const std::string& key) { return key; }

    template <class T>
    static void read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, Json>) {
            value = json;
        } else if constexpr (std::is_same_v<T, int>) {
            value = wholeNumber(expect<double>(json));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            value = expect<T>(json);
        } else if constexpr (requires { value.has_value(); }) {
            read(json, value.emplace());
        } else if constexpr (requires { typename T::key_type; }) {
            readKeyed(expect<Json::Object>(json), value);
        } else if constexpr (requires { value.begin(); }) {
            const auto& items = expect<Json::Array>(json);
            if constexpr (requires { value.resize(0); }) value.resize(items.size());
            if (value.size() != items.size()) throw SaveFault("has the wrong length");
            for (size_t index = 0; index < items.size(); ++index) read(items[index], value[index]);
        } else {
            Fields inner = reading(expect<Json::Object>(json));
            value.fields(inner);
        }
    }

    /// A set is kept as a map to true.
    template <class T>
    static void readKeyed(const Json::Object& members, T& value) {
        value.clear();
        for (const auto& [text, member] : members) {
            typename T::key_type key;
            readKey(text, key);
            if constexpr (requires { typename T::mapped_type; }) {
                read(member, value[key]);
            } else if (expect<bool>(member)) {
                value.insert(key);
            }
        }
    }

    template <class T>
    static Json written(T& value) {
        if constexpr (requires { value.has_value(); }) {
            return value ? written(*value) : Json();
        } else if constexpr (std::is_convertible_v<T, Json>) {
            return value;
        } else if constexpr (requires { typename T::mapped_type; }) {
            Json::Object members;
            for (auto& [key, member] : value) members[writtenKey(key)] = written(member);
            return members;
        } else if constexpr (requires { typename T::key_type; }) {
            Json::Object members;
            for (const auto& key : value) members[writtenKey(key)] = true;
            return members;
        } else if constexpr (requires { value.begin(); }) {
            Json::Array items;
            for (auto& item : value) items.push_back(written(item));
            return items;
        } else {
            Json::Object members;
            Fields inner = writing(members);
            value.fields(inner);
            return members;
        }
    }

    template <class T>
    static bool isWithin(const T& value, double low, double high) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value >= low && value <= high;
        } else if constexpr (requires { value.has_value(); }) {
            return !value || isWithin(*value, low, high);
        } else if constexpr (requires { value.second; }) {
            return isWithin(value.second, low, high);
        } else {
            for (const auto& item : value) {
                if (!isWithin(item, low, high)) return false;
            }
            return true;
        }
    }

    const Json::Object* _source;
    Json::Object* _target;
};

}
