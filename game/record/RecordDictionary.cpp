/*
 * Keeps name and count pairs in a slot vector that fixes their order, with a hash index from each
 * key to its slot number. Add, Set and Remove keep the two in step, and freed slots wait on a list
 * for the next new key. Every change that takes effect also moves the version counter, which
 * counts in equality and can be restored by FromSerialized.
 */
#include "game/record/RecordDictionary.h"

#include "game/record/HashHelpers.h"

#include <stdexcept>

namespace arena::game {

RecordDictionary RecordDictionary::FromSerialized(std::int32_t version, std::int32_t hashSize,
                                                  std::vector<Pair> pairs) {
    if (hashSize < 0) throw std::invalid_argument("negative HashSize");
    RecordDictionary d;
    d.hashSize_ = hashSize;
    for (auto& [key, value] : pairs)
        if (!d.Add(key, value)) throw std::invalid_argument("duplicate key \"" + key + "\"");
    // Set last, because each Add above has bumped the counter: three pairs would otherwise leave 3
    // here.
    d.version_ = version;
    return d;
}

const RecordDictionary::Slot* RecordDictionary::Find(std::string_view key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &slots_[it->second];
}

// The counter wraps around like the C# int it mirrors.
void RecordDictionary::Bump() {
    version_ = std::int32_t(std::uint32_t(version_) + 1u);
}

std::optional<std::int32_t> RecordDictionary::TryGetValue(std::string_view key) const {
    const Slot* slot = Find(key);
    if (!slot) return std::nullopt;
    return slot->value;
}

// Picks the slot for a new key the way .NET's Insert does: the most recently freed slot first,
// else the next unused one, growing the table when every slot is taken.
std::size_t RecordDictionary::NewSlot() {
    if (hashSize_ == 0) hashSize_ = HashHelpers::GetPrime(0);
    // Add a, b, c, then remove b and a: the list holds 1, 0, so a new d takes slot 0 and the order
    // becomes d, c.
    if (!free_.empty()) {
        std::size_t slot = free_.back();
        free_.pop_back();
        return slot;
    }
    if (slots_.size() >= std::size_t(hashSize_))
        hashSize_ = HashHelpers::ExpandPrime(std::int32_t(slots_.size()));
    slots_.emplace_back();
    return slots_.size() - 1;
}

bool RecordDictionary::Add(std::string_view key, std::int32_t value) {
    if (ContainsKey(key)) return false;
    std::size_t slot = NewSlot();
    slots_[slot] = Slot{std::string(key), value, true};
    index_.emplace(key, slot);
    Bump();
    return true;
}

void RecordDictionary::Set(std::string_view key, std::int32_t value) {
    auto it = index_.find(key);
    if (it == index_.end()) {
        // Add bumps the counter itself, so returning here keeps one change from counting twice.
        Add(key, value);
        return;
    }
    slots_[it->second].value = value;
    Bump();
}

bool RecordDictionary::Remove(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    // The slot is emptied but stays in the vector, since erasing it would shift the slot numbers
    // held in the index.
    slots_[it->second] = Slot{};
    free_.push_back(it->second);
    index_.erase(it);
    Bump();
    return true;
}

void RecordDictionary::Clear() {
    if (slots_.empty()) return;
    slots_.clear();
    free_.clear();
    index_.clear();
    Bump();
}

std::vector<RecordDictionary::Pair> RecordDictionary::Pairs() const {
    std::vector<Pair> pairs;
    pairs.reserve(index_.size());
    for (const Slot& slot : slots_)
        if (slot.used) pairs.emplace_back(slot.key, slot.value);
    return pairs;
}

bool operator==(const RecordDictionary& a, const RecordDictionary& b) {
    // Order and history count too: the same pairs reached through a different number of changes
    // compare unequal.
    return a.version_ == b.version_ && a.hashSize_ == b.hashSize_ && a.Pairs() == b.Pairs();
}

}  // namespace arena::game
