/*
 * Reads and writes whole files in one directory, and reports failure through return values. A
 * write goes to a draft beside the target, is flushed to disk, and only then takes the target's
 * name, so a failure at an earlier step leaves the old file as it was.
 */
#include "platform/storage/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/console.h"
#include "platform/storage/json.h"

namespace platform {
namespace {

// A single write may take only part of the text, so the loop drops what was taken and goes on. An
// interrupted call is repeated; a result of zero counts as failure, as it would otherwise loop
// forever.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::filesystem::path& file, std::string_view text) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    // Syncs only after a complete write; the sync must come before the rename, or the new name
    // could point to data that is not yet on disk.
    const bool isOnDisk = writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    // close stands first so that the descriptor is released even after a failed write, and its own
    // error counts too.
    return ::close(descriptor) == 0 && isOnDisk;
}

}

// An empty file gives an empty string, not nothing.
std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

bool FileStorage::exists(const std::string& name) const {
    std::error_code ignored;
    // The error code keeps this from throwing; a path that cannot be checked reads as absent.
    return std::filesystem::exists(_directory / name, ignored);
}

std::optional<std::string> FileStorage::getFileContents(const std::string& name) const {
    auto text = readWholeFile(_directory / name);
    if (!text) console::print("I/O: Couldn't open file for reading.");
    return text;
}

std::optional<Json> FileStorage::getFileContentsAsJson(const std::string& name) const {
    const auto text = getFileContents(name);
    return text ? Json::decode(*text) : std::nullopt;
}

bool FileStorage::writeFileAsJson(const Json& value, const std::string& name) const {
    // In the same directory, hence normally on the same file system, where a rename replaces the
    // target in one step.
    const auto draft = _directory / (name + ".new");
    std::error_code error;
    // The error is not looked at here: without a directory, opening the draft fails.
    std::filesystem::create_directories(_directory, error);
    if (writeAndSync(draft, value.encode())) {
        std::filesystem::rename(draft, _directory / name, error);
        if (!error) return true;
    }
    ::unlink(draft.c_str());
    console::print("I/O: Couldn't open file for writing.");
    return false;
}

std::optional<std::filesystem::path> FileStorage::keepAside(const std::string& name) const {
    std::error_code error;
    auto kept = _directory / (name + ".1");
    // With NAME.1 and NAME.2 present, the loop stops at NAME.3.
    for (int number = 2; std::filesystem::exists(kept, error); ++number) {
        kept = _directory / (name + "." + std::to_string(number));
    }
    std::filesystem::rename(_directory / name, kept, error);
    if (error) return std::nullopt;
    return kept;
}

}
