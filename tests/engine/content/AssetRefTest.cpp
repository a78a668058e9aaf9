/*
 * Checks the text form of an asset reference, "asset:kind/name", read and written back, with null
 * for an empty reference and a FieldError for malformed text.
 */
#include "engine/content/AssetRef.h"

#include "support/NoReferences.h"

#include <gtest/gtest.h>

namespace arena::test {
namespace {

AssetRef ReadAsset(const Json& j) {
    NoReferences ctx;
    // Starts filled, so that a Read which left its target alone on null or empty text would be
    // noticed.
    AssetRef r{"stale", "value"};
    FieldTraits<AssetRef>::Read(r, j, ctx);
    return r;
}

TEST(AssetRef, ReadsKindAndNameAndWritesTheSameText) {
    struct Case {
        const char* text;
        AssetRef expected;
    };
    // The first slash ends the kind, and later ones belong to the name: "textures/ui/Icon" gives
    // "textures" and "ui/Icon".
    const Case cases[] = {
        {"asset:meshes/Cube", {"meshes", "Cube"}},
        {"asset:materials/Enemy Red", {"materials", "Enemy Red"}},
        {"asset:textures/ui/Icon", {"textures", "ui/Icon"}},
    };
    for (const Case& c : cases) {
        AssetRef r = ReadAsset(c.text);
        EXPECT_EQ(r, c.expected) << c.text;
        EXPECT_EQ(FieldTraits<AssetRef>::Write(r), Json(c.text));
    }
}

TEST(AssetRef, NullAndEmptyTextAreEmpty) {
    EXPECT_TRUE(ReadAsset(nullptr).empty());
    EXPECT_TRUE(ReadAsset("").empty());
    EXPECT_EQ(FieldTraits<AssetRef>::Write(AssetRef{}), Json(nullptr));
}

TEST(AssetRef, MalformedTextIsAFieldError) {
    for (const Json& bad : {Json("meshes/Cube"), Json("asset:Cube"), Json("asset:/Cube"),
                            Json("asset:meshes/"), Json("/A/B"), Json(3), Json::array()})
        EXPECT_THROW(ReadAsset(bad), FieldError) << bad.dump();
}

}  // namespace
}  // namespace arena::test
