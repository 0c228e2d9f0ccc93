/*
 * Describes the transfer progress window: a centred bold status line across the full client width,
 * above a progress bar that runs from 0 to kBulkDumpProgressMax.
 */
#include "forms/bulk_dump_layout.h"

namespace qp::forms {

std::vector<ui::ControlSpec> bulkDumpLayout()
{
    using ui::ControlKind;
    return {
        {.kind = ControlKind::Label, .name = "BulkDumpText", .bounds = {0, 10, kBulkDumpClientWidth, 18},
         .caption = "Now Sending Performance Data !", .centred = true, .bold = true},
        {.kind = ControlKind::ProgressBar, .name = "BulkDumpProgressBar", .bounds = {12, 36, 241, 16}, .min = 0,
         .max = kBulkDumpProgressMax, .position = 0},
    };
}

}  // namespace qp::forms
