#pragma once
// The algorithm picker "Algorithm Select": the 88 algorithm pictures as a scrolling grid of
// thumbnails, the chosen one framed in red. It reads the main window's SelectedAlgorithm when
// it is shown and writes the chosen number back on OK; it stores and sends nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/picture.h"
#include "platform/ui/window.h"

namespace qp::core {
class TMainForm;
}

namespace qp::voice {

class TAlgorithmSelectForm : public ui::Window {
public:
    explicit TAlgorithmSelectForm(core::TMainForm& owner);
    ~TAlgorithmSelectForm() override;

    void FormShow();
    void FormClose();
    void BuildThumbnails();
    void AlgSelectEditChange();
    void AlgSelectEditKeyDown(int key);
    // Image1Click .. Image88Click.
    void ImageClick(int algorithm);
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void AlgSelectOKBitBtnClick();
    void AlgSelectCancelBitBtnClick();

    // The algorithm whose thumbnail is framed; 0 before the window is first filled.
    std::int32_t HighlightedAlgorithm = 0;

private:
    ui::EditBox& edit() { return get<ui::EditBox>("AlgSelectEdit"); }
    ui::Image& image(int algorithm) { return get<ui::Image>("Image" + std::to_string(algorithm)); }

    core::TMainForm& owner_;
    std::array<ui::Picture, 88> PlainThumbnails;
    std::array<ui::Picture, 88> FramedThumbnails;
};

}  // namespace qp::voice
