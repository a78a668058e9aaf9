#pragma once
// A data file that cannot be used. The message names the file, the object path and the field,
// one line per problem found.

#include <stdexcept>
#include <string>
#include <vector>

namespace arena {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::vector<std::string>& problems);
    explicit ContentError(const std::string& problem) : ContentError(std::vector<std::string>{problem}) {}
    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> problems_;
};

}  // namespace arena
