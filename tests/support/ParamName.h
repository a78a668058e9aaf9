#pragma once
// Names value-parameterised test cases after their `what` text ("unknown type" → unknown_type).

#include <cctype>
#include <string>

namespace arena::test {

struct WhatName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string n = info.param.what;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    }
};

}  // namespace arena::test
