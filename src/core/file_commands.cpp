// File > Open and File > Export MIDI File.
#include <algorithm>
#include <cstring>

#include "protocol/bulk_dump.h"
#include "protocol/document_file.h"
#include "protocol/effect_tail_mirror.h"
#include "protocol/file_bytes.h"
#include "core/file_dialogs.h"
#include "protocol/fseq_file.h"
#include "core/main_form.h"
#include "core/page_selection.h"
#include "protocol/smf_file.h"
#include "protocol/sysex.h"
#include "platform/os/atomic_file.h"
#include "platform/ui/dialogs.h"

namespace qp::core {

namespace {

// Shows the next page and then the one shown before, so that their show handlers run again
// over the new data.
void revisitPages(ui::Window& w)
{
    auto* pages = dynamic_cast<ui::PageControl*>(w.find("RO1V_PageControl"));
    if (!pages || pages->pageCount() == 0) return;
    const int shown = std::max(pages->activePageIndex(), 0);
    pages->setActivePageIndex((shown + 1) % pages->pageCount());
    pages->setActivePageIndex(shown);
}
}  // namespace

void showFileRefusal(const char* text) { ui::messageBox(kProduct, text, ui::MessageIcon::Warning); }

void showFileError(const char* text)
{
    ui::messageBox("File Error", text, ui::MessageIcon::None, ui::MessageButtons::OkCancel);
}

ui::FileDialogRequest SaveSMFDialog(const std::string& fileName)
{
    ui::FileDialogRequest request;
    request.title = "Quillon Pad MIDI File SaveDialog";
    request.filters = {{"MIDI File(SMF Format0)(*.mid)", "*.mid"}};
    request.initialFolder = "data";
    request.defaultExtension = "mid";
    request.fileName = fileName;
    return request;
}

void writeMidiFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (!os::writeFileAtomically(path, std::as_bytes(bytes))) showFileError(kMidiFileWriteFailed);
}

std::string TMainForm::PerformanceNameText()
{
    if (auto* edit = dynamic_cast<ui::EditBox*>(window_->find("Pfm_Name"))) return edit->text();
    const auto* name = reinterpret_cast<const char*>(Store().PfmCommon.Name);
    return std::string(name, strnlen(name, 12));
}

std::string TMainForm::TrimmedPerformanceName()
{
    // Characters of code 32 or below around the name are left out.
    std::string name = PerformanceNameText();
    const auto kept = [](unsigned char c) { return c > 32; };
    const auto b = std::find_if(name.begin(), name.end(), kept);
    const auto e = std::find_if(name.rbegin(), name.rend(), kept).base();
    return b < e ? std::string(b, e) : std::string();
}

void TMainForm::FileOpenItemClick()
{
    // The store is replaced and sent or received again, which can't start while a transfer
    // runs; one may have started while the dialog was open.
    if (TransferRunning()) return;
    ui::FileDialogRequest request;
    request.title = "Quillon Pad OpenDialog";
    request.filters = {{"Quillon Pad SaveFile(qpd)", "*.qpd"}, {"\"Brannock Voicer\" SaveFile(fs1)", "*.fs1"}};
    request.initialFolder = "data";
    request.defaultExtension = "qpd";
    const auto chosen = ui::dialogs().openFile(request);
    if (!chosen.accepted || TransferRunning()) return;

    // The filter chosen decides how the file is read, not its extension.
    if (chosen.filterIndex == 1) {
        // A file that can't be read fails the size or content test like any broken file.
        if (LoadDocument(chosen.path) != DocumentRead::Ok) {
            showFileRefusal(kNotOurFile);
            return;
        }
        PerformancePage().RefreshPerformancePages();
        VoicePage().RefreshVoicePage(shownVoice(*window_));
        StartAllSendTimer();
    } else {
        const auto file = readRegularFile(chosen.path, kSysExFileLimit);
        if (file.status == FileRead::TooLarge || file.status == FileRead::Failed ||
            file.status == FileRead::ReadFailed) {
            showFileError(kReadFailed);
            return;
        }
        // Whatever is sent reaches the synthesizer as it stands: only whole messages of this
        // maker go, never a fragment, a stray status byte or anything between messages.
        if (file.status != FileRead::Ok || !isMakerSysExSequence(file.bytes)) {
            showFileRefusal(kNotBrannockFile);
            return;
        }
        // However many messages it holds, the file goes out as it is; receive-all then reads
        // back what the synthesizer made of it.
        SendSysEx(file.bytes);
        ui::messageBox(kProduct, "File reading was successful !", ui::MessageIcon::Information);
        DataRcvAllClick();
    }
    revisitPages(*window_);
    MarkSaved();
}

void TMainForm::ExportSMFClick()
{
    const auto chosen = ui::dialogs().saveFile(SaveSMFDialog(TrimmedPerformanceName() + ".mid"));
    if (!chosen.accepted) return;

    // Built afresh by the builders that sending uses; a file carries device number 0.
    const auto performance = BuildPerformanceDump(Store(), Tables);
    std::array<VoiceDumpBuffer, kVoiceCount> voices;
    for (int v = 0; v < kVoiceCount; ++v) voices[static_cast<size_t>(v)] = BuildVoiceDump(Store(), v);
    const auto system = BuildSystemDump(Store());
    writeMidiFile(chosen.path, buildExportSmf(exportTrackName(PerformanceNameText()), performance,
                                              {voices[0], voices[1], voices[2], voices[3]}, system));
}

}  // namespace qp::core
