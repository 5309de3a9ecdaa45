#pragma once

#include <stdexcept>
#include <string_view>

namespace platform {

namespace console {
/// One line of diagnostics, on standard error.
void print(std::string_view line);
}

/// A broken promise of the code itself, never of the player or a file. It stops the program.
struct ProgrammingError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void fail(std::string_view what);

inline void require(bool condition, std::string_view what) {
    if (!condition) fail(what);
}

}
