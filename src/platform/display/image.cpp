/*
 * Finds picture files, reads their sizes and hands out shared images, while pixels are decoded
 * here only for masks. A path is described once, and the result is kept even when it is a failure.
 * The images themselves are held weakly, so users of the same path share one and it goes away with
 * the last of them.
 */
#include "platform/display/image.h"

#include <fstream>

#include "platform/display/media.h"
#include "platform/resources.h"

namespace platform {
namespace {

struct PixelSize {
    int width = 0;
    int height = 0;
};

unsigned readBigEndian(std::istream& stream, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (static_cast<unsigned>(stream.get()) & 0xff);
    // Past the end of the stream each byte reads as 0xff, so the caller has to check the stream
    // before trusting the value.
    return value;
}

// Expects the signature to be read already, then hops from segment to segment until one that holds
// the size.
PixelSize jpegSize(std::istream& stream) {
    while (stream) {
        const unsigned marker = readBigEndian(stream, 2), length = readBigEndian(stream, 2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            // One byte stands before the size, and the height comes before the width.
            stream.ignore(1);
            const int height = static_cast<int>(readBigEndian(stream, 2));
            return {static_cast<int>(readBigEndian(stream, 2)), height};
        }
        if (marker < 0xff00 || length < 2) break;
        // The length counts its own two bytes: for 16, another 14 are left to skip.
        stream.ignore(length - 2);
    }
    return {};
}

/// From the header alone, so that a game that is not being drawn decodes nothing.
PixelSize sizeOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const unsigned signature = readBigEndian(stream, 2);
    PixelSize size;
    if (signature == 0xffd8) size = jpegSize(stream);
    if (signature == 0x8950) {
        // Here the size lies at a fixed place, so no search is needed.
        stream.seekg(16);
        size.width = static_cast<int>(readBigEndian(stream, 4));
        size.height = static_cast<int>(readBigEndian(stream, 4));
    }
    // A file that ends early gives a zero size, as does an unknown signature, and describe reports
    // both as broken.
    return stream ? size : PixelSize{};
}

std::string variantPath(std::string path, int density) {
    return path.insert(std::min(path.rfind('.'), path.size()), "@" + std::to_string(density) + "x");
}

}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(4 * (static_cast<size_t>(y) * width + x));
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0, pixel[3] / 255.0};
}

int Image::densityFor(double contentScale) const {
    const int wanted = contentScale >= 3 ? 4 : contentScale >= 1.5 ? 2 : 1;
    // Takes the largest density not above the wanted one: with files for 1 and 4, a wanted 2 gives
    // 1. It relies on the entry for 1, which describe puts into every image.
    return std::prev(files.upper_bound(wanted))->first;
}

ImageRef ImageLibrary::load(const std::string& path) {
    const auto [found, isNew] = _entries.try_emplace(path);
    Entry& entry = found->second;
    if (isNew) entry.description = describe(path);
    if (!entry.description) return nullptr;
    ImageRef image = entry.inUse.lock();
    if (!image) entry.inUse = image = std::make_shared<Image>(*entry.description);
    return image;
}

double ImageLibrary::coverageAt(const Image& mask, Point point) {
    const auto [found, isNew] = _masks.try_emplace(mask.path);
    auto& bitmap = found->second;
    // Decoded on the first question and kept, failures included. A mask that cannot be decoded
    // covers nothing.
    if (isNew) bitmap = _media.decode(mask.files.at(1));
    if (!bitmap || !Box(0, 0, bitmap->width, bitmap->height).contains(point)) return 0;
    const Color color = bitmap->at(static_cast<int>(point.x), static_cast<int>(point.y));
    return color.red * color.alpha;
}

std::optional<Image> ImageLibrary::describe(const std::string& path) {
    const auto file = _resources.find(path);
    if (!file) return std::nullopt;
    const PixelSize size = sizeOf(*file);
    if (size.width <= 0 || size.height <= 0) {
        _resources.reportBroken(path);
        return std::nullopt;
    }
    Image image{path, size.width, size.height, {{1, *file}}};
    for (const int density : {2, 4}) {
        if (const auto variant = _resources.probe(variantPath(path, density))) image.files[density] = *variant;
    }
    return image;
}

}
