/*
 * Builds the editor's main window and runs it from start to close. The constructor creates the
 * window, its menus and timers, and the keyboard. It loads the algorithm pictures in parallel and
 * fills the tables and the store. The first show checks for MIDI devices, reads the settings and
 * loads any command-line document. It then opens the configured devices, or the setup dialog when
 * one is missing, and starts the first transfer. Closing waits for a running transfer and offers
 * to save unsaved changes; Save and Save As share CurrentFileName.
 */
#include "core/main_form.h"
#include "core/page_selection.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "core/about_box.h"
#include "core/document_write.h"
#include "protocol/document_file.h"
#include "protocol/effect_tail_mirror.h"
#include "core/file_dialogs.h"
#include "protocol/fseq_file.h"
#include "core/midi_setup.h"
#include "protocol/store_init.h"
#include "forms/main_form_layout.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/layout.h"

namespace qp::core {

namespace {

// The last device of the list whose name is `name`: when several carry one name, the last wins.
template <class Devices>
std::optional<int> lastNamed(const Devices& devices, const std::string& name)
{
    // Stays empty when no device matches, so the caller treats the device as missing.
    std::optional<int> found;
    for (int i = 0; i < static_cast<int>(devices.size()); ++i)
        if (devices[static_cast<size_t>(i)].name == name) found = i;
    return found;
}
}  // namespace

TMainForm::TMainForm(midi::Backend& midi, std::filesystem::path programFolder,
                     std::optional<std::string> documentArg)
    : midi_(midi), documentArg_(std::move(documentArg))
{
    // This must come first, because the caption sink below writes into window_.
    buildWindow();
    Proto.setCaptionSink([this](const std::string& caption) { window_->setCaption(caption); });
    ParseBulkDump = [this](const midi::ReceiveBuffer& buffer) { ReceiveBulkDump(buffer); };
    // If a picture is missing or broken, this throws and the constructor fails.
    loadAlgorithmPictures(programFolder);
    tables::InitDisplayTables(Tables);
    // Takes Tables, so it runs after the tables are filled.
    InitAllData(State, Tables);
    // Slot texts are numbered from 1, so slot index 0 gets the text of slot 1.
    for (int s = 0; s < kFseqSlotCount; ++s) FseqIntItems[static_cast<size_t>(s)] = fseqFreeSlotText(s + 1);
    Pfm_Fseq_FseqIntClearClick = [this] { FseqIntClear(); };
}

TMainForm::~TMainForm() = default;

void TMainForm::buildWindow()
{
    window_ = std::make_unique<ui::Window>("MainForm", ui::WindowKind::Main);
    auto& w = *window_;
    ui::buildMenu(w, forms::mainMenuLayout());
    buildTransferTimers();
    ui::buildControls(w, forms::mainFormLayout());
    // This can only run after buildControls has created the page control.
    w.get<ui::PageControl>("RO1V_PageControl").setTabWidth(180);
    w.setClientSize(forms::kMainClientWidth, forms::kMainClientHeight);
    w.setCaption(Proto.CaptionText);
    w.centreOnScreen();

    // The guard makes FormShow run only on the first show, even if the window is shown again.
    w.onShow = [this] {
        if (shown_) return;
        shown_ = true;
        FormShow();
    };
    w.onCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    w.onClose = [this] { FormClose(); };

    auto& menu = w.mainMenu();
    menu.find("FileExitItem")->onClick = [this] { FileExit(); };
    menu.find("FileSaveItem")->onClick = [this] { FileSaveItemClick(); };
    menu.find("FileSaveAsItem")->onClick = [this] { FileSaveAs(); };
    menu.find("FileOpenItem")->onClick = [this] { FileOpenItemClick(); };
    menu.find("ExportSMF")->onClick = [this] { ExportSMFClick(); };
    menu.find("CnvSyx2SMF")->onClick = [this] { CnvSyx2SMFClick(); };
    auto& fseqTimer = w.addTimer("FSEQTimer");
    // startFseqProgress sets a new interval before each run, so 500 ms only applies until then.
    fseqTimer.setInterval(500);
    fseqTimer.onTimer = [this] { FSEQTimerTimer(); };
    menu.find("MIDI_config")->onClick = [this] { MIDI_configClick(); };
    menu.find("VirtualKey")->onClick = [this] { VirtualKeyClick(); };
    menu.find("PanicCancel")->onClick = [this] { PanicCancelClick(); };
    menu.find("HelpAboutItem")->onClick = [this] { HelpAbout(); };
    bindEditCommands();
    // The on-screen keyboard is made with the main window and stays hidden until asked for.
    keyboard_ = std::make_unique<TV_MIDIKeyboard>(*this, window_.get());
}

void TMainForm::VirtualKeyClick() { keyboard_->showKeyboard(); }
void TMainForm::PanicCancelClick() { keyboard_->ResetButtonClick(); }

void TMainForm::HelpAbout()
{
    TAbout about(window_.get());
    about.execute();
}

void TMainForm::loadAlgorithmPictures(const std::filesystem::path& programFolder)
{
    // Every file is decoded once to check it, spread over the processor's cores, and kept
    // compressed: a picture is decoded again only when it is shown.
    const auto pathOf = [&](int i) { return programFolder / "alg" / ("alg_" + std::to_string(i + 1) + ".jpg"); };
    std::array<ui::PictureLoad, kAlgorithmCount> loads;
    // hardware_concurrency may return 0; the clamp turns that into one worker and caps the count
    // at eight.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    {
        std::vector<std::jthread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&, w] {
                // Thread w takes pictures w, w + workers, and so on. With 8 workers, thread 0
                // loads 0, 8, …, 80. No two threads write the same element.
                for (int i = w; i < kAlgorithmCount; i += workers) loads[static_cast<size_t>(i)] = ui::checkPicture(pathOf(i));
            });
    }
    // The first broken picture in number order is the one named, whatever thread met it first.
    for (int i = 0; i < kAlgorithmCount; ++i) {
        auto& load = loads[static_cast<size_t>(i)];
        // Pictures before the broken one have already been moved into AlgorithmPictures when this
        // throws.
        if (!load.ok()) throw std::runtime_error("Cannot open file \"" + pathOf(i).string() + "\". " + load.error);
        AlgorithmPictures[static_cast<size_t>(i)] = std::move(load.picture);
    }
}

std::filesystem::path TMainForm::SettingsFilePath() const { return os::settingsFilePath(SettingsBasePath); }

void TMainForm::FormShow()
{
    // 1. The pages show the store's values.
    PerformancePage().RefreshPerformancePages();
    VoicePage().RefreshVoicePage(shownVoice(*window_));
    // Each voice's operator tab starts again at the first tab.
    RememberedOperatorTab.fill(0);

    // 2. Without MIDI devices there is nothing to edit.
    const auto inputs = midi_.inputDevices();
    const auto outputs = midi_.outputDevices();
    if (inputs.empty() || outputs.empty()) {
        ui::messageBox(kProduct, inputs.empty() ? kNoMidiInputText : kNoMidiOutputText, ui::MessageIcon::Information);
        // Nothing else runs: no settings are read and no device is opened.
        window_->close();
        return;
    }

    // 3, 4. The settings.
    SettingsBasePath = os::settingsBasePath(os::programFileName());
    // This has to follow the line above, because SettingsFilePath is derived from
    // SettingsBasePath.
    const MidiSettings settings = readMidiSettings(SettingsFilePath());

    // 6. A document named on the command line.
    if (documentArg_ && !loadCommandLineDocument()) {
        window_->close();
        return;
    }

    // 5, 7. The configured devices, or the setup dialog when one is missing.
    const auto synthIn = lastNamed(inputs, settings.midiIn);
    const auto out = lastNamed(outputs, settings.midiOut);
    // An empty keyboard name means no keyboard is wanted. A name that matches no input counts as a
    // missing device and brings up the setup dialog.
    const auto keyboard = settings.midiKeyboard.empty() ? std::nullopt : lastNamed(inputs, settings.midiKeyboard);
    if (!synthIn || !out || (!settings.midiKeyboard.empty() && !keyboard)) {
        MIDI_configClick();
        // If setup did not leave the devices open, no first transfer is started. On that path,
        // DeviceNumber comes from the dialog instead of the settings.
        if (MidiOpen != 1) return;
    } else {
        try {
            OpenDevices(synthIn, out, keyboard);
        } catch (const MidiOpenError& e) {
            // The error is shown and no transfer starts.
            ui::showError(e.what());
            return;
        }
        Proto.DeviceNumber = settings.deviceId;
    }

    // 8. The first transfer.
    if (!documentArg_) {
        // With no document, the store is filled from the synthesizer. With a document, the
        // document is sent out, and the store, which now matches the file, is marked saved.
        DataRcvAllClick();
    } else {
        StartAllSendTimer();
        MarkSaved();
    }
}

DocumentRead TMainForm::LoadDocument(const std::string& path)
{
    const DocumentRead read = readDocument(path, Store());
    if (read == DocumentRead::Ok) {
        CurrentFileName = path;
        // The mirror describes the new store, or an effect-type change would bring back old rows.
        LoadEffectTailMirror(State, Tables);
    }
    return read;
}

bool TMainForm::loadCommandLineDocument()
{
    switch (LoadDocument(*documentArg_)) {
    case DocumentRead::Ok:
        PerformancePage().RefreshPerformancePages();
        // Every voice is refreshed here, not only the shown one as on a normal show.
        for (int v = 0; v < kVoiceCount; ++v) VoicePage().RefreshVoicePage(v);
        return true;
    case DocumentRead::NotADocument:
        showFileRefusal(kNotOurFile);
        return false;
    case DocumentRead::ReadError:
        showFileError(kReadFailed);
        return false;
    }
    // Reached only for a value outside the three cases above.
    return false;
}

void TMainForm::FormCloseQuery(bool& canClose)
{
    // A transfer owns the devices and the store until it ends; the window waits for it.
    canClose = !transferRunning_;
    // The question is asked only when nothing is transferring and Modified is 1. Answering No
    // closes without saving.
    if (!canClose || Proto.Modified != 1) return;
    switch (ui::messageBox(kProduct, "Do you want to save changes to file ?", ui::MessageIcon::Information,
                           ui::MessageButtons::YesNoCancel)) {
    case ui::MessageAnswer::Cancel: canClose = false; break;
    // Closing without the save the user asked for would lose the changes: stay open unless
    // the document was written.
    case ui::MessageAnswer::Yes: canClose = FileSaveAs(); break;
    default: break;
    }
}

void TMainForm::FormClose()
{
    // Both the synthesizer input and the keyboard input go through CloseMidiIn.
    CloseMidiIn();
    CloseMidiOut();
    MidiOpen = 0;
    AlgorithmPictures = {};
}

void TMainForm::FileExit() { window_->close(); }

void TMainForm::MIDI_configClick()
{
    // Starts at 0, and DeviceNumber receives whatever the dialog leaves here. The inner scope
    // destroys the dialog before the value is read.
    std::int32_t result = 0;
    {
        TMIDISetup setup(*this, result);
        if (!setup.closedAtCreation()) setup.Form().showModal();
    }
    Proto.DeviceNumber = result;
}

bool TMainForm::FileSaveItemClick()
{
    // Save As sets a non-empty CurrentFileName before it calls back here, so this second call
    // writes directly.
    if (CurrentFileName.empty()) return FileSaveAs();
    if (!writeDocument(CurrentFileName, Store())) {
        showFileError(kWriteFailed);
        return false;
    }
    MarkSaved();
    return true;
}

bool TMainForm::FileSaveAs()
{
    // Cleared first so that an earlier cancel doesn't linger; it is set again only if this dialog
    // is declined.
    SaveCancelled = 0;
    ui::FileDialogRequest request;
    request.title = "Quillon Pad SaveDialog";
    request.filters = {{"Quillon Pad SaveFile(*.qpd)", "*.qpd"}};
    request.initialFolder = "data";
    request.defaultExtension = "qpd";
    // The suggested name is the trimmed performance name with the document extension.
    request.fileName = TrimmedPerformanceName() + ".qpd";
    request.overwritePrompt = true;
    const auto chosen = ui::dialogs().saveFile(request);
    if (!chosen.accepted) {
        SaveCancelled = 1;
        return false;
    }
    // The file name is set before the write, so it stays on the chosen path even if the write then
    // fails.
    CurrentFileName = chosen.path;
    return FileSaveItemClick();
}

}  // namespace qp::core
