#pragma once
// Note-reserve sharing. The synthesizer's notes come from pools decided by the parts' filter
// switches: with no filter on, the four parts share 32 notes; with any filter on, the filter
// parts share 16 and the other parts another 16. These are the computations; the main window
// stores their results, shows them and sends them.
#include <array>
#include <cstdint>

#include "protocol/parameter_store.h"

namespace qp::core {

using PartValues = std::array<std::int32_t, kPartCount>;

inline constexpr std::int32_t kAllNotes = 32;
inline constexpr std::int32_t kPoolNotes = 16;

// The reserves re-divided after a filter was switched on: every part first gets at most its
// pool's even share, then the notes left in the pool go back, in part order, to the parts
// that had more. A part never ends with more than it had, and no pool with more notes than it
// holds.
PartValues rebalancedNoteReserves(const ParameterStore& store);

struct NoteReserveLimits {
    PartValues reserve;  // lowered where the pool could not hold it
    PartValues max;      // the most each part may take beside the others of its pool
};

// Each part's largest reserve: its pool less what the other parts of the pool reserve, taken
// in part order with the reserves as they are lowered. Every value stays within 0..32.
NoteReserveLimits noteReserveLimits(const ParameterStore& store);

}  // namespace qp::core
