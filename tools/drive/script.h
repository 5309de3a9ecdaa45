#pragma once

#include <iosfwd>

namespace nightfolio {

class Driver;

/// Runs one command a line, and gives the driver's exit status: 2 at a line that it cannot read or carry out, 1 if the
/// game missed an asset or a string, else 0.
int runScript(Driver& driver, std::istream& script, std::ostream& answers);

}
