// Curves: values at and between keys, held outside them, a curve of no keys, tangents, and a
// data file whose keys go back in time refused with the key named.

#include "engine/core/AnimationCurve.h"
#include "support/WorldTestContext.h"

namespace arena::test {
namespace {

struct NoContext : ReadContext {
    void Reference(const std::string&, const RefExpect&, std::function<void(Object*)>) override {}
    int LayerIndex(const std::string&) const override { return -1; }
};

TEST(AnimationCurve, ValuesAtBetweenAndOutsideTheKeys) {
    const AnimationCurve line = AnimationCurve::Linear(0, 2, 1, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(line.Evaluate(-3), 2) << "held before the first key";
    EXPECT_FLOAT_EQ(line.Evaluate(7), 4) << "and after the last";
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0) << "no keys, no value";
    // Flat tangents ease in and out: a quarter of the way is below a quarter of the rise.
    const AnimationCurve eased({{0, 0}, {1, 1}});
    EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.5f);
    EXPECT_LT(eased.Evaluate(0.25f), 0.25f);
}

TEST(AnimationCurve, ReadsKeysAndRefusesTimeGoingBack) {
    NoContext ctx;
    AnimationCurve c;
    FieldTraits<AnimationCurve>::Read(
        c, Json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3}]})"), ctx);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 2);
    EXPECT_EQ(FieldTraits<AnimationCurve>::Write(c)["keys"].size(), 2u);
    try {
        FieldTraits<AnimationCurve>::Read(
            c, Json::parse(R"({"keys": [{"time": 1}, {"time": 0.5}]})"), ctx);
        FAIL() << "keys out of order were read";
    } catch (const FieldError& e) {
        EXPECT_STREQ(e.what(), "keys[1]: time goes down");
    }
    EXPECT_THROW(FieldTraits<AnimationCurve>::Read(c, Json::parse(R"({"kees": []})"), ctx),
                 FieldError);
}

}  // namespace
}  // namespace arena::test
