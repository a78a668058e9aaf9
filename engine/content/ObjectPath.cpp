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
    auto colon = text.find(':', lastSlash == std::string_view::npos ? 0 : lastSlash);
    if (colon != std::string_view::npos) {
        p.type = std::string(text.substr(colon + 1));
        text = text.substr(0, colon);
        if (p.type.empty()) return std::nullopt;
    }
    p.names = Split(text);
    for (auto& n : p.names)
        if (n.empty()) return std::nullopt;
    if (!p.relative && p.names.empty()) return std::nullopt;
    return p;
}

GameObject* ObjectPath::FindObject(const std::vector<Transform*>& roots, GameObject* base) const {
    Transform* t = nullptr;
    std::size_t i = 0;
    if (relative) {
        if (!base) return nullptr;
        t = &base->transform();
    } else {
        for (Transform* r : roots)
            if (r->gameObject().name == names[0]) {
                t = r;
                break;
            }
        i = 1;
    }
    for (; t && i < names.size(); ++i) t = t->Find(names[i]);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace arena
