#pragma once
// Type and library names a record file carries. The dictionaries are mscorlib types; files
// from either mscorlib generation (2.0.0.0 and 4.0.0.0) read, and we write 4.0.0.0.

#include <string>
#include <string_view>

namespace arena::game::nrbf {

class DotNetNames {
public:
    /// Library the record class is written under.
    static constexpr std::string_view kRecordLibrary =
        "ArenaGame, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    /// Class name of the record (also accepted with any namespace in front).
    static constexpr std::string_view kRecordClass = "PlayerData";
    /// mscorlib generation we write.
    static constexpr std::string_view kWriteVersion = "4.0.0.0";

    static std::string Mscorlib(std::string_view version);
    static std::string Dictionary(std::string_view version);
    static std::string Comparer(std::string_view version);
    static std::string KeyValuePair(std::string_view version);
    static std::string KeyValuePairArray(std::string_view version);

    static bool IsMscorlib(std::string_view library);
    static bool IsDictionary(std::string_view name);
    static bool IsComparer(std::string_view name);
    static bool IsKeyValuePair(std::string_view name);
    static bool IsKeyValuePairArray(std::string_view name);
    static bool IsRecordClass(std::string_view name);

private:
    static std::string Qualified(std::string_view type, std::string_view version);
    /// Whether name is make(version) for either generation; the names are built once.
    template <std::string (*Make)(std::string_view)>
    static bool EitherVersion(std::string_view name) {
        static const std::string current = Make("4.0.0.0"), older = Make("2.0.0.0");
        return name == current || name == older;
    }
};

}  // namespace arena::game::nrbf
