#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace platform {

/// Modules of one kind, found by name. Each adds itself from its own file before `main` starts, with a constant:
///
///     const Registry<Preset>::Add registered{"smoke", {...}};
///
/// Nothing is added or changed after that, so every run in a process sees the same modules.
template <class Entry>
class Registry {
public:
    using Entries = std::map<std::string, Entry, std::less<>>;

    struct Add {
        Add(const std::string& name, Entry entry) {
            require(entries().emplace(name, std::move(entry)).second, name + " is registered twice");
        }
    };

    static const Entries& all() { return entries(); }
    static bool isModuleAvailable(std::string_view name) { return all().contains(name); }
    /// Null for an unknown name.
    static const Entry* find(std::string_view name) {
        const auto found = all().find(name);
        return found == all().end() ? nullptr : &found->second;
    }
    static const Entry& get(std::string_view name) {
        const Entry* entry = find(name);
        if (!entry) fail("There is no module named " + std::string(name));
        return *entry;
    }

private:
    static Entries& entries() {
        static Entries entries;
        return entries;
    }
};

}
