/*
 * A modal dialog for choosing one of kAlgorithmCount algorithms from a scrolling grid of pictures;
 * it starts from owner_.SelectedAlgorithm and writes back there only on OK. Each showing builds a
 * plain and a red-framed thumbnail for every owner picture, and closing drops them. The number
 * edit is the hub: typed text, keys and image clicks all just set its text. Its change handler
 * then bounds the number, moves the frame from the previously highlighted image to the new one and
 * scrolls the grid.
 */
#include "voice/algorithm_select.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "forms/voice_layout.h"
#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_box.h"
#include "protocol/text_codec.h"

namespace qp::voice {

namespace {

constexpr int kCount = core::kAlgorithmCount;
constexpr int kFontPixels = 11;
constexpr int kLabelFontPixels = 13;
constexpr int kWheelStep = 48;           // half a row
constexpr int kFourRows = 4 * forms::kAlgorithmRowPitch;
constexpr int kLastPosition = 1728;      // where the grid's end is shown

// The number of a text of digits; -1 for a text that is not one.
int numberOf(const std::string& text)
{
    const auto chars = core::codePoints(text);
    if (chars.empty()) return -1;
    int n = 0;
    for (char32_t c : chars) {
        if (c < U'0' || c > U'9') return -1;
        n = std::min(n * 10 + static_cast<int>(c - U'0'), 1000);
    }
    return n;
}

}  // namespace

// Wires each handler once; the pictures and the number are filled in later, by FormShow.
TAlgorithmSelectForm::TAlgorithmSelectForm(core::TMainForm& owner)
    : ui::Window("AlgorithmSelectForm", ui::WindowKind::Dialog), owner_(owner)
{
    ui::setFont(*this, kFontPixels);
    ui::buildControls(*this, forms::algorithmSelectLayout());
    setCaption("Algorithm Select");
    setClientSize(forms::kAlgorithmSelectClientWidth, forms::kAlgorithmSelectClientHeight);
    for (const char* name : {"AlgSelectLabel1", "AlgSelectLabel2"}) ui::setFont(get<ui::Label>(name), kLabelFontPixels, true);
    ui::setFont(edit(), kFontPixels, true);
    get<ui::ScrollBox>("AlgSelectScrollBox").setBackground(ui::Colors::White);

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    edit().onChange = [this] { AlgSelectEditChange(); };
    edit().onKeyDown = [this](int& key, ui::ShiftState) { AlgSelectEditKeyDown(key); };
    // The wheel moves the grid wherever the mouse is, the number edit included.
    onMouseWheel = [this](int delta) {
        if (delta < 0)
            FormMouseWheelDown();
        else if (delta > 0)
            FormMouseWheelUp();
    };
    // Images are numbered 1..kCount, and each click handler captures its own number.
    for (int n = 1; n <= kCount; ++n) {
        auto& img = image(n);
        img.setStretch(true);
        img.onClick = [this, n] { ImageClick(n); };
    }
    get<ui::Button>("AlgSelectOKBitBtn").onClick = [this] { AlgSelectOKBitBtnClick(); };
    get<ui::Button>("AlgSelectCancelBitBtn").onClick = [this] { AlgSelectCancelBitBtnClick(); };
    ui::centreOver(*this, owner.Form());
}

TAlgorithmSelectForm::~TAlgorithmSelectForm() = default;

void TAlgorithmSelectForm::BuildThumbnails()
{
    for (int i = 0; i < kCount; ++i) {
        PlainThumbnails[i] = owner_.AlgorithmPictures[static_cast<std::size_t>(i)];
        FramedThumbnails[i] = PlainThumbnails[i];
        const int w = PlainThumbnails[i].width();
        const int h = PlainThumbnails[i].height();
        // The outlines go on the framed thumbnail's canvas only and are skipped when there is no
        // canvas; for a 100 by 60 picture the middle outline is passed as {2, 2, 97, 56}.
        if (auto canvas = FramedThumbnails[i].canvas(); canvas) {
            // Three outlines, given as left, top, right and bottom.
            canvas->setPen(ui::Colors::Red);
            canvas->setBrushClear();
            for (const auto [l, t, r, b] : {std::array{0, 0, w, h}, std::array{2, 2, w - 1, h - 2},
                                            std::array{3, 3, w - 3, h - 3}})
                canvas->rectangle({l, t, r - l, b - t});
        }
        image(i + 1).setPicture(PlainThumbnails[i]);
    }
}

void TAlgorithmSelectForm::FormShow()
{
    // The thumbnails must be rebuilt on each showing, since FormClose drops them, and before the
    // text is set, because the change handler reads both arrays.
    BuildThumbnails();
    HighlightedAlgorithm = owner_.SelectedAlgorithm;
    edit().setText(std::to_string(owner_.SelectedAlgorithm));
    edit().setFocus();
}

void TAlgorithmSelectForm::FormClose()
{
    // The images keep their own copies.
    PlainThumbnails = {};
    FramedThumbnails = {};
}

void TAlgorithmSelectForm::AlgSelectEditChange()
{
    const int n = numberOf(edit().text());
    // A text put right runs this handler again, which frames and scrolls for it.
    if (n < 1) {
        edit().setText("1");
        edit().setSelection(0, 1);
        return;
    }
    if (n > kCount) {
        edit().setText(std::to_string(kCount));
        edit().setSelection(0, 2);
        return;
    }
    if (HighlightedAlgorithm >= 1 && HighlightedAlgorithm <= kCount)
        image(HighlightedAlgorithm).setPicture(PlainThumbnails[HighlightedAlgorithm - 1]);
    image(n).setPicture(FramedThumbnails[n - 1]);
    // Scrolls four rows for every sixteen algorithms, capped at kLastPosition: 20 gives 19 / 16 =
    // 1 times kFourRows, and 88 gives 5 times kFourRows unless that passes the cap.
    get<ui::ScrollBox>("AlgSelectScrollBox").setPosition(std::min((n - 1) / 16 * kFourRows, kLastPosition));
    HighlightedAlgorithm = n;
}

void TAlgorithmSelectForm::AlgSelectEditKeyDown(int key)
{
    // Text that is not a number counts as 0, so Right gives 1 and Left gives -1, which the change
    // handler turns into 1; PageDown below 10 goes straight to 1.
    const int n = std::max(0, numberOf(edit().text()));
    int next = 0;
    switch (key) {
    case ui::Key::Right: next = n + 1; break;
    case ui::Key::Left: next = n - 1; break;
    case ui::Key::Down: next = n + 4; break;
    case ui::Key::Up: next = n - 4; break;
    case ui::Key::PageUp: next = n + 10; break;
    case ui::Key::PageDown: next = n < 10 ? 1 : n - 10; break;
    default: return;
    }
    // The change handler brings the number into 1..88; the key goes on to the edit box.
    edit().setText(std::to_string(next));
}

// The framing and scrolling follow from the change handler that the new text runs.
void TAlgorithmSelectForm::ImageClick(int algorithm) { edit().setText(std::to_string(algorithm)); }

void TAlgorithmSelectForm::FormMouseWheelDown()
{
    auto& box = get<ui::ScrollBox>("AlgSelectScrollBox");
    box.setPosition(box.position() + kWheelStep);
}

void TAlgorithmSelectForm::FormMouseWheelUp()
{
    auto& box = get<ui::ScrollBox>("AlgSelectScrollBox");
    box.setPosition(box.position() - kWheelStep);
}

void TAlgorithmSelectForm::AlgSelectOKBitBtnClick()
{
    // A text that is not a number gives -1, which the clamp turns into 1.
    owner_.SelectedAlgorithm = std::clamp(numberOf(edit().text()), 1, kCount);
    setModalResult(ui::ModalResult::Ok);
}

// Cancel leaves owner_.SelectedAlgorithm untouched, so the caller reads back the number it put
// there before showing the dialog.
void TAlgorithmSelectForm::AlgSelectCancelBitBtnClick() { setModalResult(ui::ModalResult::Cancel); }

}  // namespace qp::voice
