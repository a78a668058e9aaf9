/*
 * Settles which component owns the player record and moves that record between memory and its
 * store. Awake claims the instance, picks a store and loads; Load and Save both go through that
 * store, and the dump methods print nothing until a load has run.
 */
#include "game/record/PlayerStats.h"

#include "engine/storage/DataDirectory.h"
#include "game/record/LocalLoadSave.h"

namespace arena::game {

std::filesystem::path PlayerStats::RecordFolder() { return DataDirectory::Path() / "saves" / "player"; }

void PlayerStats::Awake() {
    if (Instance.get() && Instance.Get() != this) {
        // A reloaded scene brings its own copy; the first owner and its record stay.
        World::Current().DestroyImmediate(&gameObject());
        return;
    }
    Instance = Ref<PlayerStats>(this);
    World::Current().DontDestroyOnLoad(gameObject());
    // A store handed over through SetStore before this point is kept; the file store is the
    // fallback.
    if (!loadSave) loadSave = std::make_unique<LocalLoadSave>(RecordFolder(), "playerData.bin");
    Load();
}

void PlayerStats::Load() {
    std::optional<PlayerData> stored = loadSave ? loadSave->Load() : std::nullopt;
    loaded_ = true;
    if (stored) {
        playerData = std::move(*stored);
        return;
    }
    // Nothing stored: start from defaults and write them, so that the next load can find a record.
    playerData = PlayerData();
    Save();
}

void PlayerStats::Save() {
    if (loadSave) loadSave->Save(playerData);
}

void PlayerStats::ShowPurchasRecord() {
    if (!loaded_) return;
    Log::Info("Show Purchas Record ===============");
    for (auto& [name, count] : playerData.GetPurchaseRecord().Pairs()) Log::Info("ID:{} Num Of Purchases:{}", name, count);
    Log::Info("End ===============");
}

void PlayerStats::ShowLevelsRecord() {
    if (!loaded_) return;
    Log::Info("Show Levels Record ===============");
    for (auto& [name, stock] : playerData.GetProjectileRecord().Pairs()) Log::Info("Level:{} Points:{}", name, stock);
    Log::Info("End ===============");
}

}  // namespace arena::game
