#pragma once
// The MIDI backend "simulator" (QUILLONPAD_MIDI=simulator): a simulated RO1V with an input and
// an output named "Simulated RO1V", and a simulated master keyboard input, "Simulated Keyboard".
// Library qp_midi_simulator.
//
// The synthesizer answers each dump request after a delay, on the event loop of the thread
// that opened its input, never by blocking. Tests set the delay to 0 (the answer then arrives
// with the next pass of the event loop, see deliverMidiEvents()) and tell it how to answer.
//
// Environment, read by createSimulatorBackend():
//   QUILLONPAD_SIM_IMAGE  a .syx file of bulk dumps to start from instead of the factory image
//   QUILLONPAD_SIM_LOG    a file that gets one line per message received ("in") and sent
//                         ("out"): the direction, a blank, the bytes in upper-case hex
//                         separated by blanks
//   QUILLONPAD_SIM_ANSWER how it answers dump requests, to try the editor against a faulty
//                         synthesizer: "silent" (never), "late" (kLateAnswerMs after the
//                         request, when the editor has stopped waiting), "broken-checksum",
//                         "wrong-block" (a well-formed dump of another block); "normal" or
//                         unset: as it should
#include <memory>
#include <string>
#include <string_view>

#include "platform/midi/midi.h"
#include "platform/midi/simulator_synth.h"

namespace qp::midi {

inline constexpr std::string_view kSimulatedSynthName = "Simulated RO1V";
inline constexpr std::string_view kSimulatedKeyboardName = "Simulated Keyboard";

// How the synthesizer answers a dump request.
enum class AnswerMode {
    Normal,
    Silent,          // no answer
    Late,            // held back until releaseLateAnswers()
    BrokenChecksum,  // the block asked for, with a wrong checksum
    WrongBlock,      // a well-formed dump of another block
};

// Later than any transfer waits for an answer (receive-all waits six seconds).
inline constexpr int kLateAnswerMs = 8000;

class SimulatorBackend : public Backend {
public:
    struct Options {
        int answerDelayMs = 30;
        std::string imageFile;  // empty: the factory image
        std::string logFile;    // empty: no log
        AnswerMode answerMode = AnswerMode::Normal;
    };

    explicit SimulatorBackend(Options options);
    SimulatorBackend();
    ~SimulatorBackend() override;

    // The options given by the environment.
    static Options environmentOptions();

    SimulatedRO1V& synth();
    const SimulatedRO1V& synth() const;

    void setAnswerMode(AnswerMode mode);
    void setAnswerDelay(int ms);
    // Sends the answers that AnswerMode::Late held back, in order.
    void releaseLateAnswers();

    // A short message played on the simulated master keyboard: it reaches the keyboard's input
    // (while started) and, through a connected thru, the synthesizer.
    void playKeyboard(std::uint8_t status, std::uint8_t data1 = 0, std::uint8_t data2 = 0);

    std::string unavailableReason() const override;
    std::vector<InputDevice> inputDevices() override;
    std::vector<OutputDevice> outputDevices() override;
    Opened<MidiInput> openInput(int index, InputHandlers handlers) override;
    Opened<MidiOutput> openOutput(int index) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

// The backend that QUILLONPAD_MIDI=simulator selects, set up from the environment.
std::unique_ptr<Backend> createSimulatorBackend();

}  // namespace qp::midi
