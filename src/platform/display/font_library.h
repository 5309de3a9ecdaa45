#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/media.h"
#include "platform/storage/json.h"

namespace platform {

class Resources;

/// A face as the app asks for it by name, scaled and shifted to stand where the app expects its letters.
struct Font {
    std::shared_ptr<Typeface> typeface;  ///< Null when it could not be opened.
    double scale = 1;
    double baseline = 0;

    double advance(char32_t letter, double size) const {
        return typeface ? typeface->advance(letter) * scale * size : 0;
    }
};

/// Answers font names from assets/fonts/faces.json.
class FontLibrary {
public:
    FontLibrary(Resources& resources, Media& media) : _resources(resources), _media(media) {}

    const Font& find(const std::string& name);
    /// Every name that can be asked for, in alphabetical order.
    std::vector<std::string> names();

private:
    Font open(const std::string& name);
    Json faces();

    Resources& _resources;
    Media& _media;
    std::map<std::string, Font> _fonts;
};

/// A byte that is not part of a UTF-8 sequence becomes a question mark.
std::u32string decodeUtf8(std::string_view text);

}
