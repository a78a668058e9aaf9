#pragma once
// RunTally: what the run keeps beyond its points, for the death recap and the balancing lab to
// read: every hit the player took (on the run clock, its points and where it came from) and every
// wave enemy or boss killed (on the run clock, its template). The game manager adds it to its own
// object; the level manager points it at the player's health, tells it of the player's deaths
// and counts the kills.
//
// The recap ranks the sources of the last seconds by damage, biggest first; equal damage puts the
// source that hit last first, then the key, so the order never depends on how the hits came in.

#include "engine/core/Core.h"
#include "game/characters/DamageSource.h"

#include <string>
#include <vector>

namespace arena::game {

class CharacterHealth;

/// The run's hits on the player and its kills, with the recap's ranking of them.
class RunTally : public Component {
public:
    /// The scene's tally; the first one created wins.
    static inline ClassWide<Ref<RunTally>> Instance;
    /// Seconds of run clock the recap looks back.
    static constexpr double kRecapSeconds = 10;

    struct Hit {
        double at = 0;  ///< run clock, seconds
        DamageSource source;
        int amount = 0;  ///< points taken (0 when the shield took it)
    };
    struct Kill {
        double at = 0;     ///< run clock, seconds
        std::string kind;  ///< the enemy's template name
    };
    /// One source's damage over a stretch of the run.
    struct Share {
        DamageSource source;
        int damage = 0;
        double lastAt = 0;  ///< run clock of its last hit in the stretch
        bool operator==(const Share&) const = default;
    };

    template <class V>
    void Reflect(V&) {}

    void Awake() override;
    /// Listens to `player`'s hits from now on (a revived figure replaces the first).
    void Follow(CharacterHealth& player);
    /// The followed player died: a kill that was no hit (a fall) counts its points here. The
    /// level manager's death listener calls it before it opens the revival offer.
    void NoteDeath(const CharacterHealth& player);
    void RecordHit(double at, const DamageSource& source, int amount);
    void RecordKill(double at, const std::string& kind);

    /// The sources that hit in the `window` seconds up to `now` (a hit exactly `window` seconds
    /// back counts), ranked as the header says; sources whose hits all took 0 are left out.
    std::vector<Share> Recent(double now, double window = kRecapSeconds) const;
    /// The whole run's damage by source, ranked the same way.
    std::vector<Share> Totals() const;
    const std::vector<Hit>& hits() const { return hits_; }
    const std::vector<Kill>& kills() const { return kills_; }
    /// The run clock now: game time since the run started (0 without a game manager).
    static double RunClock();

private:
    void OnPlayerHit(int amount);

    Ref<CharacterHealth> player_;
    std::vector<Hit> hits_;
    std::vector<Kill> kills_;
};

/// Sums the `hits` from `from` to `to` (both ends in) by source and ranks them (see RunTally).
std::vector<RunTally::Share> RankSources(const std::vector<RunTally::Hit>& hits, double from,
                                         double to);

}  // namespace arena::game
