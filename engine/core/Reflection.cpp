#include "engine/core/Reflection.h"

namespace arena {

TypeInfo::CopyPlan TypeInfo::PlanCopy(const std::vector<FieldInfo>& fields) {
    std::vector<const FieldInfo*> byPlace;
    for (const FieldInfo& f : fields) byPlace.push_back(&f);
    std::sort(byPlace.begin(), byPlace.end(),
              [](const FieldInfo* a, const FieldInfo* b) { return a->offset < b->offset; });
    CopyPlan plan;
    std::ptrdiff_t end = -1;  // where the last block ends
    for (const FieldInfo* f : byPlace) {
        if (!f->ops->plain) {
            plan.others.push_back(f);
            continue;
        }
        if (f->offset < end) continue;  // listed twice
        // Only fields that touch join a block: the bytes between two fields may belong to a
        // member no list names, which a clone leaves as its constructor made it.
        if (f->offset == end)
            plan.blocks.back().second += f->ops->size;
        else
            plan.blocks.push_back({f->offset, f->ops->size});
        end = f->offset + std::ptrdiff_t(f->ops->size);
    }
    plan.ready = true;
    return plan;
}

}  // namespace arena
