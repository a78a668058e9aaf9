#pragma once
// WeaponRange: the firing range where a developer (or a screenshot) tries the weapons. It
// fires the weapon chosen for the run (the command line's --weapon) at a row of standing
// targets, or, when none was chosen, every playable catalogue weapon in turn. It holds the
// attack towards its aim point the whole time, through the inputs a player would use (the
// attack stick's axes, and the mouse button with the pointer on the aim point for the weapons
// that fire on the mouse), keeps the held weapon's stock from running out, walks the shooter
// back to its mark (the level's spawn point) when recoil has pushed it off, walks it up the lane
// towards the targets while a weapon of short reach (a beam, a flame, a fist) hits nothing, and
// puts a target back on its post a moment after it has been destroyed. It must sit before the
// GameManager, so that the run is armed with the first weapon when it starts.

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

#include <vector>

namespace arena::game {

class Character;

/// The weapon range's director: which weapon fires, where, and the targets it fires at.
class WeaponRange : public Component {
public:
    /// Game seconds each weapon fires before the next when no weapon was chosen, above 0.
    float secondsPerWeapon = 6;
    /// Game seconds before a destroyed target stands again, 0 and up.
    float targetReturnSeconds = 1.5f;
    /// The attack is held towards this point.
    Ref<Transform> aimPoint;
    /// Template of a standing target.
    Ref<GameObject> targetPrefab;
    /// Where the targets stand, one each.
    std::vector<Ref<Transform>> targetPosts;
    /// Shows the catalogue name of the weapon firing; optional.
    Ref<Text> weaponLabel;
    /// The weapons in the order they fire (run time).
    std::vector<Ref<GameObject>> _weapons;
    /// Their catalogue names.
    std::vector<std::string> _names;
    /// Index of the weapon firing, into _weapons.
    int _current = 0;
    /// Game time the current weapon was taken up, seconds.
    float _since = 0;
    /// The target on each post (run time; null while it is away).
    std::vector<Ref<GameObject>> _targets;
    /// Game time each post lost its target, seconds; -1 while it stands.
    std::vector<float> _awaySince;
    /// How far up the lane from the spawn point the shooter stands now, world units.
    float _advance = 0;
    /// Game time of the last step up the lane (or of taking up the weapon), seconds.
    float _lastStep = 0;
    /// Whether the weapon has hit a target since it was taken up.
    bool _hit = false;
    /// Health the standing targets had lost at the last frame, all together.
    int _hurt = 0;

    template <class V>
    void Reflect(V& v) {
        v.Field("secondsPerWeapon", secondsPerWeapon).Range(0.001, 3600);
        v.Field("targetReturnSeconds", targetReturnSeconds).Range(0, 3600);
        v.Field("aimPoint", aimPoint);
        v.Field("targetPrefab", targetPrefab);
        v.Field("targetPosts", targetPosts);
        v.Field("weaponLabel", weaponLabel);
        v.State("_weapons", _weapons);
        v.State("_names", _names);
        v.State("_current", _current);
        v.State("_since", _since);
        v.State("_targets", _targets);
        v.State("_awaySince", _awaySince);
        v.State("_advance", _advance);
        v.State("_lastStep", _lastStep);
        v.State("_hit", _hit);
        v.State("_hurt", _hurt);
        v.Op("NextWeapon", &WeaponRange::NextWeapon);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Takes up the next weapon of the turn (the first after the last).
    void NextWeapon();

private:
    void ListWeapons();
    void TakeUp(int index);
    void HoldAttack(Character& player);
    void KeepStock(Character& player);
    void WalkUpUntilItHits();
    void KeepToTheMark(Character& player);
    /// Flat direction from `from` towards the aim point.
    Vector3 Lane(Vector3 from) const;
    /// How far up the lane the shooter may walk: to kStandOff short of the nearest target.
    float Reach() const;
    void StandTargets();
    void Stand(std::size_t post);
};

}  // namespace arena::game
