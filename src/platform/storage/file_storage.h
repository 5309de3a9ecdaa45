#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Json;

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

/// One writable directory that is kept between launches. It is made by the first write.
class FileStorage {
public:
    explicit FileStorage(std::filesystem::path directory) : _directory(std::move(directory)) {}

    bool exists(const std::string& name) const;
    /// Nothing, after a console line, when the file cannot be opened.
    std::optional<std::string> getFileContents(const std::string& name) const;
    /// Also nothing when the text is not JSON.
    std::optional<Json> getFileContentsAsJson(const std::string& name) const;
    /// Whatever goes wrong, and whenever the process dies, the file is either the old one or the new one.
    [[nodiscard]] bool writeFileAsJson(const Json& value, const std::string& name) const;
    /// Moves the file to a name of its own beside it, "NAME.1", "NAME.2" and so on, never over an earlier one. Gives
    /// where it is now, or nothing when it cannot be moved.
    std::optional<std::filesystem::path> keepAside(const std::string& name) const;

private:
    std::filesystem::path _directory;
};

}
