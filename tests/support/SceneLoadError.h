#pragma once
// Loads a scene at once and gives the message of the ContentError it raises, or "" when it loads.

#include "engine/content/ContentError.h"
#include "engine/content/SceneManager.h"

#include <string>

namespace arena::test {

inline std::string SceneLoadError(const std::string& scene) {
    try {
        SceneManager::LoadSceneNow(scene);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

}  // namespace arena::test
