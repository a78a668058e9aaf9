#pragma once
// A throw-away asset folder: write scene and template files, point the engine at it, and
// put everything back afterwards. Project settings stay those of the real assets.

#include "engine/content/AssetPaths.h"
#include "engine/content/ProjectSettings.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace arena::test {

class TempAssets {
public:
    TempAssets() : root_((ProjectSettings::Current(), folder_.Path())) {  // settings from the real assets first
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "prefabs");
        AssetPaths::SetRoot(root_);
    }
    ~TempAssets() { AssetPaths::SetRoot({}); }
    void Scene(const std::string& name, const std::string& json) { Write(root_ / "scenes" / (name + ".json"), json); }
    void Prefab(const std::string& name, const std::string& json) { Write(root_ / "prefabs" / (name + ".json"), json); }
    const std::filesystem::path& root() const { return root_; }

private:
    static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    ScratchFolder folder_{"arena-assets"};
    std::filesystem::path root_;
};

}  // namespace arena::test
