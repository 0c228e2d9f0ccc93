#pragma once
// The main window and the owner of every piece of the editor's state.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bulk_dump_window.h"
#include "protocol/document_file.h"
#include "protocol/edit_buffers.h"
#include "core/midi_keyboard.h"
#include "core/midi_settings.h"
#include "core/page_services.h"
#include "protocol/parameter_store.h"
#include "protocol/sysex.h"
#include "core/protocol.h"
#include "platform/midi/midi.h"
#include "platform/ui/picture.h"
#include "platform/ui/window.h"
#include "tables/display_tables.h"

namespace qp::core {

inline constexpr int kAlgorithmCount = 88;

// The caption of the editor's message boxes.
inline const std::string kProduct{kProductName};
inline constexpr const char* kNoMidiInputText =
    "MIDI input device is not found! Please install MIDI Interface device and restart Quillon Pad!";
inline constexpr const char* kNoMidiOutputText =
    "MIDI output device is not found! Please install MIDI Interface device and restart Quillon Pad!";

// What SendBulkDump sends: 0..3 the voice of part kind + 1, or one of these.
inline constexpr int kDumpPerformance = 4;
inline constexpr int kDumpPerformanceToMemory = 6;
inline constexpr int kDumpSystem = 7;
inline constexpr int kDumpVoiceToMemory = 50;  // + part 0..3
inline constexpr std::size_t kSysExReceiveSize = 32768;

// Raised when a MIDI device can't be opened; carries the driver's text.
class MidiOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMainForm : public KeyboardOutput {
public:
    // `programFolder` holds the pictures; `documentArg` is the command line's document, if any.
    TMainForm(midi::Backend& midi, std::filesystem::path programFolder,
              std::optional<std::string> documentArg = std::nullopt);
    ~TMainForm();
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    ui::Window& Form() { return *window_; }
    // The pages register here; null goes back to doing nothing.
    void setPerformancePage(PerformancePageServices* p) { performance_ = p ? p : &noPerformance_; }
    void setVoicePage(VoicePageServices* p) { voice_ = p ? p : &noVoice_; }
    PerformancePageServices& PerformancePage() { return *performance_; }
    VoicePageServices& VoicePage() { return *voice_; }

    // ---- state ----------------------------------------------------------------------------
    std::uint8_t UpdatingControls = 0;
    std::uint8_t UnvoicedFreqDisplayOnly = 0;
    tables::DisplayTables Tables;
    EditorState State;  // ParameterStore, EffectTailMirror, FseqSlotInfo and the mute flags
    Protocol Proto;     // DeviceNumber, Modified, CaptionText; SendSysEx and MarkModified
    std::string CurrentFileName;
    std::int32_t StoreNumber = 0;
    std::int32_t StoreKind = 0;
    std::int32_t StoreMemoryMode = 0;
    std::array<std::int32_t, kVoiceCount> RememberedOperatorTab{};
    std::int32_t RequestedBlock = 0;
    std::uint8_t MidiOpen = 0;
    std::uint8_t ThruConnected = 0;
    std::uint8_t BulkReceived = 0;
    std::uint8_t SaveCancelled = 0;
    std::uint8_t StartingUp = 1;
    std::int32_t FseqStoreTarget = 0;
    std::int32_t FseqSizeCode = 0;
    std::filesystem::path SettingsBasePath;
    std::array<ui::Picture, kAlgorithmCount> AlgorithmPictures;
    std::int32_t SelectedAlgorithm = 0;
    std::uint8_t VoicePageShown = 0;

    ParameterStore& Store() { return State.Store; }
    void SendSysEx(std::span<const std::uint8_t> buffer) { Proto.SendSysEx(buffer); }
    void MarkModified() { Proto.MarkModified(); }
    // Modified := 0 and the caption back to the product name.
    void MarkSaved() { Proto.ClearModified(); }

    // ---- window events ----------------------------------------------------------------------
    void FormShow();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void FileExit();
    void MIDI_configClick();
    void VirtualKeyClick();
    void PanicCancelClick();
    void HelpAbout();
    TV_MIDIKeyboard& V_MIDIKeyboard() { return *keyboard_; }

    // ---- documents ------------------------------------------------------------------------------
    // Reads a document into the store; on success it becomes the current file and the effect
    // tail mirror follows the new store. On failure nothing changes.
    DocumentRead LoadDocument(const std::string& path);
    // Writes the store to CurrentFileName (Save As when there is none). True when written.
    bool FileSaveItemClick();
    // Asks for a name and saves; sets SaveCancelled. True when written.
    bool FileSaveAs();
    // File > Open: a document (filter 1) or a raw SysEx file of Brannock Voicer (filter 2).
    void FileOpenItemClick();
    // File > Export MIDI File: the store's five dumps as a Standard MIDI File.
    void ExportSMFClick();
    // The performance name as shown, and without the blanks and control characters around it
    // (the name that save dialogs suggest).
    std::string PerformanceNameText();
    std::string TrimmedPerformanceName();

    // ---- formant-sequence memory --------------------------------------------------------------
    // The six texts of the internal formant-sequence list and its selection, which the
    // Performance page's list shows (PerformancePageServices::ShowFseqIntItems).
    std::array<std::string, kFseqSlotCount> FseqIntItems;
    std::int32_t FseqIntItemIndex = 0;
    // File > Convert Syx to MIDI File.
    void CnvSyx2SMFClick();
    // Writes a `.syx` file into the selected internal slot.
    void Pfm_Fseq_FseqIntWriteClick();
    // Sends a `.syx` file into the edit buffer and shows its values; stores nothing.
    void Pfm_Fseq_FseqTestBtnClick();
    // Resets the list and the slots, and shows the notice asking for the memory to be cleared.
    void FseqIntClear();
    void FSEQTimerTimer();

    // ---- edit commands, stores to the synthesizer's memory, note reserves ------------------
    EditBuffers Edit;  // clipboards and undo copies
    void InitPfmClick();
    void InitVcClick(int voice);  // Tools > Initialize > Voice1..Voice4
    void InitSysClick();
    // Tools > Initialize > ALL and File > New; asks to save unsaved data first.
    void InitAllClick();
    void CopyC1Click();
    void PasteClick();
    void OPCopyClick();
    void OPPasteClick();
    void UndoClick();
    // The Voice page was shown: its voice is refreshed and the operator copy and paste appear.
    void Vc_TabSheetShow();
    void StorePfmClick();
    void StoreVcClick(int part);  // Tools > Store > Voice1..Voice4
    // Runs the store dialog for a performance (0) or a voice (1); its result is in StoreNumber.
    void RunStoreNumberDialog(int kind);
    // After a part's filter was switched on: re-divides the four reserves and sends them.
    void RebalanceNoteReserves();
    // Recomputes every part's largest reserve, lowers reserves above it (sending nothing) and
    // sets the shown part's reserve bar to it.
    void UpdateNoteReserveLimits();

    // ---- MIDI transport ---------------------------------------------------------------------
    // The opens raise MidiOpenError with the driver's text.
    void OpenSynthMidiIn(int device);
    void OpenKeyboardMidiIn(int device);
    void OpenMidiOut(int device);
    void CloseMidiIn();
    void CloseMidiOut();
    void StartSysExReceive();
    void StopSysExReceive();
    // Queues a fresh receive buffer on the synthesizer's input, e.g. after a refused message.
    void RequeueSysExReceive();
    void SendNoteOn(int channel, int note, int velocity) override;
    void SendControlChange(int channel, int controller, int value) override;
    void ShowReceivedShortMessage(std::uint32_t packed);
    // The keyboard thru is cut while a timed transfer runs.
    void DisconnectThru();
    void ReconnectThru();
    // Opens the synthesizer's input and output and, when given, the keyboard with its thru;
    // on a failure every device opened in this attempt is closed again and the error raised.
    void OpenDevices(std::optional<int> synthIn, std::optional<int> out, std::optional<int> keyboard);

    midi::Backend& Midi() { return midi_; }
    midi::MidiOutput* Output() { return MidiOut.get(); }
    bool ReceiveBufferQueued() const { return SysExInHeader; }

    // Where a returned receive buffer goes; empty buffers included. The constructor points it
    // at ReceiveBulkDump.
    std::function<void(const midi::ReceiveBuffer&)> ParseBulkDump;
    // Takes the dump of RequestedBlock into the store and sets BulkReceived; any other message is
    // dropped and, while the request still waits, its buffer queued again.
    void ReceiveBulkDump(const midi::ReceiveBuffer& buffer);
    // Builds the dump named by kind and sends it: 0..3 the voice of part kind + 1, 4 the
    // performance, 6 the performance into internal memory `number`, 7 the system block, 50..53
    // the voice of part kind - 49 into internal voice memory `number` (0..127). Any other kind,
    // or a memory number out of range, sends nothing.
    void SendBulkDump(int kind, int number);

    // ---- transfers ----------------------------------------------------------------------------
    // Requests: each answer is collected a few ticks later. One transfer runs at a time: while
    // one runs, every other transfer command does nothing and a voice fetch waits for it.
    void Pfm_Data_Request_BtnClick();
    void Vc_GetDataBtnClick();  // the voice of the shown voice tab
    // A voice fetch asked for while another transfer runs waits and starts when that one ends.
    void DataRcvVcClick(int voice);
    void DataRcvSysClick();
    void DataRcvAllClick();
    void DataSendAllClick();
    // Send-all started by the program itself (start-up with a document, File > Open, Initialize All).
    void StartAllSendTimer();
    // Single sends: at once, without the progress window.
    void Pfm_Data_Send_BtnClick();
    void Vc_SendDataBtnClick();
    void DataSendVcClick(int voice);
    void DataSendSysClick();
    bool TransferRunning() const { return transferRunning_; }
    // For every timed transfer: starts the named timer at step 0 unless another transfer runs
    // (then false); ends it, enabling the windows again.
    bool beginTransfer(const char* timer);
    void endTransfer();
    // The main and keyboard windows off and on around a timed transfer.
    void windowsOff();
    void windowsOn();
    // The failure box of a request that got no answer.
    void failureBox();
    std::unique_ptr<TDataBulkDump> DataBulkDump;  // while receive-all or send-all runs
    // The formant-sequence memory check at the end of a system receive (the memory's own code
    // installs it).
    std::function<void()> Pfm_Fseq_FseqIntClearClick;

    // ---- mutes --------------------------------------------------------------------------------
    void SendPartMutes();
    void SendOperatorMutes(int voice);

    // The text shown behind the caption for a received short message; nothing for clock and
    // active sensing.
    static std::optional<std::string> receivedMessageText(std::uint32_t packed);

    std::filesystem::path SettingsFilePath() const;

private:
    void buildWindow();
    void loadAlgorithmPictures(const std::filesystem::path& programFolder);
    void setOutput(std::unique_ptr<midi::MidiOutput> out);
    midi::InputHandlers inputHandlers();
    bool loadCommandLineDocument();
    void buildTransferTimers();
    // Transfer steps.
    void Pfm_TimerTimer();
    void Vc_TimerTimer();
    void Sys_TimerTimer();
    void AllRcvTimerTimer();
    void AllSendTimerTimer();
    void request(const BulkDumpRequest& message);
    void openProgress(const std::string& text);
    void closeProgress(ui::Timer& t);
    void showSystemBlock();
    void singleRequestStep(ui::Timer& t, int lastStep, const BulkDumpRequest& message,
                           const std::function<void()>& show);
    bool collect(ui::Timer& timer);
    bool transferRunning_ = false;
    // Voices whose fetch was asked for while another transfer ran, in order; each starts when
    // the transfer before it ends.
    std::vector<int> pendingVoiceRequests_;
    void bindEditCommands();
    // FSEQTimer from step 0, a tick of 200 ms for each slot the sequence takes.
    void startFseqProgress(int sizeCode);

    midi::Backend& midi_;
    std::optional<std::string> documentArg_;
    std::unique_ptr<ui::Window> window_;
    PerformancePageServices noPerformance_;
    VoicePageServices noVoice_;
    PerformancePageServices* performance_ = &noPerformance_;
    VoicePageServices* voice_ = &noVoice_;
    bool shown_ = false;

    std::unique_ptr<midi::MidiInput> SynthMidiIn;
    std::unique_ptr<midi::MidiInput> KeyboardMidiIn;
    std::unique_ptr<midi::MidiOutput> MidiOut;
    bool SysExInHeader = false;  // a receive buffer is queued on the synthesizer's input
    // Last, so that it goes first: it sends through this window's output.
    std::unique_ptr<TV_MIDIKeyboard> keyboard_;
};

}  // namespace qp::core
