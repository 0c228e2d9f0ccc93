/*
 * Connects the EG-shape strip's combo box, name edit and four buttons to handlers. The handlers
 * pass the work to the list rules of eg_shape_list, then copy the resulting item texts back into
 * the combo box. The constructor installs every callback and the destructor clears each one. A
 * chosen shape reaches the operator only through the amplitude-EG edit boxes, and Write reads the
 * values back from their scroll bars, so both directions go through what the page shows. Open and
 * Save move the whole list between the display tables and a shape file.
 */
#include "voice/eg_presets.h"

#include <span>
#include <string>

#include "core/file_dialogs.h"
#include "platform/os/atomic_file.h"
#include "platform/os/sleep.h"
#include "protocol/eg_shape_file.h"

namespace qp::voice {

namespace {

// The amplitude-EG pairs in the order a shape is written into their boxes (EGBox).
constexpr std::array<const char*, kEGBoxCount> kBoxStems = {
    "Vc_OpEGHold",  "Vc_OpEGTime1", "Vc_OpEGLv1",   "Vc_OpEGTime2", "Vc_OpEGLv2",
    "Vc_OpEGTime3", "Vc_OpEGLv3",   "Vc_OpEGTime4", "Vc_OpEGLv4",   "Vc_OpEGTimeScaling"};
// Paused before every box after the first: nine pauses for ten boxes, so applying one shape holds
// the user-interface thread for 450 ms.
constexpr int kApplyPauseMs = 50;
constexpr const char* kWriteButton = "Vc_OpEGShapeWrite";
constexpr const char* kDeleteButton = "Vc_OpEGShapeDel";
constexpr const char* kOpenButton = "Vc_OpEGShapeOpen";
constexpr const char* kSaveButton = "Vc_OpEGShapeSave";

// Both shape dialogs share this request and differ only in title: one filter for .eg files,
// starting in the data folder, with eg as the default extension.
ui::FileDialogRequest shapeFileDialog(const char* title)
{
    ui::FileDialogRequest request;
    request.title = title;
    request.filters = {{"RO1V EG Shape File(*.eg)", "*.eg"}};
    request.initialFolder = "data";
    request.defaultExtension = "eg";
    return request;
}

}  // namespace

ui::FileDialogRequest EGOpenDialog()
{
    return shapeFileDialog("Quillon Pad OpenDialog");
}

ui::FileDialogRequest EGSaveDialog()
{
    return shapeFileDialog("Quillon Pad EG Shape File SaveDialog");
}

EGShapePresets::EGShapePresets(core::TMainForm& form) : form_(form)
{
    auto& w = form_.Form();
    list().onChange = [this] { Vc_OpPresetEGChange(); };
    nameEdit().onKeyDown = [this](int& key, ui::ShiftState) { Vc_OpPresetEGEditKeyDown(key); };
    w.get<ui::Button>(kWriteButton).onClick = [this] { Vc_OpEGShapeWriteClick(); };
    w.get<ui::Button>(kDeleteButton).onClick = [this] { Vc_OpEGShapeDelClick(); };
    w.get<ui::Button>(kOpenButton).onClick = [this] { Vc_OpEGShapeOpenClick(); };
    w.get<ui::Button>(kSaveButton).onClick = [this] { Vc_OpEGShapeSaveClick(); };
}

EGShapePresets::~EGShapePresets()
{
    // The main window outlives the page.
    auto& w = form_.Form();
    // Every callback set in the constructor captures this, so each is cleared here before the
    // object goes.
    list().onChange = nullptr;
    nameEdit().onKeyDown = nullptr;
    for (const char* button : {kWriteButton, kDeleteButton, kOpenButton, kSaveButton})
        w.get<ui::Button>(button).onClick = nullptr;
}

ui::ComboBox& EGShapePresets::list() const
{
    return form_.Form().get<ui::ComboBox>("Vc_OpPresetEG");
}

ui::EditBox& EGShapePresets::nameEdit() const
{
    return form_.Form().get<ui::EditBox>("Vc_OpPresetEGEdit");
}

EGBoxValues EGShapePresets::shownValues() const
{
    EGBoxValues values{};
    for (int b = 0; b < kEGBoxCount; ++b) {
        // Example: a time bar at position 20 gives 79, while the time-scaling bar at position 3
        // gives 3.
        const int p = form_.Form().get<ui::ScrollBar>(std::string(kBoxStems[b]) + "Bar").position();
        // Hold, times and levels show 99 - position; time scaling shows its position.
        values[b] = b == BoxTimeScaling ? p : 99 - p;
    }
    return values;
}

void EGShapePresets::Vc_OpPresetEGChange()
{
    // Skipped while the page fills its controls by code, so a refresh never applies a shape.
    if (form_.UpdatingControls) return;
    auto& edit = nameEdit();
    // The edit takes the list's text even when no item is selected, because this runs before the
    // range check below.
    edit.setText(list().text());
    const int shape = list().itemIndex();
    // No selection (-1) or an index past the items leaves the boxes untouched and the focus where
    // it was.
    if (shape < 0 || shape >= list().itemCount()) return;

    // Typed into the boxes as the user would: each box whose number changes moves its bar,
    // whose handler stores, draws and sends. The pauses keep the synthesizer's pace and, as
    // they hold the user-interface thread, keep every value on the operator shown now.
    const EGBoxValues values = boxValuesOf(form_.Tables.egShapePreset(shape));
    for (int b = 0; b < kEGBoxCount; ++b) {
        if (b > 0) os::sleepMs(kApplyPauseMs);
        form_.Form().get<ui::EditBox>(std::string(kBoxStems[b]) + "Edit").setText(std::to_string(values[b]));
    }
    // Focus returns to the name edit with its text selected, ready for Up and Down or a new name.
    edit.setFocus();
    edit.selectAll();
}

void EGShapePresets::Vc_OpPresetEGEditKeyDown(int key)
{
    if (key != ui::Key::Up && key != ui::Key::Down) return;
    const auto target = stepTarget(list().itemIndex(), list().itemCount(), key == ui::Key::Up);
    if (!target) return;
    // Choosing by code fires nothing: the apply is called here.
    list().setItemIndex(*target);
    Vc_OpPresetEGChange();
}

void EGShapePresets::Vc_OpEGShapeWriteClick()
{
    // A copy: writeShape appends to it, and the combo box receives it only when the write is not
    // refused.
    auto items = list().items();
    // The selection before the write, set again after the items are replaced below.
    const int selected = list().itemIndex();
    const EGWrite written = writeShape(form_.Tables, items, nameEdit().text(), shownValues());
    switch (written.refusal) {
        case EGWriteRefusal::EmptyName:
            ui::messageBox(core::kProduct, kEmptyShapeName, ui::MessageIcon::None);
            return;
        case EGWriteRefusal::ListFull:
            ui::messageBox(core::kProduct, kShapeListFull, ui::MessageIcon::None);
            return;
        case EGWriteRefusal::None:
            break;
    }
    list().setItems(items);
    list().setItemIndex(selected);
    // The edit shows the stored form, which may be cut to ten characters or carry an appended '*'.
    nameEdit().setText(written.name);
}

void EGShapePresets::Vc_OpEGShapeDelClick()
{
    // Cleared even when no item is selected and nothing is deleted.
    nameEdit().setText("");
    auto items = list().items();
    // deleteShape shifts the records itself; the combo box is replaced only after a real deletion.
    if (deleteShape(form_.Tables, items, list().itemIndex())) list().setItems(items);
}

void EGShapePresets::Vc_OpEGShapeOpenClick()
{
    const auto chosen = ui::dialogs().openFile(EGOpenDialog());
    if (!chosen.accepted) return;
    std::vector<tables::TEGShapePreset> shapes;
    // A refused or unreadable file returns before the list or the tables change.
    switch (core::readEGShapeFile(chosen.path, shapes)) {
        case core::EGShapeRead::NotOurFile:
            core::showFileRefusal(core::kNotOurFile);
            return;
        case core::EGShapeRead::ReadError:
            core::showFileError(core::kReadFailed);
            return;
        case core::EGShapeRead::Ok:
            break;
    }
    // Records past the file's shapes keep their old contents but no longer have an item.
    list().setItems(loadShapes(form_.Tables, shapes));
    nameEdit().setText("");
}

void EGShapePresets::Vc_OpEGShapeSaveClick()
{
    const auto chosen = ui::dialogs().saveFile(EGSaveDialog());
    if (!chosen.accepted) return;
    // The item count tells the image how many records of the tables belong to the list.
    const auto image = core::egShapeFileImage(form_.Tables, list().itemCount());
    // Written beside and renamed over the old file, so a failed save leaves that whole.
    if (!os::writeFileAtomically(chosen.path, std::as_bytes(std::span(image)))) core::showFileError(core::kWriteFailed);
    // Cleared whether or not the write succeeded.
    nameEdit().setText("");
}

void EGShapePresets::OperatorShown()
{
    // Only the selection is dropped; tables and items stay, so choosing the same shape again
    // applies it to the newly shown operator.
    list().setItemIndex(-1);
}

}  // namespace qp::voice
