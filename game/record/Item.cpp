/*
 * Loads a catalogue, builds its screen state and answers lookups by name. Awake has to fill
 * AllItemData before Start, because Start copies the entries into a new CatalogueState. Register
 * then publishes that state, and only afterwards is the view asked to refresh. Find searches the
 * component's own entries, while the static GetData searches the state published last.
 */
#include "game/record/Item.h"

#include "engine/content/AssetPaths.h"
#include "engine/content/ContentError.h"
#include "game/record/ICatalogueView.h"

#include <algorithm>

namespace arena::game {
namespace {

const ItemData& Empty() {
    // A single static entry lets Find return a reference that stays valid.
    static const ItemData empty;
    return empty;
}

}  // namespace

void Item::Awake() {
    if (AllItemData.empty() && !catalogue.empty()) LoadCatalogueFile();
}

std::vector<ItemData> Item::ReadCatalogueFile(const std::string& name, bool drawn) {
    const std::filesystem::path file = AssetPaths::Data("catalogue", name);
    Json doc = ReadJsonFile(file);
    std::vector<ItemData> items;
    try {
        if (!doc.is_object() || !doc.contains("items"))
            throw FieldError("expected { \"items\": [...] }");
        ValuesOnlyContext ctx("a catalogue file");
        FieldTraits<std::vector<ItemData>>::Read(items, doc["items"], ctx);
        // A lottery over weights that add up to 0 could never pick a weapon.
        if (drawn && items.size() > 1 && !(LotteryWeightTotal(items) > 0))
            throw FieldError("[1.." + std::to_string(items.size() - 1) +
                             "]: Probability: the lottery weights add up to 0");
    } catch (const FieldError& e) {
        throw ContentError(file.string() + ": items" + e.what());
    }
    return items;
}

void Item::LoadCatalogueFile() {
    try {
        AllItemData = ReadCatalogueFile(catalogue, DrawnInLottery());
    } catch (const ContentError& e) {
        // An unusable file leaves the catalogue empty and is only logged, so Start still runs and
        // Find answers with the empty entry.
        AllItemData.clear();
        Log::Error("{}", e.what());
    }
}

void Item::Start() {
    if (standIn && HasCurrent()) return;
    ResetScreenState();
    Register();
    // The menu view copies the record's owned counts into the fresh state.
    if (auto* view = dynamic_cast<ICatalogueView*>(UI.Get()))
        view->InitializationViewByPlayerStatsBtn();
}

void Item::ResetScreenState() {
    // A fresh state each start: a run still holding the previous menu's catalogue keeps it.
    state_ = std::make_shared<CatalogueState>();
    // The state gets its own copy of the entries, so lookups during a run do not depend on this
    // component.
    state_->AllItemData = AllItemData;
    for (std::size_t k = 0; k < AllItemData.size(); ++k) {
        const std::string& name = AllItemData[k].Name;
        // The starting weapon counts as owned from the start. Duplicate names keep the first.
        state_->ItemState.Add(name, k == 0 ? 1 : 0);
        state_->ItemEquip.emplace(name, false);
        state_->ItemHaveCount.Add(name, k == 0 ? 1 : 0);
    }
    // Sized by the catalogue, not by the links, so each entry has a slot: three entries with two
    // links leave slot 2 null, and surplus links are ignored.
    state_->WeaponTypes.resize(AllItemData.size());
    for (std::size_t k = 0; k < std::min(AllItemData.size(), _modelPartChanges.size()); ++k)
        if (const ModelPartChange* part = _modelPartChanges[k].Get())
            state_->WeaponTypes[k] = part->WeaponType;
}

const ItemData& Item::Find(const std::string& name) const {
    for (const ItemData& d : AllItemData)
        if (d.Name == name) return d;
    return Empty();
}

// Returns a copy, which stays valid after another catalogue registers and the searched state is
// released.
ItemData Item::GetData(const std::string& Item_Name) {
    if (auto state = current_.get())
        for (const ItemData& d : state->AllItemData)
            if (d.Name == Item_Name) return d;
    return Empty();
}

AssetRef Item::WeaponPicture(const std::string& weapon, const AssetRef& fallback) {
    AssetRef picture = GetData(weapon).NoBGWeaponImage;
    return picture.empty() ? fallback : picture;
}

// The position equals the index in AllItemData as long as the names are unique, since the keys
// were added in catalogue order.
int Item::IndexIn(const CatalogueState& state, const std::string& name) {
    auto pairs = state.ItemState.Pairs();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first == name) return int(i);
    return -1;
}

int Item::IndexOf(const std::string& name) const {
    return IndexIn(*state_, name);
}

}  // namespace arena::game
