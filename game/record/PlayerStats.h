#pragma once
// PlayerStats: the one owner of the player record for the whole life of the game. It loads the
// record from playerData.bin when it is created (writing a default record at once when there is
// none) and writes it only when asked to save.

#include "engine/core/Core.h"
#include "game/record/ILoadSave.h"
#include "game/record/PlayerData.h"
#include "game/record/RecordDictionaryField.h"

#include <memory>

namespace arena::game {

/// The persistent owner of the player record; kept across scene loads.
class PlayerStats : public Component {
public:
    /// The one owner: the first one created wins, later copies remove themselves.
    static inline ClassWide<Ref<PlayerStats>> Instance;

    /// Where the store keeps its file, inside the data folder.
    static std::filesystem::path RecordFolder();

    void Awake() override;

    /// The live record; callers change it in place.
    PlayerData& GetPlayerData() { return playerData; }
    /// Reads the record from the store, or starts a default record and saves it at once.
    void Load();
    /// Gives the live record to the store.
    void Save();
    /// Developer dumps of the two dictionaries to the log.
    void ShowPurchasRecord();
    void ShowLevelsRecord();

    /// Replaces the store (tests use an in-memory one). Takes effect from the next Load/Save.
    void SetStore(std::unique_ptr<ILoadSave> store) { loadSave = std::move(store); }

    template <class V>
    void Reflect(V& v) {
        v.State("playerData", playerData);
        v.Op("Save", &PlayerStats::Save);
        v.Op("ShowPurchasRecord", &PlayerStats::ShowPurchasRecord);
        v.Op("ShowLevelsRecord", &PlayerStats::ShowLevelsRecord);
    }

    /// The live record (run-time state: loaded from the store, never from a scene).
    PlayerData playerData;
    std::unique_ptr<ILoadSave> loadSave;

private:
    bool loaded_ = false;
};

}  // namespace arena::game
