#include "core/part_filter_switch.h"

#include "core/main_form.h"
#include "protocol/sysex.h"

namespace qp::core {

void SwitchPartFilter(TMainForm& form, int part, std::int32_t on)
{
    if (part < 0 || part >= kPartCount || on < 0 || on > 1) return;
    ParameterStore& store = form.Store();
    // Both copies first: the reserve routines read the new switch.
    store.PfmPart[part].FilterSw = on;
    store.Voice[part].Common.FilterPartSw = on;
    if (on == 1) form.RebalanceNoteReserves();
    form.UpdateNoteReserveLimits();
    // The switch goes out last, after the reserves it changed.
    if (const auto message = buildParameterChange(store, fieldOf(&TPfmPart::FilterSw), Unit{part}))
        form.SendSysEx(*message);
    form.MarkModified();
}

}  // namespace qp::core
