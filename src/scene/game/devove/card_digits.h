#pragma once

#include <array>
#include <string>

#include "platform/storage/json.h"

namespace nightfolio {

/// Value flags: the digits in the keycard maker's windows, and the number of the card that was taken from it last.
inline constexpr auto cardDigitsKey = "devove.card_maker.numbers";
inline constexpr auto takenCardKey = "devove.card_maker.key_number";

/// The number of the card taken last, as three digits. Older saves hold it as a plain number.
inline std::string takenCardNumber(const platform::Json& saved) {
    if (const auto* number = saved.as<double>()) {
        std::string digits = std::to_string(static_cast<int>(*number));
        return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    }
    return saved.text();
}

/// The keycard maker's digits and its faulty wiring. Buttons and windows count from 0, on the left.
class CardDigits {
public:
    static constexpr int count = 3;

    /// Whatever is not a digit reads as the one that the porter left there.
    explicit CardDigits(const platform::Json& saved) {
        if (saved.items().size() != count) return;
        for (int window = 0; window < count; ++window) {
            const double digit = saved.items()[window].number(-1);
            if (digit >= 0 && digit < base) _digits[window] = static_cast<int>(digit);
        }
    }

    /// The window that a button moves besides its own.
    static std::optional<int> draggedAlongBy(int button) {
        constexpr std::array<std::optional<int>, count> wiring{2, 0, std::nullopt};
        return wiring[button];
    }

    void press(int button) {
        moveNumber(button);
        if (const auto other = draggedAlongBy(button)) moveNumber(*other);
    }

    std::string text() const {
        std::string number;
        for (const int digit : _digits) number += std::to_string(digit);
        return number;
    }
    platform::Json saved() const { return platform::Json::Array(_digits.begin(), _digits.end()); }

private:
    static constexpr int base = 10;

    void moveNumber(int window) { _digits[window] = (_digits[window] + 1) % base; }

    std::array<int, count> _digits{5, 1, 2};
};

}
