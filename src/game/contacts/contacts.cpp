/*
 * Looks contacts up by key in a fixed table, in order, so the first of two equal keys would win;
 * results point into that constant table and stay valid for the whole run.
 */
#include "game/contacts/contacts.h"

#include <algorithm>
#include <string>

#include "platform/console.h"

namespace nightfolio::contacts {

namespace {

constexpr Contact catalogue[] = {
    {"Dov", "ray", "Dov Rivaz", "555-4125"},
    {"Zorev", "zorev", "Zorev", "555-8189"},
    {"Anon-Rooftop", "Anon-Rooftop", "UNKNOWN", "555-5641"},
};

}

std::span<const Contact> list() {
    return catalogue;
}

const Contact* find(std::string_view key) {
    const auto* found = std::ranges::find(catalogue, key, &Contact::key);
    return found == std::end(catalogue) ? nullptr : found;
}

const Contact& get(std::string_view key) {
    const Contact* contact = find(key);
    if (!contact) platform::fail("There is no contact named " + std::string(key));
    return *contact;
}

}
