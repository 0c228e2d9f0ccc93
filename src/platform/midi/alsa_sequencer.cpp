/*
 * Owns one duplex, non-blocking sequencer handle, a mutex over the handle and the listener map, an
 * eventfd and a reader thread. open() makes the handle, names the client, checks the coder,
 * creates the eventfd and starts the reader. Any failure returns null, and the partly built object
 * is destroyed. The reader polls the sequencer's descriptors plus the eventfd and, under the
 * mutex, drains the input events and calls the listener registered for each event's destination
 * port. The destructor signals the eventfd, joins the reader, then closes the descriptor and the
 * handle.
 */
#include "platform/midi/alsa_sequencer.h"

#include <alsa/asoundlib.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qp::midi::alsa {
namespace {

// alsa-lib prints its errors on stderr; the editor reports failures through its own texts.
void quiet(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kSynthesizerTypes = SND_SEQ_PORT_TYPE_SYNTH | SND_SEQ_PORT_TYPE_DIRECT_SAMPLE |
                                       SND_SEQ_PORT_TYPE_SAMPLE | SND_SEQ_PORT_TYPE_SYNTHESIZER;

snd_seq_addr_t seqAddress(Address a) { return {std::uint8_t(a.client), std::uint8_t(a.port)}; }

}  // namespace

std::shared_ptr<Sequencer> Sequencer::open(std::string& error)
{
    snd_lib_error_set_handler(quiet);
    // Built with new because the constructor is private, which make_shared cannot reach.
    std::shared_ptr<Sequencer> s(new Sequencer);
    int err = snd_seq_open(&s->seq_, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK);
    if (err < 0) {
        // Cleared so the destructor does not close a handle that was never opened.
        s->seq_ = nullptr;
        error = std::string("The ALSA sequencer cannot be opened: ") + snd_strerror(err);
        std::error_code ignored;
        if (!std::filesystem::exists("/dev/snd/seq", ignored)) error += " (there is no /dev/snd/seq)";
        error += ".";
        return nullptr;
    }
    snd_seq_set_client_name(s->seq_, "Quillon Pad");
    s->client_ = snd_seq_client_id(s->seq_);
    // On this and later failures the object is destroyed on return. The reader is not yet running,
    // so the destructor only closes what exists.
    if (!s->coder_.ok()) {
        error = "The ALSA MIDI event coder cannot be made.";
        return nullptr;
    }
    s->wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (s->wakeFd_ < 0) {
        error = "The MIDI reader cannot be made: " + std::system_category().message(errno) + ".";
        return nullptr;
    }
    try {
        // The thread gets a raw pointer; the destructor joins it before any member goes away.
        s->reader_ = std::thread(&Sequencer::readLoop, s.get());
    } catch (const std::system_error& e) {
        error = std::string("The MIDI reader cannot be started: ") + e.what() + ".";
        return nullptr;
    }
    return s;
}

Sequencer::~Sequencer()
{
    if (reader_.joinable()) {
        std::uint64_t one = 1;
        // Writing 1 makes the eventfd readable, which ends the reader's poll.
        [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
        reader_.join();
    }
    if (wakeFd_ >= 0) ::close(wakeFd_);
    if (seq_) snd_seq_close(seq_);
}

std::vector<PortEntry> Sequencer::sources() { return ports(SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ); }

std::vector<PortEntry> Sequencer::destinations()
{
    return ports(SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE);
}

// Walks every client and port except the system client and our own, keeping a port only if it has
// all the requested capabilities and is not marked NO_EXPORT.
std::vector<PortEntry> Sequencer::ports(unsigned capabilities)
{
    std::lock_guard lock(mutex_);
    std::vector<PortEntry> list;
    snd_seq_client_info_t* clientInfo;
    snd_seq_port_info_t* portInfo;
    snd_seq_client_info_alloca(&clientInfo);
    snd_seq_port_info_alloca(&portInfo);
    // -1 makes the first query return the first client; the port query below starts the same way.
    snd_seq_client_info_set_client(clientInfo, -1);
    while (snd_seq_query_next_client(seq_, clientInfo) >= 0) {
        int client = snd_seq_client_info_get_client(clientInfo);
        if (client == SND_SEQ_CLIENT_SYSTEM || client == client_) continue;
        snd_seq_port_info_set_client(portInfo, client);
        snd_seq_port_info_set_port(portInfo, -1);
        while (snd_seq_query_next_port(seq_, portInfo) >= 0) {
            unsigned caps = snd_seq_port_info_get_capability(portInfo);
            if ((caps & capabilities) != capabilities || (caps & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
            list.push_back({std::string(snd_seq_client_info_get_name(clientInfo)) + ":" +
                                snd_seq_port_info_get_name(portInfo),
                            {client, snd_seq_port_info_get_port(portInfo)},
                            (snd_seq_port_info_get_type(portInfo) & kSynthesizerTypes) != 0});
        }
    }
    return list;
}

int Sequencer::openPort(bool input, Address device, std::string& error)
{
    std::lock_guard lock(mutex_);
    // Our input port must be writable by others and our output port readable. The input is
    // connected from the device and the output to it.
    unsigned caps = input ? SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE
                          : SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;
    int port = snd_seq_create_simple_port(seq_, input ? "Input" : "Output", caps,
                                          SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0) {
        error = snd_strerror(port);
        return -1;
    }
    int err = input ? snd_seq_connect_from(seq_, port, device.client, device.port)
                    : snd_seq_connect_to(seq_, port, device.client, device.port);
    if (err < 0) {
        error = snd_strerror(err);
        // The new port is deleted when the connection fails, so nothing half-made is left.
        snd_seq_delete_simple_port(seq_, port);
        return -1;
    }
    return port;
}

// Deleting the port also removes its subscriptions.
void Sequencer::closePort(int port)
{
    std::lock_guard lock(mutex_);
    snd_seq_delete_simple_port(seq_, port);
}

Result Sequencer::subscription(Address sender, Address destination, bool connect)
{
    std::lock_guard lock(mutex_);
    snd_seq_port_subscribe_t* sub;
    snd_seq_port_subscribe_alloca(&sub);
    snd_seq_addr_t from = seqAddress(sender), to = seqAddress(destination);
    snd_seq_port_subscribe_set_sender(sub, &from);
    snd_seq_port_subscribe_set_dest(sub, &to);
    int err = connect ? snd_seq_subscribe_port(seq_, sub) : snd_seq_unsubscribe_port(seq_, sub);
    // Carries the driver's text on failure and an empty string on success.
    return {err < 0 ? snd_strerror(err) : ""};
}

int Sequencer::send(int port, Bytes bytes, bool sysEx)
{
    std::lock_guard lock(mutex_);
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    if (sysEx) {
        snd_seq_ev_set_sysex(&ev, bytes.size(), const_cast<std::uint8_t*>(bytes.data()));
    } else if (!coder_.encode(bytes, ev)) {
        // Bytes the coder cannot turn into an event are refused with -EINVAL.
        return -EINVAL;
    }
    snd_seq_ev_set_source(&ev, port);
    // The event goes to every subscriber of our port at once, bypassing any queue.
    snd_seq_ev_set_subs(&ev);
    snd_seq_ev_set_direct(&ev);
    int err = snd_seq_event_output_direct(seq_, &ev);
    return err < 0 ? err : 0;
}

void Sequencer::listen(int port, Listener listener)
{
    std::lock_guard lock(mutex_);
    // A second listen on the same port replaces the earlier listener.
    listeners_[port] = std::move(listener);
}

void Sequencer::unlisten(int port)
{
    // Taking the mutex waits out any dispatch, since the reader calls listeners with the mutex
    // held. For the same reason a listener must not call any Sequencer method that locks it.
    std::lock_guard lock(mutex_);
    listeners_.erase(port);
}

void Sequencer::readLoop()
{
    std::vector<pollfd> fds;
    {
        std::lock_guard lock(mutex_);
        // The descriptors are fetched once. The eventfd is appended last, so fds.back() is always
        // it.
        fds.resize(std::size_t(snd_seq_poll_descriptors_count(seq_, POLLIN)));
        snd_seq_poll_descriptors(seq_, fds.data(), unsigned(fds.size()), POLLIN);
    }
    fds.push_back({wakeFd_, POLLIN, 0});
    for (;;) {
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
        if (fds.back().revents) return;  // the sequencer is closing
        for (std::size_t i = 0; i + 1 < fds.size(); ++i)
            if (fds[i].revents & (POLLERR | POLLHUP | POLLNVAL)) return;  // broken: stop rather than spin
        std::lock_guard lock(mutex_);
        for (;;) {
            snd_seq_event_t* ev = nullptr;
            // The handle is non-blocking, so reading stops with a negative result such as -EAGAIN
            // once the input is drained, and the loop returns to poll.
            int result = snd_seq_event_input(seq_, &ev);
            if (result == -ENOSPC) continue;  // the kernel dropped events; read on
            if (result < 0) break;
            if (ev) dispatch(*ev);
        }
    }
}

void Sequencer::dispatch(const snd_seq_event& ev)
{
    // Events are matched by destination port. Events for a port without a listener, or that decode
    // to no bytes, are dropped.
    auto it = listeners_.find(ev.dest.port);
    if (it == listeners_.end()) return;
    if (Bytes bytes = coder_.decode(ev); !bytes.empty()) it->second(bytes, ev.type == SND_SEQ_EVENT_SYSEX);
}

}  // namespace qp::midi::alsa
