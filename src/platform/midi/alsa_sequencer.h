#pragma once
// One connection to the ALSA sequencer, shared by the backend and its ports: the port
// lists, our own ports and their subscriptions, sending events, and a reader thread that
// hands what arrives at our ports to whoever listens there.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/midi/alsa_event_coder.h"
#include "platform/midi/midi.h"
#include "platform/midi/midi_stream.h"

struct _snd_seq;

namespace qp::midi::alsa {

struct Address {
    int client = -1;
    int port = -1;
};

struct PortEntry {
    std::string name;  // "client name:port name"
    Address address;
    bool synthesizer = false;
};

class Sequencer {
public:
    // Opens the sequencer; null with `error` set to the reason when that is not possible.
    static std::shared_ptr<Sequencer> open(std::string& error);
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Ports of other clients that we may read from (sources) or write to (destinations).
    std::vector<PortEntry> sources();
    std::vector<PortEntry> destinations();

    // Our own port, connected from `source` (an input) or to `destination` (an output).
    // Returns the port number, or -1 with the driver's text in `error`.
    int openInputPort(Address source, std::string& error) { return openPort(true, source, error); }
    int openOutputPort(Address destination, std::string& error) { return openPort(false, destination, error); }
    void closePort(int port);

    // A subscription between two other clients' ports: the keyboard thru.
    Result subscribe(Address sender, Address destination) { return subscription(sender, destination, true); }
    Result unsubscribe(Address sender, Address destination) { return subscription(sender, destination, false); }

    // Sends raw bytes from our port at once: a SysEx chunk, or one short message. Returns
    // 0, or the negative driver code (-EAGAIN when the kernel's pool is full).
    int send(int port, Bytes bytes, bool sysEx);

    // What arrives at our `port`: SysEx pieces as they come, other events as MIDI bytes.
    // Runs on the reader thread; unlisten() returns only when no call is running.
    using Listener = std::function<void(Bytes bytes, bool sysEx)>;
    void listen(int port, Listener listener);
    void unlisten(int port);

private:
    Sequencer() = default;
    std::vector<PortEntry> ports(unsigned capabilities);
    int openPort(bool input, Address device, std::string& error);
    Result subscription(Address sender, Address destination, bool connect);
    void readLoop();
    void dispatch(const snd_seq_event& event);

    _snd_seq* seq_ = nullptr;
    int client_ = -1;
    std::mutex mutex_;  // the handle is used from the UI, reader and writer threads
    EventCoder coder_;
    std::map<int, Listener> listeners_;
    int wakeFd_ = -1;
    std::thread reader_;
};

}  // namespace qp::midi::alsa
