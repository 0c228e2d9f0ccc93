/*
 * Builds the About dialog from its layout at its fixed client size and paints the program picture
 * once, at construction; execute then centres it on its owner, when one was given, and shows it
 * modally.
 */
#include "core/about_box.h"

#include "forms/about_layout.h"
#include "platform/ui/appearance.h"

namespace qp::core {

TAbout::TAbout(const ui::Window* owner) : ui::Window("About", ui::WindowKind::Dialog), owner_(owner)
{
    setCaption("Version Information");
    setClientSize(forms::kAboutClientWidth, forms::kAboutClientHeight);
    forms::buildAbout(*this);
    drawProgramPicture();
}

void TAbout::execute()
{
    if (owner_) ui::centreOver(*this, *owner_);
    showModal();
}

void TAbout::drawProgramPicture()
{
    // The program's picture: its initials over a few piano keys.
    constexpr int s = forms::kProgramPictureSize;
    auto c = get<ui::Image>("VerInfoImage").canvas();
    c->clear(ui::Colors::Navy);
    c->setFont(18, true);
    c->setFontColor(ui::Colors::White);
    c->textOut((s - c->textWidth("QP")) / 2, 3, "QP");
    // Five keys of 8 pixels are centred across the picture's width, starting 26 pixels down and
    // stopping 4 short of the bottom.
    constexpr int keyWidth = 8, top = 26, bottom = s - 4, left = (s - 5 * keyWidth) / 2;
    c->setPen(ui::Colors::Black);
    c->setBrush(ui::Colors::White);
    // Each key is one pixel wider than its step, so neighbouring outlines overlap into a single
    // line.
    for (int w = 0; w < 5; ++w) c->rectangle({left + keyWidth * w, top, keyWidth + 1, bottom - top});
    c->setBrush(ui::Colors::Black);
    // Black keys sit on the boundaries after white keys 1, 2 and 4, 5 pixels wide from 2 left of
    // the boundary, three fifths of the white keys' height.
    for (int k : {1, 2, 4}) c->fillRect({left + keyWidth * k - 2, top, 5, (bottom - top) * 3 / 5});
}

}  // namespace qp::core
