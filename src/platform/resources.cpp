/*
 * Looks up files below the root and prints a line for the first report of each name.
 */
#include "platform/resources.h"

#include "platform/console.h"
#include "platform/storage/file_storage.h"

namespace platform {

std::optional<std::filesystem::path> Resources::find(const std::string& path) {
    auto file = probe(path);
    if (!file) reportMissing(path);
    return file;
}

std::optional<std::filesystem::path> Resources::probe(const std::string& path) const {
    // Taking an error code keeps a failed check from throwing; it counts as absent, as does a
    // directory.
    std::error_code ignored;
    auto file = _root / path;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Resources::read(const std::string& path) {
    const auto file = find(path);
    return file ? readWholeFile(*file) : std::nullopt;
}

void Resources::reportMissing(const std::string& name) {
    if (_missing.insert(name).second) console::print("missing: " + name);
}

void Resources::reportBroken(const std::string& path) {
    // Shares `_missing` with `reportMissing`, so a name already reported there prints nothing
    // here.
    if (_missing.insert(path).second) console::print("missing: " + path + " (the file is broken)");
}

}
