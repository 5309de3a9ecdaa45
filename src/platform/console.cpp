/*
 * Writes a diagnostic line by its explicit length, since a string_view need not end in a null, and
 * raises a broken promise as an exception.
 */
#include "platform/console.h"

#include <cstdio>
#include <string>

namespace platform {

void console::print(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void fail(std::string_view what) {
    throw ProgrammingError(std::string(what));
}

}
