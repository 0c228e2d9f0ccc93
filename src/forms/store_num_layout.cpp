#include "forms/store_num_layout.h"

namespace qp::forms {

using ui::ControlKind;

std::vector<ui::ControlSpec> storeNumLayout()
{
    // The bar's maximum and the edit's length depend on what is stored; the dialog sets them.
    return {
        {.kind = ControlKind::Label, .name = "StoreText", .bounds = {0, 4, kStoreNumClientWidth, 16},
         .caption = "Select internal voice number", .centred = true},
        {.kind = ControlKind::ScrollBar, .name = "StoreNumBar", .bounds = {10, 26, 128, 17}, .min = 0, .max = 126,
         .position = 0, .largeStep = 10, .tabStop = false},
        {.kind = ControlKind::EditBox, .name = "StoreNumEdit", .bounds = {146, 23, 46, 22}, .text = "1"},
        {.kind = ControlKind::Button, .name = "StoreOkBtn", .bounds = {22, 48, 75, 23}, .caption = "OK"},
        {.kind = ControlKind::Button, .name = "StoreCancelBtn", .bounds = {106, 48, 75, 23}, .caption = "Cancel",
         .isCancel = true},
    };
}

}  // namespace qp::forms
