#pragma once
// Which kinds of recorded question a replay asks: bits by RecordedQuery::Kind.

#include "engine/physics/QueryRecorder.h"

namespace arena::bench {

inline constexpr unsigned kAllQueries = 7;
inline constexpr unsigned QueryBit(RecordedQuery::Kind k) {
    return 1u << unsigned(k);
}

}  // namespace arena::bench
