#pragma once
// The dialog "Store": picks the number of the synthesizer's internal memory that a
// performance or a voice is written to. The bar holds the number less one, the edit box
// shows the number itself; each follows the other.
#include <cstdint>

#include "platform/ui/window.h"

namespace qp::core {

class TMainForm;

// The result of a store dialog that was cancelled.
inline constexpr std::int32_t kStoreCancelled = 999;

class TStoreNumSelect : public ui::Window {
public:
    // Sets `result` to kStoreCancelled; the range follows the owner's StoreKind and
    // StoreMemoryMode: 1..64 for a voice while the memory holds the formant sequences, else
    // 1..127.
    TStoreNumSelect(TMainForm& owner, std::int32_t& result);

    void StoreNumBarChange();
    void StoreNumEditChange();
    void StoreNumEditKeyDown(int& key);
    void StoreOkBtnClick();
    void StoreCancelBtnClick();

private:
    ui::ScrollBar& bar() { return get<ui::ScrollBar>("StoreNumBar"); }
    ui::EditBox& edit() { return get<ui::EditBox>("StoreNumEdit"); }
    std::int32_t& result_;
};

}  // namespace qp::core
