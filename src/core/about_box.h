#pragma once
#include "platform/ui/window.h"

namespace qp::core {

// Help > About: the program's picture, name, version and notice line.
class TAbout : public ui::Window {
public:
    // `owner` is the window the box is centred on; may be null.
    explicit TAbout(const ui::Window* owner = nullptr);

    // Shows the box modally, centred on its owner, until the user closes it.
    void execute();

private:
    void drawProgramPicture();
    const ui::Window* owner_;
};

}  // namespace qp::core
