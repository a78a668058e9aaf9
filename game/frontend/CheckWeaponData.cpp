/*
 * Fills the shared details view from two sources: the catalogue entry behind the link gives the
 * picture, texts, ratings and price, and the player record gives the projectile stock.
 * ShowWeaponDataBtn checks the record first and leaves the view untouched for a weapon it does not
 * hold a key for.
 */
#include "game/frontend/CheckWeaponData.h"

#include "engine/ui/Button.h"
#include "game/frontend/ProjectilesBuy.h"
#include "game/record/PlayerStats.h"

namespace arena::game {
namespace {

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Counts every UTF-8 byte except continuation bytes (binary 10xxxxxx), so the three-byte "，"
    // counts as one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

/// The description in lines of at most `perLine` characters where it can, broken after a comma:
/// a clause stays whole on its line (the text box breaks only what is still too long, between
/// any two characters).
std::string Wrapped(const std::string& text, std::size_t perLine) {
    static const std::string kComma = "，";
    std::string out, line;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(kComma, start);
        end = end == std::string::npos ? text.size() : end + kComma.size();
        const std::string clause = text.substr(start, end - start);
        // With a limit of 12, clauses of 5, 6 and 4 characters give a line of 11 and then one of
        // 4, since 15 would be too long. The check for an empty line keeps an overlong first
        // clause from putting a blank line before it.
        if (!line.empty() && CodePoints(line) + CodePoints(clause) > perLine) {
            out += line + "\n";
            line.clear();
        }
        line += clause;
        start = end;
    }
    return out + line;
}

void Rate(const Ref<Slider>& bar, std::int32_t rating) {
    // Dividing as float keeps fractions, so a rating of 35 shows as 3.5; the bar is set without
    // raising its change event.
    if (bar) bar->SetValueWithoutNotify(float(rating) / CheckWeaponData::kRatingScale);
}

}  // namespace

void CheckWeaponData::Awake() {
    if (auto* button = GetComponent<Button>())
        button->onClick.AddListener(this, &CheckWeaponData::ShowWeaponDataBtn);
}

void CheckWeaponData::ShowWeaponDataBtn() {
    if (!_getitem || !PlayerStats::Instance) return;
    const std::string name = _getitem->Item_Name;
    const PlayerData& record = PlayerStats::Instance->GetPlayerData();
    // Tests for the key, not the count, so a weapon recorded with a count of 0 still opens.
    if (!record.GetPurchaseRecord().ContainsKey(name)) return;
    if (ObjDescribe) ObjDescribe->SetActive(true);
    if (NameText) NameText->text = name;
    ShowData(_getitem->GetData());
    Item::WeaponName = name;
    if (NowProjectileText)
        NowProjectileText->text =
            std::to_string(record.GetProjectileRecord().TryGetValue(name).value_or(0));
    if (projectilesBuy) projectilesBuy->ForWeapon(name);
}

void CheckWeaponData::ShowData(const ItemData& data) {
    if (WeaponImage) WeaponImage->sprite = Item::WeaponPicture(data.Name, data.NoBGWeaponImage);
    if (WeaponDescribeText) WeaponDescribeText->text = Wrapped(data.WeaponDescribe, kLineLength);
    if (WeaponNameImage) WeaponNameImage->sprite = data.WeaponNameImage;
    Rate(AttackSlider, data.Attack);
    Rate(RecoilSlider, data.Recoil);
    Rate(RangeSlider, data.AttackDistance);
    if (PriceText) PriceText->text = std::to_string(data.Price);
}

}  // namespace arena::game
