/*
 * Collects hits and kills in arrival order and ranks damage only when asked. Hits come in through
 * the followed figure's OnHit event, or through NoteDeath for a fall. Recent and Totals both pass
 * the full list to RankSources and differ only in the time bounds.
 */
#include "game/run/RunTally.h"

#include "game/health/CharacterHealth.h"
#include "game/run/GameManager.h"

#include <algorithm>
#include <limits>
#include <map>

namespace arena::game {

// Hits of 5 from A at 3 s, 10 from B at 4 s and 5 from A at 6 s give both 10 points; A ranks first
// because it hit last.
std::vector<RunTally::Share> RankSources(const std::vector<RunTally::Hit>& hits, double from,
                                         double to) {
    std::map<std::string, RunTally::Share> byKey;
    for (const RunTally::Hit& h : hits) {
        if (h.at < from || h.at > to || h.amount <= 0) continue;
        RunTally::Share& s = byKey[h.source.Key()];
        s.source = h.source;
        s.damage += h.amount;
        s.lastAt = std::max(s.lastAt, h.at);
    }
    std::vector<RunTally::Share> ranked;
    for (auto& [key, share] : byKey) ranked.push_back(share);
    // The map yields shares in key order, and the stable sort keeps that order when damage and
    // time are both equal.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.damage != b.damage) return a.damage > b.damage;
        return a.lastAt > b.lastAt;
    });
    return ranked;
}

void RunTally::Awake() {
    if (!Instance) Instance = Ref<RunTally>(this);
}

double RunTally::RunClock() {
    const GameManager* run = GameManager::Instance.Get();
    return run ? Time::GameTime() - run->gameStartTime : 0;
}

// Dropping the old listener first keeps a replaced figure from adding hits, and following the same
// figure twice from counting each hit double.
void RunTally::Follow(CharacterHealth& player) {
    if (CharacterHealth* old = player_.Get()) old->OnHit.RemoveListener(this, &RunTally::OnPlayerHit);
    player_ = Ref<CharacterHealth>(&player);
    player.OnHit.AddListener(this, &RunTally::OnPlayerHit);
}

// The event carries only the points, so the source is read from lastHit, which must already
// describe this hit.
void RunTally::OnPlayerHit(int amount) {
    if (const CharacterHealth* health = player_.Get())
        RecordHit(RunClock(), health->lastHit().source, amount);
}

void RunTally::NoteDeath(const CharacterHealth& player) {
    // A kill that was no hit (a fall) left its source and the points it took as the last hit.
    if (&player == player_.Get() && player.lastHit().source.kind == DamageSource::Kind::Fall)
        RecordHit(RunClock(), player.lastHit().source, player.lastHit().amount);
}

void RunTally::RecordHit(double at, const DamageSource& source, int amount) {
    hits_.push_back({at, source, amount});
}

void RunTally::RecordKill(double at, const std::string& kind) {
    kills_.push_back({at, kind});
}

std::vector<RunTally::Share> RunTally::Recent(double now, double window) const {
    return RankSources(hits_, now - window, now);
}

std::vector<RunTally::Share> RunTally::Totals() const {
    return RankSources(hits_, -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::infinity());
}

}  // namespace arena::game
