/*
 * Makes a uniquely named temporary folder and deletes its tree on destruction.
 */
#include "support/ScratchFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace arena::test {

ScratchFolder::ScratchFolder(const char* prefix) {
    // mkdtemp replaces the six X characters in place, so name then holds the real path.
    std::string name = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // Passing ec keeps file system errors from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace arena::test
