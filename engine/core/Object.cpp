/*
 * Enters objects into the slot table under a fresh serial and erases them by id.
 */
#include "engine/core/Object.h"

namespace arena {

void ObjectTable::Add(Object& object) {
    object.id_ = slots_.Insert(&object, decltype(slots_)::NextSerial(nextSerial_));
}

void ObjectTable::Remove(Object& object) {
    slots_.Erase(object.id_);
}

}  // namespace arena
