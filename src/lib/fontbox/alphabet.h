#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nightfolio::fontbox {

/// Texts are read byte by byte. Beyond ASCII, only the two-byte letters known here come out whole.
class Alphabet {
public:
    Alphabet();

    void addSpecialCharacters(const std::vector<std::string>& letters);
    /// Each pair is a lower-case letter and its capital.
    void addSpecialUppercase(const std::vector<std::pair<std::string, std::string>>& pairs);

    std::vector<std::string> characters(std::string_view text) const;
    std::string upper(const std::string& character) const;

private:
    std::map<char, std::string> _bySecondByte;
    std::map<std::string, std::string> _capitals;
};

}
