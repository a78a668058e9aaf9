#pragma once
// Dictionary of item name -> 32-bit count kept by the player record. It enumerates, grows and
// counts its changes exactly like a .NET Dictionary<string, int>, because the record file
// carries that dictionary's serialised form (Version, HashSize, pairs in enumeration order).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace arena::game {

/// Insertion-ordered map from item name to count. Enumeration order: insertion order, except
/// that a slot freed by Remove is reused by the next new key (as .NET does).
class RecordDictionary {
public:
    using Pair = std::pair<std::string, std::int32_t>;

    /// Builds a dictionary as .NET deserialises one: hashSize buckets (0 = never used), then
    /// the pairs inserted in order, then the change counter set to version.
    /// Throws std::invalid_argument on a duplicate key or a negative hashSize.
    static RecordDictionary FromSerialized(std::int32_t version, std::int32_t hashSize,
                                           std::vector<Pair> pairs);

    /// Number of entries.
    std::size_t Count() const { return index_.size(); }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    /// The value stored for key, or nothing.
    std::optional<std::int32_t> TryGetValue(std::string_view key) const;
    /// Sets key to value: updates an existing entry in place, else adds it.
    void Set(std::string_view key, std::int32_t value);
    /// Adds a new entry; returns false (and changes nothing) when key is already present.
    bool Add(std::string_view key, std::int32_t value);
    /// Removes key; returns whether it was present.
    bool Remove(std::string_view key);
    /// Removes every entry (the bucket count stays, as in .NET).
    void Clear();

    /// Entries in enumeration order.
    std::vector<Pair> Pairs() const;
    /// Change counter: +1 on every add, update, remove and non-empty clear.
    std::int32_t Version() const { return version_; }
    /// Bucket count (.NET "HashSize"): 0 until the first insertion, then a prime.
    std::int32_t HashSize() const { return hashSize_; }

    friend bool operator==(const RecordDictionary& a, const RecordDictionary& b);

private:
    struct Slot {
        std::string key;
        std::int32_t value = 0;
        bool used = false;
    };

    // Lets the index be searched with a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };

    const Slot* Find(std::string_view key) const;
    std::size_t NewSlot();
    void Bump();

    std::vector<Slot> slots_;        // .NET "entries" up to "count"; freed slots have used=false
    std::vector<std::size_t> free_;  // freed slots, most recent last (.NET's free list)
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
    std::int32_t version_ = 0;
    std::int32_t hashSize_ = 0;
};

}  // namespace arena::game
