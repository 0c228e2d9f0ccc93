/*
 * Builds two small windows. The store dialog puts two centred prompts over a seven-column radio
 * group that chooses Current or one of six internal slots. The initialisation notice shows a blue
 * bold title over a picture. Fonts and colours are set after buildControls, once the labels can be
 * found by name.
 */
#include "forms/fseq_windows_layout.h"

#include "platform/ui/appearance.h"
#include "platform/ui/image.h"

namespace qp::forms {

using ui::ControlKind;

void buildFseqStore(ui::Window& w)
{
    // The radio group starts on item 1, Int 1, rather than on Current.
    ui::buildControls(w, {
        {.kind = ControlKind::Label, .name = "FSEQStoreText", .bounds = {0, 6, kFseqStoreClientWidth, 16},
         .caption = "Where do you want to store ?", .centred = true},
        {.kind = ControlKind::Label, .name = "FSEQStoreText2", .bounds = {0, 22, kFseqStoreClientWidth, 16},
         .caption = "Please select internal memory number !", .centred = true},
        {.kind = ControlKind::RadioGroup, .name = "FSEQStoreRadio", .bounds = {8, 40, 446, 38},
         .caption = "Internal Memory Number",
         .items = {"Current", "Int 1", "Int 2", "Int 3", "Int 4", "Int 5", "Int 6"}, .columns = 7, .itemIndex = 1},
        {.kind = ControlKind::Button, .name = "FSEQStoreBtn", .bounds = {194, 82, 75, 25}, .caption = "OK",
         .isDefault = true},
    });
    ui::setFont(w.get<ui::Label>("FSEQStoreText"), 12, true);
    ui::setFont(w.get<ui::Label>("FSEQStoreText2"), 12, true);
}

void buildFseqInitInfo(ui::Window& w)
{
    // The image is one pixel wider and taller than the picture constants.
    ui::buildControls(w, {
        {.kind = ControlKind::Label, .name = "Title", .bounds = {0, 4, kFseqInitInfoClientWidth, 18},
         .caption = "Prease initialize RO1V Internal FSEQ Memory !", .centred = true},
        {.kind = ControlKind::Image, .name = "FSEQInitImage",
         .bounds = {8, 22, kFseqInitPictureWidth + 1, kFseqInitPictureHeight + 1}},
    });
    auto& title = w.get<ui::Label>("Title");
    ui::setFont(title, 13, true);
    ui::setTextColor(title, ui::Colors::Blue);
}

}  // namespace qp::forms
