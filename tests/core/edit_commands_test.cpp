// The Edit commands and the initialise commands, through recording stand-ins for the pages:
// what they store, what they ask of the pages and what reaches the synthesizer, in order.
#include <cstring>
#include <filesystem>
#include <functional>

#include "core/document_write.h"
#include "protocol/document_file.h"
#include "protocol/store_init.h"
#include "edit_fixture.h"

using namespace qp;
using core::ParameterStore;
using core::TPfmPart;
using core::TVoice;
using Trace = std::vector<std::string>;

namespace {

// Every int32 slot of a record made only of them: base, base + 1, ...
template <class Record>
void fill(Record& r, std::int32_t base)
{
    // The record is overwritten as an array of int32 values, so its size must be a whole number of
    // four-byte slots.
    static_assert(sizeof(Record) % 4 == 0);
    std::int32_t values[sizeof(Record) / 4];
    // Slot i gets base + i. With base 300 on a part, slot 2 holds 302 and slot 38 holds 338, which
    // is how the paste test predicts RcvCh, RcvChMax and ReserveNote.
    for (std::size_t i = 0; i < std::size(values); ++i) values[i] = base + static_cast<std::int32_t>(i);
    std::memcpy(&r, values, sizeof r);
}

void fillVoice(TVoice& v, const char* name, std::int32_t base)
{
    // The name buffer is zeroed first so the bytes after the string are known and byte-wise
    // comparisons of whole voices are repeatable.
    std::memset(v.Name, 0, sizeof v.Name);
    std::memcpy(v.Name, name, std::strlen(name));
    fill(v.Common, base);
    for (int k = 0; k < core::kOperatorCount; ++k) {
        // Operator k of the voiced set starts at base + 1000 + 100k and of the unvoiced set at
        // base + 2000 + 100k. With base 10, voiced operator 2 starts at 1210 and unvoiced operator
        // 2 at 2210, so no two operators of a voice share a value.
        fill(v.VoicedOp[k], base + 1000 + 100 * k);
        fill(v.UnvoicedOp[k], base + 2000 + 100 * k);
    }
}

template <class Record>
bool same(const Record& a, const Record& b)
{
    // The comparison is of raw bytes, so two records match only if every byte matches, padding
    // included.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The mutes sent after a voice or operator paste: every voiced operator in order, then every
// unvoiced one, named as PageCalls names them, e.g. "OpMute V 0" and "OpMute U 0".
Trace opMutes()
{
    Trace t;
    for (const char* kind : {"V ", "U "})
        for (int k = 0; k < core::kOperatorCount; ++k) t.push_back(std::string("OpMute ") + kind + std::to_string(k));
    return t;
}

// Joins two expected traces; the left one is taken by value and extended.
Trace operator+(Trace a, const Trace& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct EditCommands : test::EditFixture {
    bool enabled(const char* name) { return item(name).enabled(); }
};

}  // namespace

TEST_F(EditCommands, PartPasteKeepsTheTargetsChannelsAndReserveAndUndoRestoresTheRest)
{
    auto& parts = store().PfmPart;
    // The source and target parts get different bases so that every slot differs between them and
    // any slot the paste skips is visible.
    fill(parts[0], 100);
    fill(parts[2], 300);
    // The source's filter switch is 1 and the target voice's copy of it is 0, so a paste that
    // carries the switch over to the voice shows up as a change.
    parts[0].FilterSw = 1;
    store().Voice[2].Common.FilterPartSw = 0;
    const TPfmPart before = parts[2];

    showPartSheet(0);
    item("CopyC1").click();
    EXPECT_TRUE(enabled("Paste"));
    showPartSheet(2);
    // Clears the MIDI log and the page calls so that the trace holds only what the paste did.
    forget();
    item("Paste").click();

    // The expected part is the copy source with the target's own receive channels and reserve,
    // which stay 302, 303 and 338 from base 300.
    TPfmPart expected = parts[0];
    expected.RcvCh = before.RcvCh;
    expected.RcvChMax = before.RcvChMax;
    expected.ReserveNote = before.ReserveNote;
    EXPECT_TRUE(same(parts[2], expected));
    EXPECT_EQ(parts[2].RcvCh, 302);
    EXPECT_EQ(parts[2].RcvChMax, 303);
    EXPECT_EQ(parts[2].ReserveNote, 338);
    // The voice's copy of the filter switch follows the pasted part.
    EXPECT_EQ(store().Voice[2].Common.FilterPartSw, 1);
    // The performance part is refreshed while UpdatingControls is set, then dump 10 00 00 goes
    // out, then a 1000 ms pause and one PartMute for each of parts 0 to 3, in that order.
    EXPECT_EQ(trace(), (Trace{"RefreshPerformancePart [updating]", "dump 10 00 00", "pause 1000", "PartMute 0",
                              "PartMute 1", "PartMute 2", "PartMute 3"}));
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_TRUE(enabled("Undo"));

    // The undo keeps the channel chosen since the paste; no wait, no mutes.
    parts[2].RcvCh = 9;
    forget();
    item("Undo").click();
    TPfmPart restored = before;
    restored.RcvCh = 9;
    EXPECT_TRUE(same(parts[2], restored));
    EXPECT_EQ(store().Voice[2].Common.FilterPartSw, before.FilterSw);
    // The undo refreshes and sends the dump like the paste, but without the pause and the mutes.
    EXPECT_EQ(trace(), (Trace{"RefreshPerformancePart [updating]", "dump 10 00 00"}));
    // The undo copy is used up, so Undo is disabled again.
    EXPECT_FALSE(enabled("Undo"));
}

TEST_F(EditCommands, PasteOntoTheCopiedPartOrVoiceSendsNothingButMarksModified)
{
    const ParameterStore before = store();
    showPartSheet(1);
    form->CopyC1Click();
    forget();
    // The clipboard holds part 1 and part 1 is the target, so nothing is stored or sent, yet the
    // document is marked changed and Undo is enabled.
    form->PasteClick();
    EXPECT_TRUE(same(store(), before));
    EXPECT_EQ(trace(), Trace{});
    EXPECT_EQ(form->Form().caption(), "Quillon Pad (Changed)");
    EXPECT_TRUE(enabled("Undo"));
    // Nothing was pasted, so there is nothing to undo.
    form->UndoClick();
    EXPECT_EQ(trace(), Trace{});
    // Undo stays enabled after doing nothing.
    EXPECT_TRUE(enabled("Undo"));

    showVoice(3);
    form->CopyC1Click();
    forget();
    form->PasteClick();
    EXPECT_TRUE(same(store(), before));
    EXPECT_EQ(trace(), Trace{});
}

// A clipboard or undo copy that was never filled is never written: a Copy on another sheet
// enables Paste without copying anything.
TEST_F(EditCommands, PasteAndUndoBeforeAnyCopyChangeNothing)
{
    // A fresh window offers neither paste nor undo.
    EXPECT_FALSE(enabled("Paste"));
    EXPECT_FALSE(enabled("Undo"));
    EXPECT_FALSE(enabled("OPPaste"));
    fill(store().PfmPart[2], 300);
    fillVoice(store().Voice[1], "Kept", 7);
    const ParameterStore before = store();

    // Page 1 of the performance page control is not a part sheet, so this Copy fills no clipboard
    // but still enables Paste.
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(1);
    form->CopyC1Click();
    EXPECT_TRUE(enabled("Paste"));
    forget();
    // Paste, operator paste and undo on two parts and two voices (operator tab 9, an unvoiced one)
    // all find their copies unfilled.
    for (int part : {0, 2}) {
        showPartSheet(part);
        form->PasteClick();
        form->UndoClick();
    }
    for (int voice : {0, 1}) {
        showVoice(voice, 9);
        form->PasteClick();
        form->OPPasteClick();
        form->UndoClick();
    }
    EXPECT_TRUE(same(store(), before));
    EXPECT_EQ(trace(), Trace{});
    EXPECT_TRUE(enabled("Undo"));
}

TEST_F(EditCommands, VoicePasteSwitchesAnOffBankOnAndItsUndoSwitchesItOff)
{
    fillVoice(store().Voice[0], "Source", 10);
    fillVoice(store().Voice[1], "Target", 50000);
    // Part 1's bank is off; the voice paste onto voice 1 is expected to switch it on.
    store().PfmPart[1].BankNum = 0;
    store().PfmPart[1].FilterSw = 1;
    // The target's filter switch is 1 and the source's is 0; the expected voice keeps the target's
    // 1.
    store().Voice[1].Common.FilterPartSw = 1;
    store().Voice[0].Common.FilterPartSw = 0;
    const TVoice before = store().Voice[1];

    showVoice(0);
    form->CopyC1Click();
    showVoice(1);
    forget();
    form->PasteClick();
    TVoice expected = store().Voice[0];
    expected.Common.FilterPartSw = 1;  // the part's switch, which the paste leaves alone
    EXPECT_TRUE(same(store().Voice[1], expected));
    EXPECT_EQ(store().PfmPart[1].BankNum, 1);
    // The bank change goes out as a parameter change carrying 01 before the voice dump 41 00 00;
    // the pause and the operator mutes follow, as after an operator paste.
    EXPECT_EQ(trace(), (Trace{"RefreshVoicePage 1 [updating]", "pc 31 00 01 00 01", "dump 41 00 00", "pause 1000"} +
                        opMutes()));
    EXPECT_EQ(form->UpdatingControls, 0);

    forget();
    form->UndoClick();
    EXPECT_TRUE(same(store().Voice[1], before));
    EXPECT_EQ(store().PfmPart[1].BankNum, 0);
    // The undo sends the same parameter change with 00, switching the bank back off, then the
    // voice dump, with no pause or mutes.
    EXPECT_EQ(trace(), (Trace{"RefreshVoicePage 1 [updating]", "pc 31 00 01 00 00", "dump 41 00 00"}));
    EXPECT_FALSE(enabled("Undo"));
}

// The undo belongs to the latest voice or operator paste: a bank switched on by an earlier
// paste stays on.
TEST_F(EditCommands, UndoSwitchesOffOnlyTheBankItsOwnPasteSwitched)
{
    struct Case {
        const char* name;
        int secondVoice;
        bool operatorPaste;
    };
    for (const auto& c : {Case{"voice paste onto a part whose bank is on", 2, false},
                          Case{"operator paste onto the same voice", 1, true}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from initial data, so the pastes of one case do not reach the next.
        core::InitAllData(form->State, form->Tables);
        fillVoice(store().Voice[0], "Source", 10);
        store().PfmPart[1].BankNum = 0;
        // Part 2's bank is already on, so a voice paste onto voice 2 has no bank to switch.
        store().PfmPart[2].BankNum = 3;
        showVoice(0);
        form->CopyC1Click();
        // Both the voice clipboard and the operator clipboard are filled from voice 0.
        form->OPCopyClick();
        showVoice(1);
        // This first paste switches part 1's bank from 0 to 1; the undo below belongs to a later
        // paste.
        form->PasteClick();
        ASSERT_EQ(store().PfmPart[1].BankNum, 1);

        // The second paste is either a voice paste onto voice 2 or an operator paste onto voice 1
        // at operator tab 4; neither switches a bank.
        showVoice(c.secondVoice, 4);
        const TVoice before = store().Voice[c.secondVoice];
        if (c.operatorPaste)
            form->OPPasteClick();
        else
            form->PasteClick();
        forget();
        form->UndoClick();
        EXPECT_TRUE(same(store().Voice[c.secondVoice], before));
        EXPECT_EQ(store().PfmPart[1].BankNum, 1);
        EXPECT_EQ(store().PfmPart[2].BankNum, 3);
        // No parameter change is in the trace, so the undo touched no bank; the dump address is 4
        // followed by the voice number.
        EXPECT_EQ(trace(), (Trace{"RefreshVoicePage " + std::to_string(c.secondVoice) + " [updating]",
                                  "dump 4" + std::to_string(c.secondVoice) + " 00 00"}));
    }
}

// Op Copy from voice 1, Op Paste onto voice 3: a paste within a kind copies the whole operator,
// a paste across kinds exactly the shared slots (voiced 22..43, unvoiced 13..34). An Undo then
// restores the whole voice.
TEST_F(EditCommands, OperatorPasteByKinds)
{
    struct Case {
        const char* name;
        // Tabs 0 to 7 are the voiced operators and 8 to 15 the unvoiced ones, as slotsOf maps
        // them.
        int from, to;  // operator tabs
        // slot j of the target operator comes from source slot j - shift, for j in first..last
        int first, last, shift;
    };
    // For voiced 2 onto unvoiced 5, shift -9 means target slot j takes source slot j + 9. Unvoiced
    // slot 13 gets voiced slot 22 and unvoiced 34 gets voiced 43. The reverse case adds 9 the
    // other way, so voiced 22..43 take unvoiced 13..34.
    const Case cases[] = {
        {"voiced 2 onto voiced 5", 1, 4, 0, 43, 0},
        {"unvoiced 3 onto unvoiced 8", 10, 15, 0, 34, 0},
        {"voiced 2 onto unvoiced 5", 1, 12, 13, 34, -9},
        {"unvoiced 3 onto voiced 1", 10, 0, 22, 43, 9},
    };
    fillVoice(store().Voice[0], "Source", 10);
    fillVoice(store().Voice[2], "Target", 70000);
    // The target's copy of the filter switch is made equal to part 2's before `before` is taken,
    // so the whole-voice comparison below does not depend on whether a paste copies the part's
    // switch into the voice.
    store().Voice[2].Common.FilterPartSw = store().PfmPart[2].FilterSw;
    const TVoice source = store().Voice[0];
    const TVoice before = store().Voice[2];
    // Reads one operator as its int32 slots: 44 for a voiced operator, 35 for an unvoiced one.
    const auto slotsOf = [](const TVoice& v, int tab) {
        std::vector<std::int32_t> s;
        const auto* p = tab < 8 ? reinterpret_cast<const std::int32_t*>(&v.VoicedOp[tab])
                                : reinterpret_cast<const std::int32_t*>(&v.UnvoicedOp[tab - 8]);
        s.assign(p, p + (tab < 8 ? 44 : 35));
        return s;
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showVoice(0, c.from);
        // The voice page is shown through its handler before the operator copy, as on a user's
        // visit to the page.
        form->Vc_TabSheetShow();
        form->OPCopyClick();
        EXPECT_TRUE(enabled("OPPaste"));
        showVoice(2, c.to);
        forget();
        form->OPPasteClick();

        // The expected operator is the target's own slots with only the range first..last
        // overwritten from the source.
        std::vector<std::int32_t> expected = slotsOf(before, c.to);
        const auto from = slotsOf(source, c.from);
        for (int j = c.first; j <= c.last; ++j) expected[j] = from[j - c.shift];
        EXPECT_EQ(slotsOf(store().Voice[2], c.to), expected);
        // Nothing else of the voice changes.
        TVoice rest = store().Voice[2];
        if (c.to < 8)
            rest.VoicedOp[c.to] = before.VoicedOp[c.to];
        else
            rest.UnvoicedOp[c.to - 8] = before.UnvoicedOp[c.to - 8];
        EXPECT_TRUE(same(rest, before));
        // An operator paste sends the whole voice dump for voice 2, then the pause and every
        // operator mute.
        EXPECT_EQ(trace(), (Trace{"RefreshVoicePage 2 [updating]", "dump 42 00 00", "pause 1000"} + opMutes()));
        EXPECT_EQ(form->Proto.Modified, 1);

        forget();
        form->UndoClick();
        // The undo restores the whole voice, not just the pasted operator.
        EXPECT_TRUE(same(store().Voice[2], before));
        EXPECT_EQ(trace(), (Trace{"RefreshVoicePage 2 [updating]", "dump 42 00 00"}));
    }
}

TEST_F(EditCommands, ShowingTheVoicePageOffersTheOperatorCommands)
{
    for (const int modified : {1, 0}) {
        SCOPED_TRACE(modified);
        // The operator commands are hidden first, so that their being visible afterwards comes
        // from the page show.
        for (const char* name : {"N9", "OPCopy", "OPPaste"}) item(name).setVisible(false);
        // The show is run with the document both changed and unchanged.
        form->Proto.Modified = static_cast<std::uint8_t>(modified);
        showVoice(2);
        forget();
        form->Vc_TabSheetShow();
        for (const char* name : {"N9", "OPCopy", "OPPaste"}) EXPECT_TRUE(item(name).visible()) << name;
        // Operator paste stays disabled until an operator copy has been made.
        EXPECT_FALSE(enabled("OPPaste"));
        // The page show refreshes the shown voice without UpdatingControls set.
        EXPECT_EQ(trace(), Trace{"RefreshVoicePage 2"});
        // Set only by a show of unchanged data.
        EXPECT_EQ(form->VoicePageShown, 1 - modified);
    }
}

// Initialise one block: refresh, send its dump; no wait, no mutes, Modified as it was.
TEST_F(EditCommands, InitialiseOneBlock)
{
    struct Case {
        const char* item;
        // The core function the menu item is expected to match; it is run on a copy of the state
        // to build the expected result.
        void (*init)(core::EditorState&, const tables::DisplayTables&);
        Trace trace;
    };
    // InitVc2 resets voice index 1 and sends dump 41 00 00, while the refresh is of voice 0, the
    // voice shown.
    const Case cases[] = {
        {"InitPfm", [](core::EditorState& s, const tables::DisplayTables& t) { core::InitPerformance(s, t); },
         {"RefreshPerformancePages", "dump 10 00 00"}},
        {"InitVc2", [](core::EditorState& s, const tables::DisplayTables&) { core::InitVoice(s, 1); },
         {"RefreshVoicePage 0", "dump 41 00 00"}},
        {"InitSys", [](core::EditorState& s, const tables::DisplayTables&) { core::InitSystem(s); },
         {"RefreshFseqControllersSystem [updating]", "dump 00 00 00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Every voice, a performance value, a system value and two mutes are changed, so whatever
        // an init resets differs from what it keeps.
        for (auto& v : store().Voice) fillVoice(v, "Edited", 5);
        store().PfmCommon.Volume = 3;
        store().SysParam.MstrTune = 9;
        form->State.PartMute[1] = 1;
        form->State.VoicedOpMute[2][3] = 1;
        // The expected state comes from running the same init on a copy of the current state.
        core::EditorState expected = form->State;
        c.init(expected, form->Tables);
        // Modified is set before the click, so the test sees that an init leaves it set.
        form->MarkModified();
        showVoice(0);
        forget();
        item(c.item).click();
        EXPECT_TRUE(same(store(), expected.Store));
        // The mutes are compared as well, because an init may reset them along with the store.
        EXPECT_TRUE(same(form->State.PartMute, expected.PartMute));
        EXPECT_TRUE(same(form->State.VoicedOpMute, expected.VoicedOpMute));
        EXPECT_EQ(trace(), c.trace);
        EXPECT_EQ(form->Proto.Modified, 1);
        EXPECT_EQ(form->UpdatingControls, 0);
    }
}

// Initialize All and File > New never throw unsaved data away: they go on only when it was
// saved, or the user chose not to save it.
TEST_F(EditCommands, InitialiseAllAsksForUnsavedData)
{
    const auto dir = std::filesystem::temp_directory_path() / ("qp_initall_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        bool modified;
        std::optional<ui::MessageAnswer> answer;  // none: no question
        std::optional<std::string> saveTo;        // Yes: the path chosen, none: cancelled
        bool goesOn;
    };
    // The last case names a file in a folder that does not exist, so the save fails and the
    // command stops.
    const Case cases[] = {
        {"unchanged data", false, std::nullopt, std::nullopt, true},
        {"Cancel", true, ui::MessageAnswer::Cancel, std::nullopt, false},
        {"No", true, ui::MessageAnswer::No, std::nullopt, true},
        {"Yes, Save As cancelled", true, ui::MessageAnswer::Yes, std::nullopt, false},
        {"Yes, saved", true, ui::MessageAnswer::Yes, (dir / "saved.qpd").string(), true},
        {"Yes, the write failed", true, ui::MessageAnswer::Yes, (dir / "missing" / "x.qpd").string(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from initial data and then edits a voice and the volume, giving data
        // that initialising would lose.
        core::InitAllData(form->State, form->Tables);
        fillVoice(store().Voice[3], "Edited", 5);
        store().PfmCommon.Volume = 3;
        const ParameterStore edited = store();
        // Modified is cleared and then set only for the cases that have unsaved data.
        form->Proto.ClearModified();
        if (c.modified) form->MarkModified();
        dialogs.boxes.clear();
        // An answer is queued only when a question is expected to be asked.
        if (c.answer) dialogs.answers.push_back(*c.answer);
        // After Yes, the Save As dialog is scripted to return the chosen path or to be cancelled.
        if (c.answer == ui::MessageAnswer::Yes) {
            if (c.saveTo)
                dialogs.chooseFile(*c.saveTo);
            else
                dialogs.cancelFile();
        }
        showVoice(2);
        // Send-all is stopped and any transfer ended first, so the test can see whether File > New
        // starts it, and so the command is not refused for a running transfer.
        auto& sendAll = window().timer("AllSendTimer");
        sendAll.setEnabled(false);
        form->endTransfer();
        forget();
        item("FileNewItem").click();

        if (c.answer) {
            ASSERT_FALSE(dialogs.boxes.empty());
            EXPECT_EQ(dialogs.boxes[0].text, "Do you want to save changes to file ?");
            EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
            EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Question);
            EXPECT_EQ(dialogs.boxes[0].buttons, ui::MessageButtons::YesNoCancel);
        } else {
            EXPECT_TRUE(dialogs.boxes.empty());
        }
        if (c.goesOn) {
            core::EditorState fresh;
            core::InitAllData(fresh, form->Tables);
            EXPECT_TRUE(same(store(), fresh.Store));
            // Going on refreshes the performance pages and then the shown voice, voice 2.
            EXPECT_EQ(trace(), (Trace{"RefreshPerformancePages", "RefreshVoicePage 2"}));
            // Send-all runs from its first step.
            EXPECT_TRUE(sendAll.enabled());
            EXPECT_EQ(sendAll.tag(), 0);
            EXPECT_TRUE(form->TransferRunning());
            EXPECT_EQ(form->Proto.Modified, 0);
            EXPECT_EQ(form->Form().caption(), "Quillon Pad");
        } else {
            // Stopping leaves the edited store, sends nothing and keeps the document marked
            // changed.
            EXPECT_TRUE(same(store(), edited));
            EXPECT_EQ(trace(), Trace{});
            EXPECT_FALSE(sendAll.enabled());
            EXPECT_EQ(form->Proto.Modified, 1);
        }
        if (c.saveTo && c.goesOn) {
            // What was saved is the data before it was initialised.
            ParameterStore saved{};
            // The file is read back, and it must hold the edited data.
            ASSERT_EQ(core::readDocument(*c.saveTo, saved), core::DocumentRead::Ok);
            EXPECT_TRUE(same(saved, edited));
        }
    }
    std::filesystem::remove_all(dir);
}

// Every command that replaces the store or sends dumps does nothing while a transfer runs:
// its dump could not go out, and a replaced store would be marked saved unsent.
TEST_F(EditCommands, CommandsThatReplaceOrSendDataWaitForARunningTransfer)
{
    // The document differs from the store in one value, so an Open that went through would change
    // the store.
    const auto document = std::filesystem::path(::testing::TempDir()) / "transfer_running.qpd";
    ParameterStore other = store();
    other.PfmPart[2].NoteShift = 5;
    ASSERT_TRUE(core::writeDocument(document, other));
    // Clipboards and an undo copy that each paste and the undo would use.
    showPartSheet(0);
    item("CopyC1").click();
    showPartSheet(1);
    item("Paste").click();
    showVoice(0, 0);
    item("OPCopy").click();
    // Send-all is started so that a transfer is running during every click below; Modified is then
    // set so that the check that it stays 1 means something.
    form->StartAllSendTimer();
    ASSERT_TRUE(form->TransferRunning());
    form->MarkModified();
    forget();
    const ParameterStore before = store();

    // Each case first makes its command possible: Open gets a file to choose, the pastes get
    // targets other than their sources, and Undo gets the part its paste went to.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"FileOpenItem", [&] { dialogs.chooseFile(document.string()); }},
        {"FileNewItem", [] {}},
        {"InitAll", [] {}},
        {"InitPfm", [] {}},
        {"InitVc2", [] {}},
        {"InitSys", [] {}},
        {"Paste", [&] { showPartSheet(3); }},
        {"OPPaste", [&] { showVoice(2, 1); }},
        {"Undo", [&] { showPartSheet(1); }},
        {"StorePfm", [] {}},
        {"StoreVc3", [] {}},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        setUp();
        forget();
        item(name).click();
        EXPECT_EQ(trace(), Trace{});
        EXPECT_TRUE(same(store(), before));
        EXPECT_TRUE(dialogs.boxes.empty());
        EXPECT_TRUE(dialogs.openRequests.empty());
        // No command may open a modal window either, such as the store dialogs.
        EXPECT_TRUE(dialogs.modalWindows.empty());
        EXPECT_EQ(form->Proto.Modified, 1);
        // A file choice scripted but not used must not reach the next case.
        dialogs.files.clear();
    }
    std::filesystem::remove(document);
}
