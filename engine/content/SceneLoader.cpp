/*
 * Loads a scene in two steps: Build stages the objects of the file and refuses it if any problem
 * was found, and Activate replaces the active scene and awakens the new roots. LoadNow runs both
 * and logs the time taken. TemplatesNamed works on the document alone and lists the templates it
 * mentions.
 */
#include "engine/content/SceneLoader.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "engine/content/ObjectReader.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace arena {
namespace {

// Walks the whole document and keeps each name once, in order of first appearance. Names come from
// this document only; templates used inside those templates are not followed.
void CollectTemplates(const nlohmann::json& j, std::vector<std::string>& out) {
    auto add = [&](const std::string& n) {
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
    };
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.starts_with("prefab:")) add(s.substr(7));
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // An instance names its template bare ("prefab": "Tower"); a component field that
            // happens to be called "prefab" holds a reference ("prefab:Tower"), found below.
            const bool instance = it.key() == "prefab" && it.value().is_string() &&
                                  !it.value().get_ref<const std::string&>().starts_with("prefab:");
            if (instance) add(it.value().get<std::string>());
            else CollectTemplates(it.value(), out);
        }
    } else if (j.is_array()) {
        for (const auto& e : j) CollectTemplates(e, out);
    }
}

}  // namespace

std::vector<std::string> SceneLoader::TemplatesNamed(const nlohmann::json& doc) {
    std::vector<std::string> out;
    CollectTemplates(doc, out);
    return out;
}

std::vector<GameObject*> SceneLoader::Build(World& world, const nlohmann::json& doc, const std::string& file) {
    // Format errors throw before anything is staged, so there is nothing to destroy yet.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
        throw ContentError(file + ": a scene is an object with a list \"objects\"");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "name" && it.key() != "objects")
            throw ContentError(file + ": unknown key \"" + it.key() + "\"");
    ObjectReader reader(world, TemplateStore::Current(), file);
    std::vector<GameObject*> roots;
    for (const auto& desc : doc["objects"])
        if (GameObject* g = reader.Build(desc, nullptr, nullptr)) roots.push_back(g);
    std::vector<Transform*> rootTransforms;
    for (GameObject* g : roots) rootTransforms.push_back(&g->transform());
    // All roots must exist first, as an absolute path may name one that comes later in the file;
    // the component check then sees the references filled in.
    reader.ResolveReferences(rootTransforms);
    reader.CheckComponents(roots);
    if (!reader.problems().empty()) {
        // One problem anywhere discards all the staged roots, and the error carries the full list.
        for (GameObject* g : roots) world.DestroyImmediate(g);
        throw ContentError(reader.problems());
    }
    return roots;
}

void SceneLoader::Activate(World& world, const std::string& sceneName, const std::vector<GameObject*>& roots) {
    world.ReplaceActiveScene(sceneName);
    for (GameObject* g : roots) world.Awaken(*g);
}

void SceneLoader::LoadNow(World& world, const std::string& sceneName) {
    auto start = std::chrono::steady_clock::now();
    std::string file = AssetPaths::Scene(sceneName).string();
    // Build comes before Activate so that a bad file throws while the old scene is still the
    // active one.
    auto roots = Build(world, ReadJsonFile(file), file);
    Activate(world, sceneName, roots);
    auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("scene {} loaded in {:.1f} ms", sceneName, ms);
}

}  // namespace arena
