#pragma once
// SlotTable<T, Handle>: values in reusable slots behind generation-checked handles. A handle is
// the slot's index and the serial its value was given on the way in; freeing a slot forgets the
// serial, so a stale handle reads null, even once the slot holds something else. The owner
// hands out the serials (never 0, which is the null handle) and so decides how long they stay
// unique: the object table for the whole process, the routine scheduler for its world.
//
// Slot 0 is never used, so a handle of zeros never finds anything. Freed slots are reused last
// freed first. The world's objects (ObjectTable) and routines (RoutineScheduler) live in one.

#include <cstdint>
#include <utility>
#include <vector>

namespace arena {

/// `Handle` is any struct with `std::uint32_t index, serial` (ObjectId, RoutineHandle).
template <class T, class Handle>
class SlotTable {
public:
    /// Moves `value` into a free slot under `serial` (not 0) and returns its handle.
    Handle Insert(T value, std::uint32_t serial) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = std::uint32_t(slots_.size());
            slots_.emplace_back();
        }
        slots_[index] = {std::move(value), serial};
        return Handle{index, serial};
    }

    /// The value behind `h`, or null when its slot has been freed since (or never held it).
    T* Find(Handle h) { return const_cast<T*>(std::as_const(*this).Find(h)); }
    const T* Find(Handle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.serial == h.serial && h.serial != 0 ? &s.value : nullptr;
    }

    /// Frees the slot of a live handle and gives back its value; a stale handle gives T{}.
    T Erase(Handle h) {
        if (!Find(h)) return T{};
        Slot& s = slots_[h.index];
        T value = std::exchange(s.value, T{});
        s.serial = 0;
        free_.push_back(h.index);
        return value;
    }

    /// Calls `f(handle)` for every live slot, by index. `f` may erase and insert.
    template <class F>
    void ForEachLive(F&& f) const {
        for (std::uint32_t i = 1; i < slots_.size(); ++i)
            if (slots_[i].serial != 0) f(Handle{i, slots_[i].serial});
    }

    /// Takes the next serial from `counter`, skipping 0 (null) when the count wraps round.
    static std::uint32_t NextSerial(std::uint32_t& counter) {
        std::uint32_t serial = counter++;
        return serial != 0 ? serial : counter++;
    }

    /// How many slots hold a value.
    std::size_t size() const { return slots_.size() - 1 - free_.size(); }

private:
    struct Slot {
        T value{};
        std::uint32_t serial = 0;
    };
    std::vector<Slot> slots_{1};
    std::vector<std::uint32_t> free_;
};

}  // namespace arena
