#pragma once

#include <string>
#include <string_view>

namespace nightfolio {

/// The thermostat's four buttons, each pressed once. Only a full attempt is judged, so a wrong start goes unnoticed.
class ColourLock {
public:
    static constexpr std::string_view code = "rygb";
    static constexpr std::string_view buttons = "rbyg";

    enum class Press { ignored, counted, opened, wrong };

    Press press(char button) {
        if (buttons.find(button) == std::string_view::npos || _attempt.find(button) != std::string::npos) {
            return Press::ignored;
        }
        _attempt += button;
        if (_attempt.size() < code.size()) return Press::counted;
        return _attempt == code ? Press::opened : Press::wrong;
    }
    bool isPressed(char button) const { return _attempt.find(button) != std::string::npos; }
    void reset() { _attempt.clear(); }

private:
    std::string _attempt;
};

}
