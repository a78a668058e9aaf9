#include "engine/core/ClassWide.h"

namespace arena {
namespace {

// An intrusive list: class-wide values register during static initialisation, before any
// container could be relied upon to exist.
ClassWideBase*& Head() {
    static ClassWideBase* head = nullptr;
    return head;
}

}  // namespace

ClassWideBase::ClassWideBase() {
    next_ = Head();
    if (next_) next_->prev_ = this;
    Head() = this;
}

ClassWideBase::~ClassWideBase() {
    if (prev_) prev_->next_ = next_;
    else Head() = next_;
    if (next_) next_->prev_ = prev_;
}

void ClassWideBase::ResetAll() {
    for (ClassWideBase* v = Head(); v; v = v->next_) v->Reset();
}

}  // namespace arena
