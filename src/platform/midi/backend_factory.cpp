/*
 * Keeps a registry from names to backend factories, seeded with "alsa", and creates the backend
 * chosen by QUILLONPAD_MIDI, or "alsa" when it is unset or empty. An unknown name or an empty
 * factory gives a NoBackend, which lists no devices and fails every open with a message naming the
 * known backends.
 */
#include "platform/midi/backend_factory.h"

#include <cstdlib>
#include <map>

#include "platform/midi/alsa_backend.h"

namespace qp::midi {
namespace {

std::map<std::string, BackendFactory, std::less<>>& factories()
{
    // A function-local static exists before the first registerBackend call, whatever the order of
    // static initialisation. std::less<> lets find take a string_view.
    static std::map<std::string, BackendFactory, std::less<>> known{{"alsa", createAlsaBackend}};
    return known;
}

class NoBackend : public Backend {
public:
    explicit NoBackend(std::string reason) : reason_(std::move(reason)) {}
    std::string unavailableReason() const override { return reason_; }
    std::vector<InputDevice> inputDevices() override { return {}; }
    std::vector<OutputDevice> outputDevices() override { return {}; }
    Opened<MidiInput> openInput(int, InputHandlers) override { return {nullptr, reason_}; }
    Opened<MidiOutput> openOutput(int) override { return {nullptr, reason_}; }

private:
    std::string reason_;
};

}  // namespace

// Registering a name that already exists replaces its factory.
void registerBackend(std::string name, BackendFactory factory) { factories()[std::move(name)] = std::move(factory); }

std::unique_ptr<Backend> createBackend()
{
    const char* name = std::getenv("QUILLONPAD_MIDI");
    return createBackend(name && *name ? name : "alsa");
}

std::unique_ptr<Backend> createBackend(std::string_view name)
{
    auto it = factories().find(name);
    if (it == factories().end() || !it->second) {
        std::string known;
        // The known names come in the map's sorted order, joined by ", ".
        for (const auto& [k, f] : factories()) known += (known.empty() ? "" : ", ") + k;
        return std::make_unique<NoBackend>("There is no MIDI backend \"" + std::string(name) +
                                           "\" (QUILLONPAD_MIDI); known are: " + known + ".");
    }
    return it->second();
}

}  // namespace qp::midi
