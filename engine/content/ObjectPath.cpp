/*
 * Turns path text from content files into names plus an optional component type, and walks the
 * object tree along those names. Parse checks only the text; FindObject does the lookup later and
 * leaves the type to its caller.
 */
#include "engine/content/ObjectPath.h"

#include "engine/core/GameObject.h"

namespace arena {
namespace {

std::vector<std::string> Split(std::string_view s) {
    std::vector<std::string> out;
    while (!s.empty()) {
        auto slash = s.find('/');
        out.emplace_back(s.substr(0, slash));
        if (slash == std::string_view::npos) break;
        s.remove_prefix(slash + 1);
    }
    return out;
}

}  // namespace

std::optional<ObjectPath> ObjectPath::Parse(std::string_view text) {
    ObjectPath p;
    // Only the dot is cut here, so in ".:Light" the colon stays for the type search below, which
    // leaves no names and the type "Light".
    if (text == "." || text.starts_with(".:")) {
        p.relative = true;
        text.remove_prefix(1);
    } else if (text.starts_with("./")) {
        p.relative = true;
        text.remove_prefix(2);
    } else if (text.starts_with("/")) {
        text.remove_prefix(1);
    } else {
        return std::nullopt;
    }
    auto lastSlash = text.rfind('/');
    // The search starts at the last slash, so only the last name can carry a type: "/A/B:Light"
    // gives the names A and B and the type "Light".
    auto colon = text.find(':', lastSlash == std::string_view::npos ? 0 : lastSlash);
    if (colon != std::string_view::npos) {
        p.type = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
        if (p.type.empty()) return std::nullopt;
    }
    p.names = Split(text);
    for (auto& n : p.names)
        if (n.empty()) return std::nullopt;
    // FindObject reads names[0] of an absolute path, so "/" must be refused; a relative path
    // without names means the base itself.
    if (!p.relative && p.names.empty()) return std::nullopt;
    return p;
}

namespace {

// Every object `names[i..]` leads to below t, stopping at two: one is the answer, two an
// ambiguity (siblings may share a name; a path through them cannot tell which is meant).
void Collect(const Transform& t, const std::vector<std::string>& names, std::size_t i,
             std::vector<GameObject*>& found) {
    if (i == names.size()) return found.push_back(&t.gameObject());
    for (int c = 0; c < t.childCount() && found.size() < 2; ++c)
        if (t.GetChild(c)->gameObject().name == names[i])
            Collect(*t.GetChild(c), names, i + 1, found);
}

}  // namespace

GameObject* ObjectPath::FindObject(const std::vector<Transform*>& roots, GameObject* base,
                                   bool* ambiguous) const {
    std::vector<GameObject*> found;
    if (relative) {
        if (base) Collect(base->transform(), names, 0, found);
    } else {
        // A root has to match the first name itself, so the walk below it starts at name 1; the
        // base of a relative path is not matched, hence the 0 above.
        for (Transform* r : roots)
            if (r->gameObject().name == names[0] && found.size() < 2) Collect(*r, names, 1, found);
    }
    if (ambiguous) *ambiguous = found.size() > 1;
    return found.empty() ? nullptr : found.front();
}

}  // namespace arena
