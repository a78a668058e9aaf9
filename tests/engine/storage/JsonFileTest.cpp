// Strict JSON files: what the JSON library would let through silently (a key written twice),
// what would drive a recursive walk off the stack (deep nesting) or stall the reader (a named
// pipe) is refused with its reason.

#include "engine/storage/JsonFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace arena::test {
namespace {

std::string Nested(int levels) {
    return std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']');
}

std::string ParseError(const std::string& text) {
    try {
        JsonFile::Parse(text);
    } catch (const JsonError& e) {
        return e.what();
    }
    return "";
}

TEST(JsonFileText, WhatTheLibraryWouldLetThroughIsRefused) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {R"({ "a": 1, "a": 2 })", "the key \"a\" appears twice in one object"},
        {R"({ "objects": [ { "name": "A", "name": "B" } ] })",
         "the key \"name\" appears twice in one object (in \"objects\")"},
        {R"({ "x": 1e999 })", "number overflow parsing '1e999'"},
        {R"({ "x": -1e400 })", "number overflow"},
        {R"({ "x": 1 )", "syntax error"},
        {"\"\xff\"", "syntax error"},
        {Nested(JsonFile::kMaxDepth + 1), "nested deeper than 100 levels"},
        {"{\"a\":" + Nested(1000000) + "}", "nested deeper than 100 levels"},
    };
    for (const Case& c : cases)
        EXPECT_NE(ParseError(c.text).find(c.message), std::string::npos)
            << c.text.substr(0, 60) << "\n  gave: " << ParseError(c.text);
}

TEST(JsonFileText, WhatIsWellFormedReads) {
    EXPECT_EQ(ParseError(Nested(JsonFile::kMaxDepth)), "");
    EXPECT_EQ(ParseError(R"({ "a": { "a": 1 }, "b": [ { "a": 2 }, { "a": 3 } ] })"), "")
        << "the same key in different objects is fine";
    EXPECT_EQ(JsonFile::Parse(R"({ "n": 1e308 })")["n"].get<double>(), 1e308);
}

TEST(JsonFileRead, OnlyARegularFileOfBoundedSizeIsRead) {
    ScratchFolder folder;
    const auto file = folder.Path() / "x.json";
    EXPECT_FALSE(JsonFile::Read(file, 100)) << "no file reads as nothing";
    std::ofstream(file) << R"({ "a": 1 })";
    EXPECT_EQ((*JsonFile::Read(file, 100))["a"], 1);
    EXPECT_THROW(JsonFile::Read(file, 5), FileError) << "larger than allowed";
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    try {
        JsonFile::Read(file, 100);  // would wait for a writer for ever if it opened it blocking
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file (a named pipe)"),
                  std::string::npos);
    }
    try {
        JsonFile::Read(folder.Path(), 100);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("not a regular file (a folder)"), std::string::npos);
    }
}

}  // namespace
}  // namespace arena::test
