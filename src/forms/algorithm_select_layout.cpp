/*
 * Lays out the algorithm picker as specs for the caller to build: a bold prompt, a scroll box of
 * 88 numbered thumbnails, an edit box for the chosen number, and Cancel and OK buttons. The images
 * name the scroll box as their parent, so they move when it scrolls.
 */
#include "forms/voice_layout.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

// Image n goes in column (n-1)%4 and row (n-1)/4, 156 pixels apart across; for example, Image6
// lands in column 1, row 1, at x = 161.
std::vector<ControlSpec> algorithmSelectLayout()
{
    // The labels are as wide as their bold texts need.
    std::vector<ControlSpec> s = {
        {.kind = ControlKind::Label, .name = "AlgSelectLabel1", .bounds = {8, 4, 400, 16},
         .caption = "Please select algorithm and push OK button", .bold = true},
        {.kind = ControlKind::ScrollBox, .name = "AlgSelectScrollBox", .bounds = {8, 25, 651, 392}},
    };
    // 22 rows of four thumbnails.
    for (int n = 1; n <= 88; ++n)
        s.push_back({.kind = ControlKind::Image, .name = "Image" + std::to_string(n), .parent = "AlgSelectScrollBox",
                     .bounds = {5 + 156 * ((n - 1) % 4), 5 + kAlgorithmRowPitch * ((n - 1) / 4),
                                kAlgorithmThumbnailWidth, kAlgorithmThumbnailHeight}});
    s.push_back({.kind = ControlKind::Label, .name = "AlgSelectLabel2", .bounds = {8, 428, 224, 16},
                 .caption = "Selected algorithm number is", .bold = true});
    // Two characters are enough for the highest thumbnail number, 88.
    s.push_back({.kind = ControlKind::EditBox, .name = "AlgSelectEdit", .bounds = {234, 426, 23, 21}, .maxLength = 2,
                 .text = "0"});
    s.push_back({.kind = ControlKind::Button, .name = "AlgSelectCancelBitBtn", .bounds = {487, 423, 75, 25},
                 .caption = "Cancel", .isCancel = true});
    s.push_back({.kind = ControlKind::Button, .name = "AlgSelectOKBitBtn", .bounds = {568, 423, 75, 25},
                 .caption = "OK", .isDefault = true});
    return s;
}

}  // namespace qp::forms
