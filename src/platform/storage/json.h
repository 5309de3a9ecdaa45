#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A JSON value. It keeps the parser's heavy header out of every file that reads or writes one.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    Json() = default;
    Json(bool value) : _value(value) {}
    Json(int value) : _value(static_cast<double>(value)) {}
    Json(double value) : _value(value) {}
    Json(const char* value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}
    Json(Array value) : _value(std::move(value)) {}
    Json(Object value) : _value(std::move(value)) {}
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Nothing for text that is not JSON.
    static std::optional<Json> decode(std::string_view text);
    std::string encode() const;

    bool isNull() const { return _value.index() == 0; }
    /// Null unless the value is a T: bool, double, std::string, Array or Object.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&_value);
    }
    template <class T>
    T* as() {
        return std::get_if<T>(&_value);
    }

    /// These forgive: what is absent or of another type reads as null, the fallback or empty.
    const Json& operator[](std::string_view key) const;
    double number(double fallback = 0) const;
    std::string text(const std::string& fallback = "") const;
    const Array& items() const;
    const Object& members() const;

    bool operator==(const Json&) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array, Object> _value;
};

}
