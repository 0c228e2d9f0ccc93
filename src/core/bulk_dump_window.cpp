/*
 * Wraps a tool window built from the bulk-dump layout; the text and progress calls look up the
 * named label and progress bar each time rather than holding them.
 */
#include "core/bulk_dump_window.h"

#include "forms/bulk_dump_layout.h"
#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"

namespace qp::core {

TDataBulkDump::TDataBulkDump(const ui::Window& mainWindow)
    : window_(std::make_unique<ui::Window>("DataBulkDump", ui::WindowKind::Tool))
{
    ui::buildControls(*window_, forms::bulkDumpLayout());
    window_->setCaption("Quillon Pad");
    window_->setClientSize(forms::kBulkDumpClientWidth, forms::kBulkDumpClientHeight);
    window_->setBorderIcons(false);
    // Every close request is refused, so the window stays until its owner destroys it.
    window_->onCloseQuery = [](bool& canClose) { canClose = false; };
    ui::centreOver(*window_, mainWindow);
}

void TDataBulkDump::setText(const std::string& text) { window_->get<ui::Label>("BulkDumpText").setCaption(text); }
std::string TDataBulkDump::text() const { return window_->get<ui::Label>("BulkDumpText").caption(); }
void TDataBulkDump::advance(int by)
{
    auto& bar = window_->get<ui::ProgressBar>("BulkDumpProgressBar");
    // Relative step: the new position is the bar's current one plus `by`, so callers pass
    // increments, not totals.
    bar.setPosition(bar.position() + by);
}
int TDataBulkDump::position() const { return window_->get<ui::ProgressBar>("BulkDumpProgressBar").position(); }

}  // namespace qp::core
