// The progress run after a formant sequence has gone out: eleven ticks with the windows
// disabled and the thru cut, while the synthesizer writes its memory.
#include <algorithm>

#include "core/bulk_dump_window.h"
#include "core/main_form.h"

namespace qp::core {

void TMainForm::startFseqProgress(int sizeCode)
{
    // No sequence takes more than four slots; a larger code would hold the windows for minutes.
    const int slotsTaken = std::clamp(sizeCode, 0, 3) + 1;
    window_->timer("FSEQTimer").setInterval(200 * slotsTaken);
    beginTransfer("FSEQTimer");
}

void TMainForm::FSEQTimerTimer()
{
    auto& t = window_->timer("FSEQTimer");
    const int step = t.tag();
    if (step == 0) {
        openProgress("Now Sending FSEQ Data!");
        t.setTag(1);
    } else if (step >= 1 && step <= 9) {
        DataBulkDump->advance(27);
        t.setTag(step + 1);
    } else if (step == 10) {
        closeProgress(t);
        endTransfer();
    }
}

}  // namespace qp::core
