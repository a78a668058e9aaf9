/*
 * Keeps the list of problems and joins it by newlines for what(): "a" and "b" give two lines.
 */
#include "engine/content/ContentError.h"

namespace arena {
namespace {
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}
}  // namespace

ContentError::ContentError(const std::vector<std::string>& problems)
    : std::runtime_error(Join(problems)), problems_(problems) {}

}  // namespace arena
