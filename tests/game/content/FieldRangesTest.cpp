// Every number a data file can set has a range in its reflection list, so that the loader
// checks it: a new numeric setting without one fails here, naming the type and the field.

#include "app/setup/Setup.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arena::test {
namespace {

bool IsNumber(const FieldOps& ops) {
    const std::string t = ops.typeName;
    return t == "int" || t == "float";
}

// The settings among `fields` (and inside value records and lists of them) that hold numbers
// without a range; `where` names the way there.
void Unranged(const std::vector<FieldInfo>& fields, const std::string& where,
              std::vector<std::string>& out) {
    for (const FieldInfo& f : fields) {
        if (f.state) continue;
        const FieldOps* ops = f.ops;
        while (ops->elementOps) ops = ops->elementOps;  // a list's numbers take the list's range
        if (IsNumber(*ops) && !f.hint.HasRange()) out.push_back(where + "." + f.name);
        if (ops->fields) Unranged(ops->fields(), where + "." + f.name, out);
    }
}

TEST(FieldRanges, EveryNumberADataFileSetsHasARange) {
    app::RegisterTypes();
    std::vector<std::string> missing;
    for (const auto& [name, type] : TypeRegistry::Global().All())
        Unranged(type->fields, name, missing);
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "give these a .Range(min, max) where they are reflected:"
                                 << list;
}

}  // namespace
}  // namespace arena::test
