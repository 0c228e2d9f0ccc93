/*
 * Builds the two dialogs of the formant-sequence memory on top of ui::Window. TFSEQStoreForm is
 * bound to two of its caller's integers: it writes a default into the result when it is built,
 * reads the size code each time it is shown to trim the slot list, and copies the chosen index
 * back when its button is pressed. TFSEQ_InitInfoForm paints its four instruction panels once,
 * when it is built, so showing it only centres it and runs it modally.
 */
#include "core/fseq_windows.h"

#include <array>

#include "forms/fseq_windows_layout.h"
#include "platform/ui/appearance.h"
#include "platform/ui/image.h"

namespace qp::core {

TFSEQStoreForm::TFSEQStoreForm(const ui::Window* owner, std::int32_t& result, const std::int32_t& sizeCode)
    : ui::Window("FSEQStoreForm", ui::WindowKind::Dialog), owner_(owner), result_(result), sizeCode_(sizeCode)
{
    result_ = 1;
    setCaption("Quillon Pad");
    setClientSize(forms::kFseqStoreClientWidth, forms::kFseqStoreClientHeight);
    forms::buildFseqStore(*this);
    get<ui::Button>("FSEQStoreBtn").onClick = [this] { FSEQStoreBtnClick(); };
    onShow = [this] { FormShow(); };
}

bool TFSEQStoreForm::execute()
{
    if (owner_) ui::centreOver(*this, *owner_);
    return showModal() == ui::ModalResult::Ok;
}

void TFSEQStoreForm::FormShow()
{
    // A sequence of size code c takes its slot and the c after it.
    auto& radio = get<ui::RadioGroup>("FSEQStoreRadio");
    // Size codes outside 1..3 remove nothing. Code 2 on a list of seven items deletes the last two
    // and leaves five; the loop also stops at one item, so the list is never emptied.
    const int remove = sizeCode_ >= 1 && sizeCode_ <= 3 ? sizeCode_ : 0;
    for (int k = 0; k < remove && radio.itemCount() > 1; ++k) radio.deleteItem(radio.itemCount() - 1);
}

void TFSEQStoreForm::FSEQStoreBtnClick()
{
    // Only items at the end are ever deleted, so each remaining item keeps the index it had in the
    // full list.
    result_ = get<ui::RadioGroup>("FSEQStoreRadio").itemIndex();
    setModalResult(ui::ModalResult::Ok);
}

TFSEQ_InitInfoForm::TFSEQ_InitInfoForm(const ui::Window* owner)
    : ui::Window("FSEQ_InitInfoForm", ui::WindowKind::Dialog), owner_(owner)
{
    setCaption("Quillon Pad");
    setClientSize(forms::kFseqInitInfoClientWidth, forms::kFseqInitInfoClientHeight);
    forms::buildFseqInitInfo(*this);
    drawSteps();
}

void TFSEQ_InitInfoForm::execute()
{
    if (owner_) ui::centreOver(*this, *owner_);
    showModal();
}

void TFSEQ_InitInfoForm::drawSteps()
{
    // Four front-panel steps side by side, each a number, the synthesizer's display as it then
    // reads, and what to press.
    struct Step {
        const char* display1;
        const char* display2;
        const char* action1;
        const char* action2;
        const char* button;
    };
    constexpr std::array<Step, 4> steps = {{
        {"UTILITY", "", "Push the", "UTIL button", "UTIL"},
        {"UTIL", ">INITIAL", "Select INITIAL", "and push ENTER", "ENTER"},
        {"INITIAL", ">Fseq", "Select Fseq", "and push ENTER", "ENTER"},
        {"Fseq  >all", "Sure?", "Select all", "and push ENTER", "ENTER"},
    }};
    // The picture is split into four equal columns; integer division drops any remainder at the
    // right edge.
    constexpr int w = forms::kFseqInitPictureWidth / 4;
    auto c = get<ui::Image>("FSEQInitImage").canvas();
    c->clear(ui::Colors::White);
    for (int i = 0; i < 4; ++i) {
        const int x = i * w;
        const Step& s = steps[static_cast<std::size_t>(i)];
        // The step number in a circle.
        c->setPen(ui::Colors::Navy);
        c->setBrush(ui::Colors::Navy);
        // The circle starts at x + 4 and is 18 wide, so its centre is x + 13, which is where the
        // number below is centred.
        c->ellipse({x + 4, 4, 18, 18});
        c->setFont(12, true);
        c->setFontColor(ui::Colors::White);
        const std::string n = std::to_string(i + 1);
        c->textOut(x + 13 - c->textWidth(n) / 2, 5, n);
        // The display: dark text on a lit panel.
        c->setPen(ui::Colors::Black, 2);
        c->setBrush(0x9CC8A0);
        // The panel leaves a 6-pixel margin on each side of its column.
        c->rectangle({x + 6, 28, w - 12, 44});
        c->setFont(11, true);
        c->setFontColor(ui::Colors::Black);
        c->textOut(x + 11, 33, s.display1);
        c->textOut(x + 11, 51, s.display2);
        // What to press.
        c->setFont(10);
        c->setFontColor(ui::Colors::Black);
        c->textOut(x + 6, 84, s.action1);
        c->textOut(x + 6, 100, s.action2);
        // The button to press.
        c->setPen(ui::Colors::Black);
        c->setBrush(ui::Colors::Silver);
        c->rectangle({x + 6, 118, 50, 18});
        c->setFont(10, true);
        // The text is centred on x + 31, the middle of the 50-wide button that starts at x + 6.
        c->textOut(x + 31 - c->textWidth(s.button) / 2, 120, s.button);
        // Arrows are drawn only between panels, not after the last one; each arrow crosses the
        // column boundary and ends in a head at x + w + 3.
        if (i < 3) {
            c->setPen(ui::Colors::Gray, 2);
            c->line(x + w - 5, 50, x + w + 3, 50);
            c->line(x + w - 1, 46, x + w + 3, 50);
            c->line(x + w - 1, 54, x + w + 3, 50);
        }
    }
}

}  // namespace qp::core
