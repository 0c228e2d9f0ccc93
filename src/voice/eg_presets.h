#pragma once
// The EG-shape strip of the operator's amplitude EG group: a list of named envelope shapes
// (Vc_OpPresetEG, with the name edit Vc_OpPresetEGEdit laid over its text) and the buttons
// Write, Del, Open and Save. Choosing a shape types its ten values into the amplitude-EG
// boxes, whose own handlers store, draw and send each value that changes; nothing here sends
// or marks the data modified. The list's records live in TMainForm::Tables, record i behind
// item i; the item count is the number of shapes.
#include "core/main_form.h"
#include "platform/ui/dialogs.h"
#include "voice/eg_shape_list.h"

namespace qp::voice {

// The file dialogs of the shape file.
ui::FileDialogRequest EGOpenDialog();
ui::FileDialogRequest EGSaveDialog();

class EGShapePresets {
public:
    // Binds the strip's controls, which the page's layout holds.
    explicit EGShapePresets(core::TMainForm& form);
    ~EGShapePresets();
    EGShapePresets(const EGShapePresets&) = delete;
    EGShapePresets& operator=(const EGShapePresets&) = delete;

    // Applies the chosen shape to the shown operator, 50 ms between two values.
    void Vc_OpPresetEGChange();
    // Up and Down step through the list and apply.
    void Vc_OpPresetEGEditKeyDown(int key);
    void Vc_OpEGShapeWriteClick();
    void Vc_OpEGShapeDelClick();
    void Vc_OpEGShapeOpenClick();
    void Vc_OpEGShapeSaveClick();

    // An operator was shown: no shape is selected any more; the name edit keeps its text.
    void OperatorShown();

private:
    // The numbers the amplitude-EG boxes show, in the order a shape is written into them.
    EGBoxValues shownValues() const;
    ui::ComboBox& list() const;
    ui::EditBox& nameEdit() const;

    core::TMainForm& form_;
};

}  // namespace qp::voice
