/*
 * Builds the about box's controls: the program picture at the left, with the title, version and
 * notice labels beside it, and then enlarges the title.
 */
#include "forms/about_layout.h"

#include "platform/ui/appearance.h"

namespace qp::forms {

using ui::ControlKind;
using ui::ControlSpec;

void buildAbout(ui::Window& w)
{
    ui::buildControls(w, {
        {.kind = ControlKind::Image, .name = "VerInfoImage", .bounds = {12, 22, kProgramPictureSize, kProgramPictureSize}},
        {ControlKind::Label, "About_TitleText", "", {66, 20, 136, 28}, "Quillon Pad"},
        {ControlKind::Label, "About_VerText", "", {206, 29, 56, 16}, "Ver 1.62"},
        {ControlKind::Label, "About_NoticeText", "", {66, 54, 198, 16}, "Patch editor for the Rovere RO1V"},
    });
    // This runs after buildControls, because the label must exist before w.get can find it by
    // name.
    ui::setFont(w.get<ui::Label>("About_TitleText"), 20, true);
}

}  // namespace qp::forms
