#pragma once
// CodeVersion: which build of the program is running: the build id the linker writes into the
// executable (a hash of the linked code), as hex. Two builds of different code never share
// one, so a replay recorded by another build is refused instead of drifting away from its run.

#include <string>

namespace arena {

class CodeVersion {
public:
    /// The running program's build id; "unknown" when the executable carries none.
    static const std::string& Current();
};

}  // namespace arena
