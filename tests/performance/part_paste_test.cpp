// Edit > Copy and Paste of a part with the Performance page itself: the mute buttons' handlers
// send the part volumes again after the dump.
#include "page_fixture.h"

using namespace qp;
using test::Bytes;
using test::pc;
using Entry = midi::RecordingBackend::Entry;

namespace {
struct PartPaste : test::PageTest {
    // Pasting waits for a running transfer; the start-up's receive-all is let go.
    PartPaste() { stopStartUpTransfer(); }
    void click(const char* item) { form->Form().mainMenu().find(item)->click(); }
};
}  // namespace

TEST_F(PartPaste, Part1OntoPart3SendsTheDumpThenTheVolumesAfterASecond)
{
    auto& parts = store().PfmPart;
    const int volumes[] = {90, 80, 70, 60};
    for (int p = 0; p < 4; ++p) parts[p].Volume = volumes[p];
    parts[0].RcvCh = 0;
    parts[2].RcvCh = 5;
    get<ui::ToggleButton>("Pfm_PartMuteBtn2").click();

    click("CopyC1");
    get<ui::TabControl>("Pfm_PartTab").userSelect(2);
    midi.clearLog();
    click("Paste");

    EXPECT_EQ(parts[2].Volume, 90);
    EXPECT_EQ(parts[2].RcvCh, 5);
    EXPECT_EQ(get<ui::EditBox>("Pfm_Part_VolumeEdit").text(), "90");
    const auto& log = midi.log();
    ASSERT_EQ(log.size(), 6u);
    // The performance dump to its edit buffer, with part 3's bytes from 192 + 2 * 52 on.
    const Bytes& dump = log[0].bytes;
    ASSERT_EQ(dump.size(), 411u);
    EXPECT_EQ(Bytes(dump.begin(), dump.begin() + 9), (Bytes{0xF0, 0x43, 0x02, 0x5E, 0x03, 0x10, 0x10, 0x00, 0x00}));
    EXPECT_EQ(dump[9 + 296 + 0x0B], 90);  // volume from part 1
    EXPECT_EQ(dump[9 + 296 + 0x04], 5);   // its own receive channel
    EXPECT_EQ(log[1], (Entry{.kind = Entry::Kind::Pause, .ms = 1000}));
    // Part 2 is muted.
    const std::vector<Bytes> volumesSent = {log[2].bytes, log[3].bytes, log[4].bytes, log[5].bytes};
    EXPECT_EQ(volumesSent, (std::vector<Bytes>{pc(0x30, 0, 0x0B, 0, 90), pc(0x31, 0, 0x0B, 0, 0),
                                               pc(0x32, 0, 0x0B, 0, 90), pc(0x33, 0, 0x0B, 0, 60)}));
    EXPECT_EQ(form->Proto.Modified, 1);
}
