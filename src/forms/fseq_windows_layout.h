#pragma once
#include "platform/ui/layout.h"

namespace qp::forms {

// Where a converted formant sequence goes: the edit buffer or an internal slot.
constexpr int kFseqStoreClientWidth = 462;
constexpr int kFseqStoreClientHeight = 110;
void buildFseqStore(ui::Window& window);

// The notice that asks the user to initialise the synthesizer's formant-sequence memory.
constexpr int kFseqInitInfoClientWidth = 418;
constexpr int kFseqInitInfoClientHeight = 166;
constexpr int kFseqInitPictureWidth = 400;
constexpr int kFseqInitPictureHeight = 140;
void buildFseqInitInfo(ui::Window& window);

}  // namespace qp::forms
