/*
 * Cuts a text into single characters and finds their capitals, using two tables that the
 * constructor fills and that callers can extend. It handles ASCII and those two-byte UTF-8 letters
 * that begin with the byte C3.
 */
#include "lib/fontbox/alphabet.h"

namespace nightfolio::fontbox {
namespace {

// This byte is shared by all the letters registered in the constructor, so the second byte alone
// tells them apart.
constexpr char leadByte = '\xC3';

}

Alphabet::Alphabet() {
    addSpecialCharacters({"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß"});
    // ß is left out, so upper() returns it unchanged.
    addSpecialUppercase({{"ä", "Ä"}, {"ö", "Ö"}, {"ü", "Ü"}});
}

// Each letter needs at least two bytes, or at() throws. Adding õ would claim the byte B5, which
// the layout uses as its line break mark.
void Alphabet::addSpecialCharacters(const std::vector<std::string>& letters) {
    for (const std::string& letter : letters) _bySecondByte[letter.at(1)] = letter;
}

void Alphabet::addSpecialUppercase(const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (const auto& [lower, capital] : pairs) _capitals[lower] = capital;
}

std::vector<std::string> Alphabet::characters(std::string_view text) const {
    std::vector<std::string> result;
    for (const char byte : text) {
        // For "ä", the bytes C3 A4, the first is skipped here and the second is looked up as the
        // whole letter.
        if (byte == leadByte) continue;
        const auto letter = _bySecondByte.find(byte);
        result.push_back(letter == _bySecondByte.end() ? std::string(1, byte) : letter->second);
    }
    return result;
}

// The character must not be empty, because front() reads its first byte.
std::string Alphabet::upper(const std::string& character) const {
    if (const auto capital = _capitals.find(character); capital != _capitals.end()) return capital->second;
    const char byte = character.front();
    return byte >= 'a' && byte <= 'z' ? std::string(1, static_cast<char>(byte - 'a' + 'A')) : character;
}

}
