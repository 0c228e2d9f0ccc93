#include "protocol/note_reserves.h"

#include <algorithm>

namespace qp::core {

namespace {

struct Pools {
    std::array<bool, kPartCount> filterOn{};
    int filterParts = 0;
    // With no filter on there is one pool of all the notes.
    std::int32_t size() const { return filterParts > 0 ? kPoolNotes : kAllNotes; }
    bool samePool(int a, int b) const { return filterOn[a] == filterOn[b]; }
};

Pools poolsOf(const ParameterStore& store)
{
    Pools p;
    for (int k = 0; k < kPartCount; ++k) {
        p.filterOn[k] = store.PfmPart[k].FilterSw == 1;
        p.filterParts += p.filterOn[k] ? 1 : 0;
    }
    return p;
}

// Received or loaded data may bring any number; no reserve counts for more than its pool.
std::int32_t reserveOf(const ParameterStore& store, int part, std::int32_t poolSize)
{
    return std::clamp(store.PfmPart[part].ReserveNote, 0, poolSize);
}

}  // namespace

PartValues rebalancedNoteReserves(const ParameterStore& store)
{
    const Pools pools = poolsOf(store);
    const std::int32_t size = pools.size();
    PartValues result{};
    PartValues excess{};
    for (const bool filterPool : {true, false}) {
        std::array<int, kPartCount> members{};
        int n = 0;
        for (int k = 0; k < kPartCount; ++k)
            if (pools.filterOn[k] == filterPool) members[n++] = k;
        if (n == 0) continue;

        const std::int32_t share = size / n;
        std::int32_t spare = size % n;
        for (int i = 0; i < n; ++i) {
            const int k = members[i];
            const std::int32_t r = reserveOf(store, k, size);
            result[k] = std::min(r, share);
            excess[k] = r - result[k];
            spare += share - result[k];
        }
        // Hand the spare notes back, an even part of them per pass, one by one once they are
        // fewer than the pool's parts.
        const auto wanting = [&] {
            return std::any_of(members.begin(), members.begin() + n, [&](int k) { return excess[k] > 0; });
        };
        while (spare > 0 && wanting()) {
            const std::int32_t q = spare / n;
            std::int32_t given = 0;
            for (int i = 0; i < n; ++i) {
                const int k = members[i];
                if (excess[k] <= 0) continue;
                const std::int32_t g = q == 0 ? (given < spare ? 1 : 0) : std::min(q, excess[k]);
                result[k] += g;
                excess[k] -= g;
                given += g;
            }
            spare -= given;
        }
    }
    return result;
}

NoteReserveLimits noteReserveLimits(const ParameterStore& store)
{
    const Pools pools = poolsOf(store);
    const std::int32_t size = pools.size();
    NoteReserveLimits l;
    for (int k = 0; k < kPartCount; ++k) {
        l.reserve[k] = reserveOf(store, k, size);
        l.max[k] = size;
    }
    // A pool can hold more than its size (a part moved pools with its reserve, or the data
    // came from outside): the maxima stop at 0 and the reserves are lowered in part order.
    for (int i = 0; i < kPartCount; ++i)
        for (int j = 0; j < kPartCount; ++j) {
            if (j == i || !pools.samePool(i, j)) continue;
            l.max[i] = std::max(0, l.max[i] - l.reserve[j]);
            l.reserve[i] = std::min(l.reserve[i], l.max[i]);
        }
    return l;
}

}  // namespace qp::core
