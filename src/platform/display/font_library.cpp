/*
 * Opens typefaces by the names listed in the faces file, with their scale and baseline, and
 * decodes text into the letters to be looked up in them.
 */
#include "platform/display/font_library.h"

#include <bit>

#include "platform/resources.h"

namespace platform {

const Font& FontLibrary::find(const std::string& name) {
    const auto found = _fonts.find(name);
    // A font that failed to open is kept too, so it is reported only once. Map entries do not
    // move, so the reference stays good when more fonts are added.
    return found != _fonts.end() ? found->second : _fonts[name] = open(name);
}

std::vector<std::string> FontLibrary::names() {
    std::vector<std::string> names;
    const Json all = faces();
    for (const auto& [name, face] : all.members()) names.push_back(name);
    return names;
}

Json FontLibrary::faces() {
    return Json::decode(_resources.read("assets/fonts/faces.json").value_or("")).value_or(Json());
}

Font FontLibrary::open(const std::string& name) {
    const Json all = faces();
    const Json& face = all[name];
    if (face.isNull()) {
        _resources.reportMissing("font " + name);
        return {};
    }
    const std::string path = "assets/fonts/" + face["file"].text();
    const auto file = _resources.find(path);
    Font font{file ? _media.openTypeface(*file) : nullptr, face["scale"].number(1), face["baseline"].number()};
    if (!font.typeface) _resources.reportBroken(path);
    return font;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t at = 0; at < text.size();) {
        const auto first = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length of the sequence: none for ASCII, two to four for a
        // first byte, a single one for a stray continuation byte. The bytes C3 A9 give length 2,
        // then 3 << 6 | 0x29, which is E9.
        const int length = std::countl_one(first);
        char32_t letter = first & (0x7f >> length);
        int read = 1;
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            letter = letter << 6 | (text[at++] & 0x3f);
        }
        // A sequence cut short becomes one question mark, and the byte that broke it is read again
        // as a first byte.
        letters += length == 0 || (length > 1 && length <= 4 && read == length) ? letter : U'?';
    }
    return letters;
}

}
