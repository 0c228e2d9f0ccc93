#include "core/store_dialog.h"

#include <algorithm>
#include <string>

#include "core/main_form.h"
#include "forms/store_num_layout.h"
#include "platform/ui/appearance.h"
#include "platform/ui/layout.h"

namespace qp::core {

namespace {
constexpr int kFontPixels = 12;
// Numbers from 128 on are never offered, whatever the range.
constexpr int kFirstUnoffered = 128;
}  // namespace

TStoreNumSelect::TStoreNumSelect(TMainForm& owner, std::int32_t& result)
    : ui::Window("StoreNumSelect", ui::WindowKind::Dialog), result_(result)
{
    result_ = kStoreCancelled;
    ui::buildControls(*this, forms::storeNumLayout());
    setCaption("Store");
    setClientSize(forms::kStoreNumClientWidth, forms::kStoreNumClientHeight);
    ui::setFont(get<ui::Label>("StoreText"), kFontPixels, true);
    ui::setFont(edit(), kFontPixels, true);

    const bool sixtyFour = owner.StoreKind == 1 && owner.StoreMemoryMode == 1;
    bar().setMax(sixtyFour ? 63 : 126);
    edit().setMaxLength(sixtyFour ? 2 : 3);

    bar().onChange = [this] { StoreNumBarChange(); };
    edit().onChange = [this] { StoreNumEditChange(); };
    edit().onKeyDown = [this](int& key, ui::ShiftState) { StoreNumEditKeyDown(key); };
    get<ui::Button>("StoreOkBtn").onClick = [this] { StoreOkBtnClick(); };
    get<ui::Button>("StoreCancelBtn").onClick = [this] { StoreCancelBtnClick(); };
    ui::centreOver(*this, owner.Form());
}

void TStoreNumSelect::StoreNumBarChange()
{
    edit().setText(std::to_string(bar().position() + 1));
    edit().setFocus();
}

void TStoreNumSelect::StoreNumEditChange()
{
    const std::string text = edit().text();
    const int length = static_cast<int>(text.size());
    // A character that is not a digit: the number of the bar comes back (which runs this
    // handler again for the new text).
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        edit().setText(std::to_string(bar().position() + 1));
        edit().setCaret(length);
        return;
    }
    int number = 0;
    for (char c : text) number = std::min(number * 10 + (c - '0'), kFirstUnoffered);
    // An empty text, or a number below 1, reads as 1, selected so that the next digit typed
    // replaces it; the box never shows a number that is not the one stored to.
    if (number < 1) {
        bar().setPosition(0);
        edit().setText("1");
        edit().selectAll();
        return;
    }
    bar().setPosition(number >= kFirstUnoffered ? bar().max() : number - 1);
}

void TStoreNumSelect::StoreNumEditKeyDown(int& key)
{
    int step = 0;
    switch (key) {
    case ui::Key::PageUp: step = 10; break;
    case ui::Key::PageDown: step = -10; break;
    case ui::Key::Up: step = 1; break;
    case ui::Key::Down: step = -1; break;
    default: return;
    }
    bar().setPosition(bar().position() + step);
    key = ui::Key::None;
}

void TStoreNumSelect::StoreOkBtnClick()
{
    result_ = bar().position();
    setModalResult(ui::ModalResult::Ok);
}

void TStoreNumSelect::StoreCancelBtnClick() { setModalResult(ui::ModalResult::Cancel); }

}  // namespace qp::core

namespace qp::core {

void TMainForm::RunStoreNumberDialog(int kind)
{
    StoreKind = kind;
    StoreMemoryMode = Store().SysParam.FseqMemory;
    std::int32_t result = kStoreCancelled;
    {
        TStoreNumSelect dialog(*this, result);
        dialog.showModal();
    }
    StoreNumber = result;
}

void TMainForm::StorePfmClick()
{
    if (TransferRunning()) return;
    RunStoreNumberDialog(0);
    if (StoreNumber != kStoreCancelled) SendBulkDump(kDumpPerformanceToMemory, StoreNumber);
}

void TMainForm::StoreVcClick(int part)
{
    if (part < 0 || part >= kVoiceCount || TransferRunning()) return;
    RunStoreNumberDialog(1);
    if (StoreNumber != kStoreCancelled) SendBulkDump(kDumpVoiceToMemory + part, StoreNumber);
}

}  // namespace qp::core
