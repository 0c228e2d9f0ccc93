#include "platform/os/instance_lock.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

int main(int argc, char** argv)
{
    // One editor at a time: a second start ends at once.
    qp::os::InstanceLock lock("QuillonPad");
    if (!lock.held()) return 1;

    qp::ui::Application app(argc, argv, "Quillon Pad");
    qp::ui::Window mainForm("MainForm", qp::ui::WindowKind::Main);
    mainForm.setCaption("Quillon Pad");
    mainForm.setClientSize(941, 637);
    mainForm.centreOnScreen();
    mainForm.show();
    app.run();
    lock.release();
    return 0;
}
