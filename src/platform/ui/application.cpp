#include "platform/ui/application.h"

#include <QApplication>
#include <QStyleFactory>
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

std::string& programTitle()
{
    static std::string title;
    return title;
}

std::unique_ptr<GuardedApplication>& instance()
{
    static std::unique_ptr<GuardedApplication> app;
    return app;
}
}  // namespace

Application::Application(int& argc, char** argv, const std::string& title)
{
    instance() = std::make_unique<GuardedApplication>(argc, argv);
    useEditorStyle();
    QApplication::setApplicationName("quillonpad");
    // No display name: the window system would add it to every caption, and the captions are
    // the editor's own texts. The title is kept for the error box instead.
    programTitle() = title;
    QApplication::setQuitOnLastWindowClosed(true);
}

void useEditorStyle() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

Application::~Application() { instance().reset(); }

std::string Application::title()
{
    return programTitle().empty() ? std::string("Quillon Pad") : programTitle();
}

int Application::run() { return QApplication::exec(); }

void Application::processEvents() { QCoreApplication::processEvents(); }

}  // namespace qp::ui
