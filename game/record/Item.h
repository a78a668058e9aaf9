#pragma once
// Item: the item catalogue (every weapon, in catalogue order) and the screen-side state of each
// item. The class-wide `_item` stays reachable during a run after its menu scene is gone, so
// the run reads the same catalogue.

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "game/record/ItemData.h"
#include "game/record/RecordDictionary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arena::game {

class GetItem;
class ModelPartChange;

/// The catalogue and its screen state, shared so that it outlives the menu scene that made it:
/// the run reads stock limits and swaps weapons through it after the menu is gone.
struct CatalogueState {
    std::vector<ItemData> AllItemData;
    RecordDictionary ItemState;
    std::map<std::string, bool> ItemEquip;
    RecordDictionary ItemHaveCount;
    /// The playable weapon template of each entry, in catalogue order, taken from the catalogue's
    /// ModelPartChanges when it starts (null where it has none): the weapon exchange of a run
    /// uses them after the menu scene and its ModelPartChanges are gone.
    std::vector<Ref<GameObject>> WeaponTypes;
};

/// The weapon catalogue of the menu scene, and the owned/equipped state of every entry.
class Item : public Component {
public:
    /// The current catalogue: set by every weapon catalogue that starts, the last one wins.
    static inline ClassWide<Ref<Item>> _item;
    /// Name of the weapon shown as equipped in the shop.
    static inline ClassWide<std::string> LastName;
    /// Weapon chosen in the weapon details view; the projectile shop sells for it.
    static inline ClassWide<std::string> WeaponName;

    /// The catalogue links of the screen, one per entry.
    std::vector<Ref<GetItem>> _getitem;
    /// The catalogue, in catalogue order; entry 0 is the starting weapon "手槍".
    std::vector<ItemData> AllItemData;
    /// One per catalogue weapon, in catalogue order; their playable templates are kept in the
    /// catalogue state for the run (CatalogueState::WeaponTypes).
    std::vector<Ref<ModelPartChange>> _modelPartChanges;
    /// The shop entries' buttons.
    std::vector<Ref<Button>> Buttons;
    /// The menu view refreshed from the record once the catalogue has started: a component
    /// that is an ICatalogueView (the main menu's InitializationUI), or null.
    Ref<Component> UI;
    /// A catalogue file under assets/data/catalogue/ that fills AllItemData when it is empty.
    std::string catalogue;
    /// A level's own catalogue, for a level started on its own: it takes over only when no
    /// catalogue is current, so a run that came through the menu keeps the menu's.
    bool standIn = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("_getitem", _getitem);
        v.Field("_modelPartChanges", _modelPartChanges);
        v.Field("AllItemData", AllItemData);
        v.Field("Buttons", Buttons);
        v.Field("UI", UI);
        v.Field("catalogue", catalogue);
        v.Field("standIn", standIn);
        v.Op("IndexOf", &Item::IndexOf);
    }

    void Awake() override;
    void Start() override;

    /// Owned count per item name, in catalogue order (screen state).
    RecordDictionary& ItemState() { return state_->ItemState; }
    /// Equipped flag per item name (screen state).
    std::map<std::string, bool>& ItemEquip() { return state_->ItemEquip; }
    /// Owned copies shown per item name (screen state).
    RecordDictionary& ItemHaveCount() { return state_->ItemHaveCount; }
    /// This catalogue's whole screen state (the shop's rules work on it).
    CatalogueState& State() { return *state_; }

    /// The first entry of the current weapon catalogue named `Item_Name`; the empty entry when
    /// none. Answers during a run too, after the menu scene is gone.
    static ItemData GetData(const std::string& Item_Name);
    /// The picture that stands for a weapon wherever the game shows it (the HUD's panels, the
    /// swap slots): its catalogue picture without background, or `fallback` when the current
    /// catalogue names none for it.
    static AssetRef WeaponPicture(const std::string& weapon, const AssetRef& fallback);
    /// The current weapon catalogue's state, or null before any catalogue started.
    static std::shared_ptr<CatalogueState> Current() { return current_.get(); }
    /// The catalogue index of a name: its position among the keys of ItemState, or -1.
    int IndexOf(const std::string& name) const;
    static int IndexIn(const CatalogueState& state, const std::string& name);
    /// The first entry of this catalogue named `name`, or the empty entry.
    const ItemData& Find(const std::string& name) const;
    /// The entries of the catalogue file assets/data/catalogue/<name>.json, in order; throws
    /// ContentError naming the file and the entry's field when the file cannot be used, or
    /// when `drawn` and the lottery weights of entries 1 to n - 1 add up to 0.
    static std::vector<ItemData> ReadCatalogueFile(const std::string& name, bool drawn = false);

protected:
    /// Makes this the current catalogue of its kind.
    virtual void Register() {
        _item = Ref<Item>(this);
        current_ = state_;
    }
    /// Whether a catalogue of this kind is already current.
    virtual bool HasCurrent() const { return current_.get() != nullptr; }
    /// Whether the lottery draws from this kind of catalogue (its weights must not all be 0).
    virtual bool DrawnInLottery() const { return true; }
    void LoadCatalogueFile();
    void ResetScreenState();

    std::shared_ptr<CatalogueState> state_ = std::make_shared<CatalogueState>();

private:
    static inline ClassWide<std::shared_ptr<CatalogueState>> current_;
};

}  // namespace arena::game

// The catalogue's links (a screen entry, a weapon's templates) refer to the catalogue in turn:
// their headers come after it, so that including the catalogue gives every type its fields hold.
#include "game/record/GetItem.h"
#include "game/record/ModelPartChange.h"
