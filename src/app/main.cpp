#include <exception>
#include <optional>
#include <string>

#include "core/main_form.h"
#include "performance/performance_page.h"
#include "platform/midi/backend_factory.h"
#include "platform/midi/simulator_backend.h"
#include "platform/os/atomic_file.h"
#include "platform/os/instance_lock.h"
#include "platform/os/settings_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "voice/voice_page.h"

int main(int argc, char** argv)
{
    // One editor at a time: a second start ends at once.
    qp::os::InstanceLock lock("QuillonPad");
    if (!lock.held()) return 1;

    qp::ui::Application app(argc, argv, "Quillon Pad");
    // No write may end the program, not even one past the file-size limit.
    qp::os::letWritesFailPastTheFileSizeLimit();
    std::optional<std::string> document;
    if (argc > 1) document = argv[1];

    qp::midi::registerBackend("simulator", qp::midi::createSimulatorBackend);
    auto midi = qp::midi::createBackend();
    std::unique_ptr<qp::core::TMainForm> mainForm;
    try {
        mainForm = std::make_unique<qp::core::TMainForm>(*midi, qp::os::programFolder(), document);
    } catch (const std::exception& e) {
        // A missing picture or the like: the window can't be built.
        qp::ui::showError(e.what());
        return 0;
    }
    auto performancePage = std::make_unique<qp::performance::PerformancePage>(*mainForm);
    auto voicePage = std::make_unique<qp::voice::VoicePage>(*mainForm);
    mainForm->Form().show();
    // The start-up may already have closed the window (no MIDI devices, a bad document).
    if (mainForm->Form().showing()) app.run();
    voicePage.reset();
    performancePage.reset();
    mainForm.reset();
    lock.release();
    return 0;
}
