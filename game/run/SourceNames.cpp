/*
 * Turns template names and damage kinds into the words shown to the player. SourceLabel chooses by
 * kind: a figure's label is put together from the two name tables, while the other kinds have
 * fixed words. Both tables go through Lookup, which hands back the key itself when it finds no
 * entry.
 */
#include "game/run/SourceNames.h"

#include <string_view>
#include <unordered_map>

namespace arena::game {
namespace {

using Names = std::unordered_map<std::string_view, std::string_view>;

// Built on the first call and kept from then on. The views point at string literals, which live as
// long as the program; a key or name taken from a temporary string would dangle.
const Names& Figures() {
    static const Names names = {
        {"Enemy_Shooter", "射手"},   {"Enemy_Rusher", "突擊兵"},  {"Enemy_Heavy", "重甲兵"},
        {"Enemy_Biter", "咬咬怪"},   {"Enemy_Bear", "黑熊"},      {"Enemy_Oyster", "蚵仔怪"},
        {"Enemy_SpaceCrab", "太空蟹"}, {"Boss_Crab", "巨蟹王"},   {"Boss_Golem", "石巨人"},
        {"Boss_Wraith", "幽魂"},     {"Boss_Kraken", "海怪"},     {"Tower", "敵方砲塔"},
    };
    return names;
}

// EnemyBlast and EnemyBlastFlat share one name, so a label cannot be traced back to a single
// template.
const Names& Attacks() {
    static const Names names = {
        {"EnemyBullet", "子彈"},     {"HeavyShell", "重砲彈"},   {"ClawSwipe", "爪擊"},
        {"Bite", "啃咬"},            {"Pearl", "珍珠"},          {"OysterBubble", "泡泡"},
        {"PoisonSpit", "毒液"},      {"EnemyIceSpear", "冰矛"},  {"BossRocket", "火箭"},
        {"BossBomblet", "子母彈"},   {"BossShadowOrb", "暗影球"}, {"BossBlackHole", "黑洞"},
        {"EnemyBlast", "爆炸"},      {"EnemyBlastFlat", "爆炸"},
    };
    return names;
}

// The result is a copy, so callers may keep it after key is gone.
std::string Lookup(const Names& names, const std::string& key) {
    const auto found = names.find(key);
    return found == names.end() ? key : std::string(found->second);
}

}  // namespace

std::string FigureName(const std::string& templateName) {
    return Lookup(Figures(), templateName);
}

std::string AttackName(const std::string& templateName) {
    return Lookup(Attacks(), templateName);
}

std::string SourceLabel(const DamageSource& source) {
    using Kind = DamageSource::Kind;
    switch (source.kind) {
        case Kind::Figure:
            // A Tower with EnemyBullet reads "敵方砲塔 · 子彈"; with an empty weapon it reads just
            // "敵方砲塔".
            return source.weapon.empty() ? FigureName(source.dealer)
                                         : FigureName(source.dealer) + " · " +
                                               AttackName(source.weapon);
        case Kind::Ocean: return "海水";
        case Kind::Poison: return "毒池";
        case Kind::Trap: return "陷阱";
        case Kind::Fall: return "墜落";
        case Kind::Explosion: return "爆炸";
        // Leaves the switch for the catch-all label below, where a kind without a case would also
        // end up.
        case Kind::Unknown: break;
    }
    return "其他";
}

}  // namespace arena::game
