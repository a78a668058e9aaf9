#pragma once
// A hashed timing wheel for routine waits: adding is O(1) and a frame touches only the slots
// of the time that passed, so 100,000 pending waits cost nothing until they are due. Waits more
// than the wheel's span ahead wait in a small heap and move onto the wheel as time comes near.
//
// Due entries come out in slot order and, within a slot (1/512 s), in the order they were added,
// which keeps runs deterministic.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace arena {

template <class Entry>
class TimerWheel {
public:
    static constexpr double kQuantum = 1.0 / 512.0;
    static constexpr std::int64_t kSlots = 4096;  // eight seconds of slots

    TimerWheel() : slots_(kSlots) {}

    void Add(double wake, const Entry& e) {
        std::int64_t b = std::max(Bucket(wake), processed_ + 1);
        if (b - processed_ > kSlots) {
            far_.push_back({{wake, e}, seq_++});
            std::push_heap(far_.begin(), far_.end());
        } else {
            slots_[Slot(b)].push_back({wake, e});
        }
        ++size_;
    }

    /// Moves every entry due at `now` into `out`, in order.
    void TakeDue(double now, double epsilon, std::vector<Entry>& out) {
        const std::int64_t last = Bucket(now + epsilon);
        // A jump past the whole wheel is taken one turn at a time, so a slot never holds two.
        while (last - processed_ > kSlots) {
            if (size_ == far_.size()) {
                // Nothing on the wheel (the clock ran on with no waits): skip the empty turns.
                const std::int64_t next =
                    far_.empty() ? last : std::min(last, Bucket(far_.front().item.wake));
                processed_ = std::max(processed_, next - 1);
                if (last - processed_ <= kSlots) break;
            }
            TakeWhole(processed_ + kSlots, out);
        }
        Migrate();
        for (std::int64_t b = processed_ + 1; b < last; ++b) TakeAll(slots_[Slot(b)], out);
        TakeSome(slots_[Slot(last)], now + epsilon, out);
        processed_ = std::max(processed_, last - 1);
    }

    std::size_t size() const { return size_; }
    void clear() {
        for (auto& s : slots_) s.clear();
        far_.clear();
        size_ = 0;
    }

private:
    struct Item {
        double wake;
        Entry entry;
    };
    struct FarItem {
        Item item;
        std::uint64_t seq;
        // std heaps are max-heaps: "greater" puts the earliest wake on top.
        bool operator<(const FarItem& o) const {
            return item.wake != o.item.wake ? item.wake > o.item.wake : seq > o.seq;
        }
    };
    // Clock times are never negative, so truncation is the floor.
    static std::int64_t Bucket(double t) { return t > 0 ? std::int64_t(t * (1.0 / kQuantum)) : 0; }
    static std::size_t Slot(std::int64_t b) { return std::size_t(b & (kSlots - 1)); }

    // Far entries move onto the wheel once they fall within one turn of the first unprocessed
    // slot. A wider horizon would put a wait due a turn later into a slot that is emptied now.
    void Migrate() {
        const std::int64_t horizon = processed_ + 1 + kSlots;
        while (!far_.empty() && Bucket(far_.front().item.wake) < horizon) {
            std::pop_heap(far_.begin(), far_.end());
            Item it = far_.back().item;
            far_.pop_back();
            slots_[Slot(std::max(Bucket(it.wake), processed_ + 1))].push_back(it);
        }
    }
    void TakeWhole(std::int64_t end, std::vector<Entry>& out) {
        Migrate();
        for (std::int64_t b = processed_ + 1; b <= end; ++b) TakeAll(slots_[Slot(b)], out);
        processed_ = end;
    }
    void TakeAll(std::vector<Item>& slot, std::vector<Entry>& out) {
        for (Item& it : slot) out.push_back(it.entry);
        size_ -= slot.size();
        slot.clear();
    }
    void TakeSome(std::vector<Item>& slot, double limit, std::vector<Entry>& out) {
        std::size_t kept = 0;
        for (Item& it : slot) {
            if (it.wake <= limit)
                out.push_back(it.entry);
            else
                slot[kept++] = it;
        }
        size_ -= slot.size() - kept;
        slot.resize(kept);
    }

    std::vector<std::vector<Item>> slots_;
    std::vector<FarItem> far_;
    std::int64_t processed_ = -1;  // every slot up to this bucket has been emptied
    std::uint64_t seq_ = 0;
    std::size_t size_ = 0;
};

}  // namespace arena
