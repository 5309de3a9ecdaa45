/*
 * Reads 8-bit RGBA PNGs without interlacing straight into an SDL surface and gives null for
 * everything else. readPlainPng walks the chunks, joins the compressed data, inflates it in one
 * call into a buffer of exactly the expected size, then copies each row into the surface and
 * undoes its filter there. Rows must go from top to bottom, since a filter refers to the finished
 * row above.
 */
#include "platform/backend/png_reader.h"

#include <SDL_surface.h>
#include <emmintrin.h>
#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/storage/file_storage.h"

namespace platform {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
/// Beyond any picture of the game: a damaged header must not ask for gigabytes.
constexpr unsigned largestSide = 16384;

// Reads 4 bytes, which the caller must know to be there. Going through uint8_t keeps a char of
// 0x80 or more from being sign-extended over the higher bytes.
unsigned bigEndian(const std::string& bytes, size_t at) {
    const auto byte = [&](size_t offset) {
        return static_cast<unsigned>(static_cast<std::uint8_t>(bytes[at + offset]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

/// A pixel's four channels side by side, a 16-bit lane each, so that they are worked out together.
__m128i load(const std::uint8_t* bytes) {
    std::int32_t word = 0;
    std::memcpy(&word, bytes, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), _mm_setzero_si128());
}

// SSE2 has no absolute value for 16-bit lanes, so it takes the larger of the value and its
// negative.
__m128i absolute(__m128i value) {
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

/// Each channel from whichever of its three neighbours is closest to their gradient, the left one first on a tie and
/// then the one above.
void undoPaeth(std::uint8_t* row, const std::uint8_t* above, size_t length) {
    __m128i left = _mm_setzero_si128(), upLeft = _mm_setzero_si128();
    for (size_t index = 0; index < length; index += 4) {
        const __m128i up = load(above + index);
        // The gradient is left + up - upLeft, so its distance to left is |up - upLeft| and to up
        // |left - upLeft|; the distance to the corner is the size of their sum. With left 10, up
        // 20 and corner 12 these are 8, 2 and 6, so up is the guess.
        const __m128i fromUp = _mm_sub_epi16(up, upLeft), fromLeft = _mm_sub_epi16(left, upLeft);
        const __m128i toLeft = absolute(fromUp), toUp = absolute(fromLeft),
                      toUpLeft = absolute(_mm_add_epi16(fromUp, fromLeft));
        const __m128i nearest = _mm_min_epi16(toUpLeft, _mm_min_epi16(toLeft, toUp));
        // Lanes become all ones or all zeros and serve as masks in place of branches. isLeft is
        // applied last, over the choice between up and corner, which gives left its precedence on
        // a tie.
        const __m128i isLeft = _mm_cmpeq_epi16(nearest, toLeft), isUp = _mm_cmpeq_epi16(nearest, toUp);
        const __m128i upOrCorner = _mm_or_si128(_mm_and_si128(isUp, up), _mm_andnot_si128(isUp, upLeft));
        const __m128i guess = _mm_or_si128(_mm_and_si128(isLeft, left), _mm_andnot_si128(isLeft, upOrCorner));
        // Filters add modulo 256: 200 + 100 must give 44. Without the mask the packing below would
        // saturate to 255, and the next pixel would start from a wrong left neighbour.
        left = _mm_and_si128(_mm_add_epi16(load(row + index), guess), _mm_set1_epi16(0xff));
        const std::int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(left, left));
        std::memcpy(row + index, &word, 4);
        upLeft = up;
    }
}

/// Undoes a row's filter in place, from the row above it, or from nothing for the first row.
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* above, size_t length, size_t pixelSize) {
    // Above the first row, and left of the first pixel, everything counts as 0.
    static const std::vector<std::uint8_t> nothing(4 * largestSide);
    // The zeros cover 4 bytes for each pixel of the widest picture, so the width has to be checked
    // against largestSide before any row gets here.
    if (!above) above = nothing.data();
    switch (filter) {
        case 0:
            return true;
        case 1:
            // Runs from left to right because the byte one pixel back must already be unfiltered.
            // The first pixel has no left neighbour and stays as it is.
            for (size_t index = pixelSize; index < length; ++index) row[index] += row[index - pixelSize];
            return true;
        case 2:
            for (size_t index = 0; index < length; ++index) row[index] += above[index];
            return true;
        case 3:
            for (size_t index = 0; index < pixelSize; ++index) row[index] += above[index] / 2;
            // The sum is worked out as int, so it does not wrap before it is halved: 200 and 100
            // give 150.
            for (size_t index = pixelSize; index < length; ++index) {
                row[index] += (row[index - pixelSize] + above[index]) / 2;
            }
            return true;
        case 4:
            undoPaeth(row, above, length);
            return true;
        default:
            return false;
    }
}
}

Surface readPlainPng(const std::filesystem::path& file) {
    Surface none(nullptr, SDL_FreeSurface);
    const auto bytes = readWholeFile(file);
    if (!bytes || !bytes->starts_with(signature)) return none;

    unsigned width = 0, height = 0;
    size_t pixelSize = 0;
    std::string compressed;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence at least 12
    // bytes.
    for (size_t at = signature.size(); at + 12 <= bytes->size();) {
        const size_t length = bigEndian(*bytes, at);
        const std::string_view type(bytes->data() + at + 4, 4);
        // The loop condition keeps this subtraction from going below zero. Comparing this way
        // round also avoids adding an untested length to a position.
        if (length > bytes->size() - at - 12) return none;
        const size_t data = at + 8;
        if (type == "IHDR" && length >= 13) {
            width = bigEndian(*bytes, data);
            height = bigEndian(*bytes, data + 4);
            const auto depth = (*bytes)[data + 8], colour = (*bytes)[data + 9], interlace = (*bytes)[data + 12];
            if (depth != 8 || colour != 6 || interlace != 0) return none;
            pixelSize = 4;
        } else if (type == "IDAT") {
            // The data may be split over several IDAT chunks at any byte; only joined together do
            // they form one zlib stream.
            compressed.append(*bytes, data, length);
        } else if (type == "IEND") {
            break;
        }
        at = data + length + 4;
    }
    // pixelSize is still 0 when no usable header was found. These limits come before the
    // allocation, whose size depends on them.
    if (pixelSize == 0 || width == 0 || height == 0 || width > largestSide || height > largestSide) return none;

    const size_t rowLength = width * pixelSize;
    // Each row has one byte in front that names its filter: a picture 100 wide takes 401 bytes a
    // row.
    std::vector<std::uint8_t> raw((rowLength + 1) * height);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return none;
    size_t inflated = 0;
    const auto result =
        libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(), raw.data(), raw.size(), &inflated);
    libdeflate_free_decompressor(inflater);
    // Inflating can succeed with less data than the header promises, so the size is compared as
    // well.
    if (result != LIBDEFLATE_SUCCESS || inflated != raw.size()) return none;

    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                   SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface);
    if (!surface) return none;
    const std::uint8_t* above = nullptr;
    for (unsigned y = 0; y < height; ++y) {
        const std::uint8_t* source = &raw[y * (rowLength + 1)];
        // Rows are placed by the surface's pitch, which may be more than rowLength.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(row, source + 1, rowLength);
        if (!unfilter(source[0], row, above, rowLength, pixelSize)) return none;
        above = row;
    }
    return surface;
}

}
