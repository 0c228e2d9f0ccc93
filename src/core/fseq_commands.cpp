// The formant-sequence memory: conversion of a `.syx` file into a MIDI file, the write into an
// internal slot, the test into the edit buffer and the Clear command.
#include <filesystem>

#include "core/file_dialogs.h"
#include "protocol/fseq_file.h"
#include "core/fseq_windows.h"
#include "core/main_form.h"
#include "protocol/smf_file.h"
#include "protocol/store_init.h"
#include "platform/ui/dialogs.h"

namespace qp::core {

namespace {

struct ChosenFseq {
    std::filesystem::path path;
    FseqFile file;
};

// Pfm_Fseq_SyxOpenDialog, then the file read whole with its header. Nothing when cancelled or
// refused (the refusal shown).
std::optional<ChosenFseq> chooseFseqFile()
{
    ui::FileDialogRequest request;
    request.title = "Select FSEQ File (syx)";
    request.filters = {{"FSEQ Sysex file (*.syx)", "*.syx"}};
    request.initialFolder = "syx";
    const auto chosen = ui::dialogs().openFile(request);
    if (!chosen.accepted) return std::nullopt;
    auto file = readFseqFile(chosen.path);
    if (!file) {
        showFileError(kReadFailed);
        return std::nullopt;
    }
    return ChosenFseq{chosen.path, std::move(*file)};
}

void information(const char* text) { ui::messageBox(kProduct, text, ui::MessageIcon::Information); }
}  // namespace

void TMainForm::CnvSyx2SMFClick()
{
    auto chosen = chooseFseqFile();
    if (!chosen) return;
    FseqSizeCode = chosen->file.header.sizeCode;
    std::int32_t target = 0;
    {
        // Only OK chooses a target; closed any other way the conversion stops here.
        TFSEQStoreForm form(window_.get(), target, FseqSizeCode);
        if (!form.execute()) return;
    }
    FseqStoreTarget = target;
    retargetFseq(chosen->file.bytes, FseqStoreTarget);

    // The `.syx` file's name with ".mid" for its extension.
    const auto save =
        ui::dialogs().saveFile(SaveSMFDialog(std::filesystem::path(chosen->path).replace_extension(".mid").string()));
    if (!save.accepted) return;
    writeMidiFile(save.path, buildConvertedSmf(chosen->file));
}

void TMainForm::Pfm_Fseq_FseqIntWriteClick()
{
    if (TransferRunning()) return;
    const int i = FseqIntItemIndex;
    if (!fseqSlotFree(FseqIntItems, i)) {
        information("Can't overwrite this internal FSEQ data!");
        return;
    }
    auto chosen = chooseFseqFile();
    if (!chosen) return;
    auto& [bytes, header] = chosen->file;
    switch (checkFseqWrite(FseqIntItems, i, header.sizeCode)) {
    case FseqWriteCheck::RunsPastLastSlot:
        information("Can't write this internal memory! Please confirm FSEQ data size.");
        return;
    case FseqWriteCheck::ContinuationTaken:
        information("Can't write this internal memory! Please confirm FSEQ data size or Internal FSEQ data can't "
                    "overwrite.");
        return;
    case FseqWriteCheck::Ok: break;
    }
    const auto slot = static_cast<std::size_t>(i);
    for (int k = i + 1; k <= i + header.sizeCode; ++k) FseqIntItems[static_cast<std::size_t>(k)] = fseqContinuationText(k + 1);
    FseqIntItems[slot] = fseqNamedSlotText(i + 1, header.name);
    const auto row = header.slotRow();
    std::copy(row.begin(), row.end(), State.FseqSlotInfo[slot]);

    retargetFseq(bytes, i + 1);
    SendSysEx(bytes);
    startFseqProgress(header.sizeCode);

    FseqIntItemIndex = i;
    PerformancePage().ShowFseqIntItems();
    PerformancePage().Pfm_Fseq_FseqIntChange();
}

void TMainForm::Pfm_Fseq_FseqTestBtnClick()
{
    if (TransferRunning()) return;
    auto chosen = chooseFseqFile();
    if (!chosen) return;
    auto& [bytes, header] = chosen->file;
    UpdatingControls = 1;
    PerformancePage().ShowFseqTestValues(header.slotRow());
    UpdatingControls = 0;
    retargetFseq(bytes, 0);
    SendSysEx(bytes);
    startFseqProgress(header.sizeCode);
}

void TMainForm::FseqIntClear()
{
    for (int s = 0; s < kFseqSlotCount; ++s) FseqIntItems[static_cast<std::size_t>(s)] = fseqFreeSlotText(s + 1);
    ResetFseqSlotInfo(State, Tables);
    FseqIntItemIndex = 0;
    PerformancePage().ShowFseqIntItems();
    // At the end of the start-up receive-all nothing is selected or marked modified.
    if (StartingUp != 1) PerformancePage().Pfm_Fseq_FseqIntChange();
    TFSEQ_InitInfoForm notice(window_.get());
    notice.execute();
}

}  // namespace qp::core
