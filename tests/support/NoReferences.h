#pragma once
// A ReadContext for reading single field values in tests: references are not resolved.

#include "engine/core/Reflection.h"

#include <gtest/gtest.h>

namespace arena::test {

class NoReferences final : public ReadContext {
public:
    void Reference(const std::string& text, const RefExpect&,
                   std::function<void(Object*)>) override {
        ADD_FAILURE() << "unexpected reference " << text;
    }
    int LayerIndex(const std::string&) const override { return -1; }
};

}  // namespace arena::test
