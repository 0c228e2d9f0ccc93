#include "platform/ui/application.h"

#include <QApplication>
#include <exception>
#include <memory>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt_text.h"

namespace qp::ui {

namespace {
// Shows what a handler threw instead of letting it end the program.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override
    {
        try {
            return QApplication::notify(receiver, e);
        } catch (const std::exception& ex) {
            showError(ex.what());
        } catch (...) {
            showError("");
        }
        return false;
    }
};

std::unique_ptr<GuardedApplication>& instance()
{
    static std::unique_ptr<GuardedApplication> app;
    return app;
}
}  // namespace

Application::Application(int& argc, char** argv, const std::string& title)
{
    instance() = std::make_unique<GuardedApplication>(argc, argv);
    QApplication::setApplicationName("quillonpad");
    QApplication::setApplicationDisplayName(toQt(title));
    QApplication::setQuitOnLastWindowClosed(true);
}

Application::~Application() { instance().reset(); }

int Application::run() { return QApplication::exec(); }

void Application::processEvents() { QCoreApplication::processEvents(); }

}  // namespace qp::ui
