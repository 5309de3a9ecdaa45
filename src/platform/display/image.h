#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Media;
class Resources;

/// Rows of RGBA bytes from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Color at(int x, int y) const;
};

/// A picture file and its sharper variants. Only its size is read until it is drawn.
struct Image {
    std::string path;
    /// In canvas units, which are the pixels of the plain file.
    int width = 0;
    int height = 0;
    /// The files there are, by their pixels to a unit: 1, 2 and 4.
    std::map<int, std::filesystem::path> files;

    /// "@2x" from a content scale of 1.5 and "@4x" from 3, where they exist.
    int densityFor(double contentScale) const;
};

/// The texture of an image is freed when the last of these to it is gone.
using ImageRef = std::shared_ptr<const Image>;

class ImageLibrary {
public:
    ImageLibrary(Resources& resources, Media& media) : _resources(resources), _media(media) {}

    /// Null, after one console line, for a missing or broken file.
    ImageRef load(const std::string& path);
    /// How much a mask shows at a point of it, from 0 to 1.
    double coverageAt(const Image& mask, Point point);

private:
    std::optional<Image> describe(const std::string& path);

    struct Entry {
        std::optional<Image> description;
        std::weak_ptr<const Image> inUse;
    };

    Resources& _resources;
    Media& _media;
    std::map<std::string, Entry> _entries;
    std::map<std::string, std::optional<Bitmap>> _masks;
};

}
