// The eight controller rows of the "FSEQ , Control & System" sheet: 14 sources, a destination,
// a signed depth and the parts each set acts on.
#include <array>

#include "forms/performance_layout.h"
#include "performance/performance_page.h"
#include "platform/ui/image.h"

namespace qp::performance {

using core::fieldOf;
using core::TCtrlSet;

namespace {

// The store bytes of the source columns, in the order of forms::kCtrlSourceNames.
constexpr std::array<std::uint8_t TCtrlSet::*, forms::kCtrlSourceCount> kSources = {
    &TCtrlSet::KN1, &TCtrlSet::KN2, &TCtrlSet::KN3, &TCtrlSet::KN4, &TCtrlSet::MC1, &TCtrlSet::MC2, &TCtrlSet::MC3,
    &TCtrlSet::MC4, &TCtrlSet::FC,  &TCtrlSet::BC,  &TCtrlSet::MW,  &TCtrlSet::CAT, &TCtrlSet::PAT, &TCtrlSet::PB};
constexpr std::array<std::uint8_t TCtrlSet::*, 4> kParts = {&TCtrlSet::P1, &TCtrlSet::P2, &TCtrlSet::P3, &TCtrlSet::P4};

// Destinations 17 ("Volume") to 45 ("LFO2 Speed") act on parts; the insertion effect's
// parameters, its sends and the formant-sequence destinations do not.
constexpr int kFirstPartDest = 17;
constexpr int kLastPartDest = 45;

}  // namespace

void PerformancePage::addControllerSets()
{
    auto& w = window();
    ctrlRows_.resize(core::kCtrlSetCount);
    for (int k = 0; k < core::kCtrlSetCount; ++k) {
        const std::string n = std::to_string(k + 1);
        auto& row = ctrlRows_[static_cast<std::size_t>(k)];
        for (const char* source : forms::kCtrlSourceNames) {
            auto& box = w.get<ui::CheckBox>("Pfm_Ctrl_Chk" + n + "_" + source);
            box.onClick = [this, k] { Pfm_Ctrl_ChkN_KN1Click(k); };
            row.sources.push_back(&box);
        }
        for (int p = 1; p <= 4; ++p) {
            auto& box = w.get<ui::CheckBox>("Pfm_Ctrl_Chk" + n + "_P" + std::to_string(p));
            box.onClick = [this, k] { Pfm_Ctrl_ChkN_P1Click(k); };
            row.parts.push_back(&box);
        }
        row.dest = &families_.add(core::ChoiceMember{.name = "Pfm_Ctrl_Dest" + n,
                                                     .field = &fieldOf(&TCtrlSet::Dest),
                                                     .unit = core::Unit{k},
                                                     .also = [this, k](int dest) { enableCtrlRow(k, dest); }});
        row.depth = &families_.add(core::BarMember{.stem = "Pfm_Ctrl_Depth" + n,
                                                   .family = core::Family::Signed,
                                                   .field = &fieldOf(&TCtrlSet::Depth),
                                                   .unit = core::Unit{k},
                                                   .rest = 64,
                                                   .largeStep = 10,
                                                   .shown = core::Shown::Signed,
                                                   .centre = 64});
    }
    drawSourcePicture();
}

void PerformancePage::enableCtrlRow(int row, int dest)
{
    const auto& r = ctrlRows_[static_cast<std::size_t>(row)];
    // "off" has no depth; a row whose list shows nothing keeps its depth usable.
    r.depth->bar.setEnabled(dest != 0);
    r.depth->edit.setEnabled(dest != 0);
    const bool parts = dest >= kFirstPartDest && dest <= kLastPartDest;
    for (auto* box : r.parts) box->setEnabled(parts);
}

void PerformancePage::sendPacked(const core::FieldDesc& field, int row)
{
    // One field of the group builds the message: the field table gathers the whole group.
    sendField(field, core::Unit{row});
    form_.MarkModified();
}

namespace {
// Every switch of the group from its box: 1 ticked, 0 not.
template <std::size_t N>
void storeBoxes(TCtrlSet& set, const std::array<std::uint8_t TCtrlSet::*, N>& switches,
                const std::vector<ui::CheckBox*>& boxes)
{
    for (std::size_t i = 0; i < N; ++i) set.*switches[i] = boxes[i]->checked() ? 1 : 0;
}
}  // namespace

void PerformancePage::Pfm_Ctrl_ChkN_KN1Click(int row)
{
    if (form_.UpdatingControls != 0) return;
    storeBoxes(form_.Store().CtrlSet[row], kSources, ctrlRows_[static_cast<std::size_t>(row)].sources);
    sendPacked(fieldOf(&TCtrlSet::KN1), row);
}

void PerformancePage::Pfm_Ctrl_ChkN_P1Click(int row)
{
    if (form_.UpdatingControls != 0) return;
    storeBoxes(form_.Store().CtrlSet[row], kParts, ctrlRows_[static_cast<std::size_t>(row)].parts);
    sendPacked(fieldOf(&TCtrlSet::P1), row);
}

void PerformancePage::refreshControllerSets()
{
    const auto& store = form_.Store();
    // The lists name the parameters of the insertion type stored now; they are rebuilt only when
    // that type differs from the one they name.
    const int type = store.PfmEffect.InsertionType;
    if (type != destListsType_) {
        std::vector<std::string> names;
        for (int d = 0; d < tables::kDestinationListCount; ++d)
            names.emplace_back(form_.Tables.destinationName(type, d));
        for (auto& row : ctrlRows_) dynamic_cast<ui::ComboBox&>(row.dest->control).setItems(names);
        destListsType_ = type;
    }
    for (int k = 0; k < core::kCtrlSetCount; ++k) {
        const auto& set = store.CtrlSet[k];
        const auto& row = ctrlRows_[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < kSources.size(); ++i) row.sources[i]->setChecked(set.*kSources[i] == 1);
        families_.show(*row.dest, set.Dest);
        families_.show(*row.depth, set.Depth);
        for (std::size_t i = 0; i < kParts.size(); ++i) row.parts[i]->setChecked(set.*kParts[i] == 1);
        enableCtrlRow(k, dynamic_cast<const ui::ComboBox&>(row.dest->control).itemIndex());
    }
}

// Behind the source columns: a band for each kind of source (knobs, MIDI controllers, foot and
// breath, wheel, touch and bend), so that a row's boxes read as columns.
void PerformancePage::drawSourcePicture()
{
    auto& image = window().get<ui::Image>("Pfm_Ctrl_SrcImage");
    auto c = image.canvas();
    const int column = c->width() / forms::kCtrlSourceCount;
    struct Band {
        int first, count;
        ui::Color colour;
    };
    constexpr std::array<Band, 4> bands = {{{0, 4, 0xDCE6F4}, {4, 4, 0xE2F0DC}, {8, 2, 0xF4ECD8}, {10, 4, 0xF0DCE6}}};
    c->clear(ui::Colors::Face);
    for (const auto& b : bands) {
        c->setBrush(b.colour);
        c->setPen(b.colour);
        c->rectangle({b.first * column, 0, b.count * column, c->height()});
        // A thin line between the columns of a band.
        c->setPen(ui::Colors::Silver);
        for (int i = 1; i < b.count; ++i) c->line((b.first + i) * column, 0, (b.first + i) * column, c->height());
    }
}

}  // namespace qp::performance
