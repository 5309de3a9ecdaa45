#pragma once

#include <span>
#include <string_view>

namespace nightfolio {

struct Contact {
    std::string_view key;   ///< What calls and messages give as their caller.
    std::string_view name;  ///< What the saved list of known contacts holds.
    std::string_view displayName;
    std::string_view number;
};

/// Everyone who can ring or write to the detective.
namespace contacts {

std::span<const Contact> list();
/// Null for an unknown key.
const Contact* find(std::string_view key);
/// An unknown key is a programming error.
const Contact& get(std::string_view key);

}

}
