// The shown part's voice (bank and program, fetched from the synthesizer when chosen) and its
// receive channels, shared out among the four parts.
#include "core/page_selection.h"
#include "performance/performance_page.h"
#include "performance/receive_channels.h"

namespace qp::performance {

namespace {

constexpr int kBankOff = 0;
constexpr int kBankInternal = 1;
constexpr int kBankCount = 13;  // "off", "Int", "PrA" .. "PrK"
// Voice name columns: the preset banks first, then the internal bank, which holds only 64
// voices while the synthesizer's memory keeps formant sequences.
constexpr int kInternalColumn = 11;
constexpr int kInternalWithSequencesColumn = 12;

}  // namespace

void PerformancePage::addPartVoiceChannels()
{
    const auto bind = [this](const char* name, void (PerformancePage::*handler)()) {
        window().get<ui::ComboBox>(name).onChange = [this, handler] { (this->*handler)(); };
    };
    bind("Pfm_Part_BankNum", &PerformancePage::Pfm_Part_BankNumChange);
    bind("Pfm_Part_PrgNum", &PerformancePage::Pfm_Part_PrgNumChange);
    bind("Pfm_Part_RcvCh", &PerformancePage::Pfm_Part_RcvChChange);
    bind("Pfm_Part_RcvChMax", &PerformancePage::Pfm_Part_RcvChMaxChange);
}

void PerformancePage::buildProgramList(int bank)
{
    auto& list = window().get<ui::ComboBox>("Pfm_Part_PrgNum");
    // A bank outside the list (only damaged data has one) lists no voices either.
    if (bank <= kBankOff || bank >= kBankCount) {
        list.setItems({});
        list.setEnabled(false);
        return;
    }
    list.setEnabled(true);
    const int column = bank == kBankInternal
                           ? (form_.Store().SysParam.FseqMemory == 1 ? kInternalWithSequencesColumn : kInternalColumn)
                           : bank - 2;
    std::vector<std::string> names;
    names.reserve(tables::kProgramCount);
    for (int n = 0; n < tables::kProgramCount; ++n) names.emplace_back(form_.Tables.voiceName(n, column));
    list.setItems(names);
}

void PerformancePage::showVoiceChannels(int part)
{
    const core::TPfmPart& stored = form_.Store().PfmPart[part];
    window().get<ui::ComboBox>("Pfm_Part_BankNum").setItemIndex(stored.BankNum);
    buildProgramList(stored.BankNum);
    window().get<ui::ComboBox>("Pfm_Part_PrgNum").setItemIndex(stored.PrgNum);

    window().get<ui::ComboBox>("Pfm_Part_RcvCh").setItemIndex(stored.RcvCh);
    window().get<ui::ComboBox>("Pfm_Part_RcvChMax").setItemIndex(stored.RcvChMax);
    // Parts 3 and 4 take one channel; parts 1 and 2 a range from their channel on.
    for (const char* name : {"Pfm_Part_RcvChMaxText", "Pfm_Part_RcvChMax"}) {
        auto* c = window().find(name);
        c->setVisible(hasChannelRange(part));
        c->setEnabled(stored.RcvCh >= 0 && stored.RcvCh < kMidiChannels);
    }
}

void PerformancePage::Pfm_Part_BankNumChange()
{
    if (form_.UpdatingControls != 0) return;
    const int bank = window().get<ui::ComboBox>("Pfm_Part_BankNum").itemIndex();
    if (bank < 0) return;
    const int part = core::shownPart(window());
    form_.Store().PfmPart[part].BankNum = bank;
    sendField(core::fieldOf(&core::TPfmPart::BankNum), core::Unit{part});
    buildProgramList(bank);
    // The program number stays across banks.
    if (bank != kBankOff)
        window().get<ui::ComboBox>("Pfm_Part_PrgNum").setItemIndex(form_.Store().PfmPart[part].PrgNum);
    Pfm_Part_PrgNumChange();
}

void PerformancePage::Pfm_Part_PrgNumChange()
{
    if (form_.UpdatingControls != 0) return;
    const int program = window().get<ui::ComboBox>("Pfm_Part_PrgNum").itemIndex();
    const int part = core::shownPart(window());
    // With bank "off" the list is empty: the part keeps its program number, which goes out
    // again, and there is no voice to fetch.
    if (program >= 0) form_.Store().PfmPart[part].PrgNum = program;
    sendField(core::fieldOf(&core::TPfmPart::PrgNum), core::Unit{part});
    if (program >= 0) form_.DataRcvVcClick(part);
    form_.MarkModified();
}

void PerformancePage::Pfm_Part_RcvChChange()
{
    if (form_.UpdatingControls != 0) return;
    auto& list = window().get<ui::ComboBox>("Pfm_Part_RcvCh");
    if (list.itemIndex() < 0) return;
    const int part = core::shownPart(window());
    auto& stored = form_.Store().PfmPart[part];
    stored.RcvCh = list.itemIndex();
    // No channel while the other three parts take all sixteen: the part stays "off".
    if (stored.RcvCh != kRcvChOff && channelRefused(partChannelsOf(form_.Store()), part)) {
        list.setItemIndex(kRcvChOff);
        stored.RcvCh = kRcvChOff;
    }
    const int shown = list.itemIndex();
    const bool channel = shown < kMidiChannels;
    for (const char* name : {"Pfm_Part_RcvChMaxText", "Pfm_Part_RcvChMax"}) window().find(name)->setEnabled(channel);
    if (channel) {
        // A new channel starts a range of one channel; its end goes out when it is chosen.
        window().get<ui::ComboBox>("Pfm_Part_RcvChMax").setItemIndex(shown);
        stored.RcvChMax = shown;
    }
    sendField(core::fieldOf(&core::TPfmPart::RcvCh), core::Unit{part});
    form_.MarkModified();
}

void PerformancePage::Pfm_Part_RcvChMaxChange()
{
    if (form_.UpdatingControls != 0) return;
    auto& list = window().get<ui::ComboBox>("Pfm_Part_RcvChMax");
    const int end = list.itemIndex();
    if (end < 0) return;
    const int part = core::shownPart(window());
    auto& stored = form_.Store().PfmPart[part];
    stored.RcvChMax = end;
    // Parts 3 and 4 only store and send; a range reaches no further than the channels left.
    if (hasChannelRange(part) && stored.RcvCh >= 0 && stored.RcvCh < kMidiChannels) {
        list.setItemIndex(fittedRangeEnd(stored.RcvCh, end, rangeRoom(partChannelsOf(form_.Store()), part)));
        stored.RcvChMax = list.itemIndex();
    }
    sendField(core::fieldOf(&core::TPfmPart::RcvChMax), core::Unit{part});
    form_.MarkModified();
}

}  // namespace qp::performance
