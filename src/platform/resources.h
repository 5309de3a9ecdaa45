#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace platform {

/// The read-only files that ship with the app, by paths such as "assets/images/menu/background.jpg".
class Resources {
public:
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}

    /// Reports a file that is not there.
    std::optional<std::filesystem::path> find(const std::string& path);
    /// For files that may well be absent: reports nothing.
    std::optional<std::filesystem::path> probe(const std::string& path) const;
    std::optional<std::string> read(const std::string& path);

    /// Each name gives one console line, however often it is reported.
    void reportMissing(const std::string& name);
    void reportBroken(const std::string& path);
    /// Everything reported so far.
    const std::set<std::string>& missing() const { return _missing; }

private:
    std::filesystem::path _root;
    std::set<std::string> _missing;
};

}
