/*
 * Tests the ALSA MIDI backend and the factory that picks a backend from the QUILLONPAD_MIDI
 * environment variable. The two ALSA tests test for /dev/snd/seq and each skips on the wrong kind
 * of machine, so at most one of them runs. The second also skips when the sequencer exists but
 * cannot be opened. The factory test registers a "recording" backend under a name. It sets the
 * variable only inside scoped EnvironmentVariable guards, so the variable is unset again for later
 * tests.
 */
#include "platform/midi/alsa_backend.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/midi/backend_factory.h"
#include "platform/midi/recording_backend.h"

using namespace qp::midi;

namespace {
// Only tests whether the device node exists, not whether this process may open it; the second test
// handles that case through unavailableReason.
bool hasSequencer() { return std::filesystem::exists("/dev/snd/seq"); }

// Sets QUILLONPAD_MIDI for the life of the object, or unsets it when given nullptr, so each block
// of the factory test sees one value.
struct EnvironmentVariable {
    explicit EnvironmentVariable(const char* value)
    {
        if (value)
            setenv("QUILLONPAD_MIDI", value, 1);
        else
            unsetenv("QUILLONPAD_MIDI");
    }
    // Always unsets on leaving the scope rather than restoring an earlier value, so a value set
    // before the test is lost afterwards.
    ~EnvironmentVariable() { unsetenv("QUILLONPAD_MIDI"); }
};
}  // namespace

TEST(AlsaBackend, WithoutASequencerListsNoDevicesAndSaysWhy)
{
    if (hasSequencer()) GTEST_SKIP() << "this machine has an ALSA sequencer";
    auto backend = createAlsaBackend();
    EXPECT_TRUE(backend->inputDevices().empty());
    EXPECT_TRUE(backend->outputDevices().empty());
    // The reason must name the missing device path; streaming it shows the actual text when the
    // check fails.
    EXPECT_NE(backend->unavailableReason().find("/dev/snd/seq"), std::string::npos) << backend->unavailableReason();

    // With no sequencer, opening must fail for any index, even 0, and carry no port.
    auto in = backend->openInput(0, {});
    EXPECT_FALSE(in.port);
    // An open failure reuses the unavailable reason word for word, for input and output alike.
    EXPECT_EQ(in.error, backend->unavailableReason());
    auto out = backend->openOutput(0);
    EXPECT_FALSE(out.port);
    EXPECT_EQ(out.error, backend->unavailableReason());
}

TEST(AlsaBackend, WithASequencerListsPortsByClientAndPortName)
{
    if (!hasSequencer()) GTEST_SKIP() << "this machine has no ALSA sequencer";
    auto backend = createAlsaBackend();
    // A sequencer that is there but may not be opened (no access to the audio group, a
    // container) is no sequencer for this test.
    if (!backend->unavailableReason().empty()) GTEST_SKIP() << backend->unavailableReason();
    for (const auto& d : backend->outputDevices()) {
        EXPECT_NE(d.name.find(':'), std::string::npos) << d.name;
        // rfind with start position 0 is a starts-with test: no listed output may begin with the
        // program's own port prefix.
        EXPECT_NE(d.name.rfind("Quillon Pad:", 0), 0u) << "our own ports are not offered";
    }
    // An index equal to the device count is one past the end, so opening it must report an error
    // rather than a port.
    EXPECT_FALSE(backend->openOutput(int(backend->outputDevices().size())).error.empty());
}

TEST(BackendFactory, TheEnvironmentChoosesTheBackendAndAlsaIsTheDefault)
{
    // The factory calls this lambda when QUILLONPAD_MIDI names "recording"; the one added input
    // lets the test tell it apart from ALSA.
    registerBackend("recording", []() -> std::unique_ptr<Backend> {
        auto backend = std::make_unique<RecordingBackend>();
        backend->addInput("Fake In");
        return backend;
    });
    {
        EnvironmentVariable env("recording");
        auto backend = createBackend();
        ASSERT_EQ(backend->inputDevices().size(), 1u);
        EXPECT_EQ(backend->inputDevices()[0].name, "Fake In");
    }
    // Unset and empty must both fall back to ALSA; the reasons are compared because both backends
    // probe the same machine and so agree.
    for (const char* unsetOrEmpty : {static_cast<const char*>(nullptr), ""}) {
        EnvironmentVariable env(unsetOrEmpty);
        EXPECT_EQ(createBackend()->unavailableReason(), createAlsaBackend()->unavailableReason());
    }
    {
        // A name nobody registered yields a backend with no devices whose reason quotes the name
        // and lists the known ones, including alsa.
        EnvironmentVariable env("fluxcapacitor");
        auto backend = createBackend();
        EXPECT_TRUE(backend->inputDevices().empty());
        EXPECT_TRUE(backend->outputDevices().empty());
        EXPECT_NE(backend->unavailableReason().find("\"fluxcapacitor\""), std::string::npos);
        EXPECT_NE(backend->unavailableReason().find("alsa"), std::string::npos) << "names the known ones";
        EXPECT_EQ(backend->openOutput(0).error, backend->unavailableReason());
    }
}
