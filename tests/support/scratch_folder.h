#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// An empty directory that goes when the test is over.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "nightfolio-test-XXXXXX";
        _path = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
