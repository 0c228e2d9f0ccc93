#include "core/note_reserves.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "core/page_selection.h"
#include "core/param_change_templates.h"
#include "platform/os/sleep.h"

namespace qp::core {

namespace {

constexpr int kReserveSendPauseMs = 25;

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

void TMainForm::RebalanceNoteReserves()
{
    const PartValues reserves = rebalancedNoteReserves(Store());
    UpdatingControls = 1;
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(window_->find("Pfm_Part_ReserveNoteBar"))) {
        bar->setPosition(reserves[shownPart(*window_)]);
        if (auto* edit = dynamic_cast<ui::EditBox*>(window_->find("Pfm_Part_ReserveNoteEdit")))
            edit->setText(std::to_string(bar->position()));
    }
    for (int k = 0; k < kPartCount; ++k) {
        Store().PfmPart[k].ReserveNote = reserves[k];
        auto message = ParamChangeTemplates::NoteReserve;
        message[4] = static_cast<std::uint8_t>(message[4] + k);
        message[8] = static_cast<std::uint8_t>(reserves[k]);
        SendSysEx(message);
        // The synthesizer needs a moment for each reserve.
        os::sleepMs(kReserveSendPauseMs);
    }
    UpdatingControls = 0;
}

void TMainForm::UpdateNoteReserveLimits()
{
    const NoteReserveLimits limits = noteReserveLimits(Store());
    for (int k = 0; k < kPartCount; ++k) {
        Store().PfmPart[k].ReserveNote = limits.reserve[k];
        Store().PfmPart[k].ReserveNoteMax = limits.max[k];
    }
    // A bar above its new maximum moves down to it; outside a refresh, its own handler then
    // stores and sends the lowered reserve.
    if (auto* bar = dynamic_cast<ui::ScrollBar*>(window_->find("Pfm_Part_ReserveNoteBar")))
        bar->setMax(limits.max[shownPart(*window_)]);
}

}  // namespace qp::core
