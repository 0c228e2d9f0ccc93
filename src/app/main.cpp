#include <QApplication>
#include <QMainWindow>

#include "platform/os/instance_lock.h"

int main(int argc, char** argv)
{
    qp::os::InstanceLock lock("QuillonPad");
    if (!lock.held()) return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationName("Quillon Pad");
    QMainWindow window;
    window.setWindowTitle("Quillon Pad");
    window.setFixedSize(941, 637);
    window.show();
    int rc = app.exec();
    lock.release();
    return rc == 0 ? 0 : rc;
}
