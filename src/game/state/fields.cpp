/*
 * Does the untemplated work of reading and writing a saved record, where the pointer that is set,
 * source or target, decides the direction. A fault is thrown without a name, and each enclosing
 * member puts its key in front on the way out, as in "innergame introP1 has the wrong type".
 */
#include "game/state/fields.h"

#include <charconv>
#include <cmath>

namespace nightfolio {

void Fields::within(const char* key, const std::function<void(Fields&)>& list) {
    if (_target) {
        // An object that an earlier call began under this key is kept, so both lists of fields end
        // up in it.
        Fields inner = writing(*_target->try_emplace(key, Json::Object{}).first->second.as<Json::Object>());
        return list(inner);
    }
    withMember(key, [&](const Json& json) {
        Fields inner = reading(expect<Json::Object>(json));
        list(inner);
    });
}

void Fields::check(bool holds, const std::string& fault) const {
    if (_source && !holds) throw SaveFault(fault);
}

void Fields::put(const char* key, Json value) {
    if (!value.isNull()) (*_target)[key] = std::move(value);
}

void Fields::withMember(const char* key, const std::function<void(const Json&)>& use) const {
    const auto found = _source->find(key);
    if (found == _source->end() || found->second.isNull()) return;
    try {
        use(found->second);
    } catch (const SaveFault& fault) {
        throw SaveFault(std::string(key) + " " + fault.what());
    }
}

int Fields::wholeNumber(double number) {
    // Far inside what an int holds, so that arithmetic on a saved number cannot overflow.
    constexpr double largest = 1e8;
    // NaN differs from itself and fails the first test; infinity passes that one and fails the
    // second.
    if (std::trunc(number) != number || std::abs(number) > largest) throw SaveFault("is not a sensible whole number");
    return static_cast<int>(number);
}

void Fields::readKey(const std::string& text, int& key) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, key);
    if (error != std::errc() || stop != end) throw SaveFault("has a key that is not a number");
}

}
