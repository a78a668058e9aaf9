#include "engine/core/Object.h"

#include <cassert>

namespace arena {

ObjectTable::ObjectTable() : previous_(current_) {
    current_ = this;
    // Slot 0 stays empty so that a zero index never resolves by accident.
    slots_.push_back({});
}

ObjectTable::~ObjectTable() {
    if (current_ == this) current_ = previous_;
}

void ObjectTable::Add(Object& object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        slots_.push_back({});
    }
    std::uint32_t serial = nextSerial_++;
    if (serial == 0) serial = nextSerial_++;  // after four billion objects, skip null
    slots_[index] = {&object, serial};
    object.id_ = {index, serial};
}

void ObjectTable::Remove(Object& object) {
    ObjectId id = object.id_;
    if (!id || id.index >= slots_.size() || slots_[id.index].serial != id.serial) return;
    slots_[id.index] = {};
    free_.push_back(id.index);
}

}  // namespace arena
