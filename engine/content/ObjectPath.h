#pragma once
// Object paths in data files and scenarios:
//   "/A/B"        the object B under the scene root A
//   "/A/B:Type"   its component of class Type (or a subclass)
//   "./C/D"       relative to the root of the tree holding the reference (a template's root)
//   "."           that root itself
// Object names in paths cannot contain '/' or ':'.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arena {

class GameObject;
class Object;
class Transform;
struct TypeInfo;

struct ObjectPath {
    bool relative = false;
    std::vector<std::string> names;
    std::string type;  ///< empty: the object itself

    /// Parses a path; std::nullopt when it is not one.
    static std::optional<ObjectPath> Parse(std::string_view text);

    /// The object it names among `roots` (absolute) or under `base` (relative); null if none.
    /// When objects that share a name make it lead to more than one, the first is returned and
    /// `ambiguous` (if given) is set.
    GameObject* FindObject(const std::vector<Transform*>& roots, GameObject* base,
                           bool* ambiguous = nullptr) const;
};

}  // namespace arena
