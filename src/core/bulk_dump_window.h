#pragma once
// The progress window of receive-all, send-all and the formant-sequence write.
#include <memory>
#include <string>

#include "platform/ui/window.h"

namespace qp::core {

class TDataBulkDump {
public:
    // Centred over the main window; it has no border icons and the user cannot close it.
    explicit TDataBulkDump(const ui::Window& mainWindow);
    ui::Window& Form() { return *window_; }
    void setText(const std::string& text);
    std::string text() const;
    void advance(int by);  // moves the bar
    int position() const;

private:
    std::unique_ptr<ui::Window> window_;
};

}  // namespace qp::core
