// The EG-shape strip on the page: a chosen shape typed into the amplitude-EG boxes, Up and Down
// in the name edit, Write, Del, and the shape file through Open and Save.
#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "support/file_bytes.h"
#include "support/recorded_sleep.h"
#include "support/odd_files.h"
#include "support/paint_count.h"
#include "voice/eg_presets.h"
#include "voice_fixture.h"

namespace fs = std::filesystem;
using namespace qp;
using qp::test::Bytes;
using qp::test::pc;

namespace {

const std::vector<std::string> kFactoryNames = {
    "EG Init",   "Piano", "C-Perc",     "Organ",      "Guiter",     "Bass",       "Strings", "Ensemble",
    "Brass",     "Reed",  "Pipe",       "Synth Lead", "Synth Pad",  "Synth SE",   "Ethnic",  "Percussive",
    "Sound Efx", "Drums", "Synth Comp", "Voice",      "Cmbination", "MaterialWv", "Sequence"};

void putInt32(Bytes& b, std::int32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// A shape file: the header with `count`, then the given records (name; Hold, Time1..4,
// TimeScaling, Level1..4), the rest of the 128 records zero.
Bytes shapeFile(std::int32_t count, const std::vector<std::pair<std::string, std::array<std::int32_t, 10>>>& records,
                std::int32_t version = 100)
{
    Bytes b = {'Q', 'u', 'i', 'l', 'l', 'o', 'n', '_', 'P', 'a', 'd', 'E', 'G', 0, 0, 0};
    putInt32(b, version);
    putInt32(b, count);
    for (const auto& [name, values] : records) {
        Bytes field(12, 0);
        std::copy(name.begin(), name.end(), field.begin());
        b.insert(b.end(), field.begin(), field.end());
        for (auto v : values) putInt32(b, v);
    }
    b.resize(6680, 0);
    return b;
}

// Both dialogs of the shape file: one filter, the folder "data", the extension "eg".
void expectShapeFileDialog(const ui::FileDialogRequest& r, const char* title)
{
    EXPECT_EQ(r.title, title);
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].description, "RO1V EG Shape File(*.eg)");
    EXPECT_EQ(r.filters[0].pattern, "*.eg");
    EXPECT_EQ(r.initialFolder, "data");
    EXPECT_EQ(r.defaultExtension, "eg");
}

constexpr std::array<std::int32_t, 10> kEGInit = {0, 0, 20, 20, 0, 0, 99, 99, 99, 0};

struct ShapeStrip : test::VoiceTest {
    test::RecordedSleep sleeps;

    ui::ComboBox& list() { return get<ui::ComboBox>("Vc_OpPresetEG"); }
    ui::EditBox& nameEdit() { return get<ui::EditBox>("Vc_OpPresetEGEdit"); }
    void click(const char* button) { get<ui::Button>(button).click(); }
    fs::path file(const std::string& name) { return settings.path() / name; }
    void open(const fs::path& p)
    {
        dialogs.chooseFile(p.string());
        click("Vc_OpEGShapeOpen");
    }
    // The shown operator's amplitude EG as the boxes show it, in record order.
    std::array<int, 10> boxes()
    {
        std::array<int, 10> v{};
        const char* stems[] = {"Hold", "Time1", "Time2", "Time3", "Time4", "TimeScaling", "Lv1", "Lv2", "Lv3", "Lv4"};
        for (int i = 0; i < 10; ++i)
            v[i] = std::stoi(get<ui::EditBox>(std::string("Vc_OpEG") + stems[i] + "Edit").text());
        return v;
    }
    std::vector<std::string> factoryPlus(std::vector<std::string> more)
    {
        auto items = kFactoryNames;
        items.insert(items.end(), more.begin(), more.end());
        return items;
    }
};

}  // namespace

TEST_F(ShapeStrip, PianoTypesSixChangedValuesIntoTheVoicedOperatorNinePausesApart)
{
    const int drawn = voicePage->envelopeDraws()[2];
    list().userSelect(1);

    // Time2 68, Lv2 75, Time3 80, Lv3 0, Time4 43, TimeScaling 4; the rest already stand.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x60, 0, 0x11, 0x44), pc(0x60, 0, 0x0D, 0x4B), pc(0x60, 0, 0x12, 0x50),
                                          pc(0x60, 0, 0x0E, 0x00), pc(0x60, 0, 0x13, 0x2B), pc(0x60, 0, 0x15, 0x04)}));
    EXPECT_EQ(sleeps.pauses, std::vector<int>(9, 50));
    const auto& op = store().Voice[0].VoicedOp[0];
    EXPECT_EQ((std::array<int, 6>{op.EGTime2, op.EGLv2, op.EGTime3, op.EGLv3, op.EGTime4, op.EGTimeScaling}),
              (std::array<int, 6>{31, 24, 19, 99, 56, 4}));
    EXPECT_EQ(boxes(), (std::array<int, 10>{0, 0, 68, 80, 43, 4, 99, 75, 0, 0}));
    EXPECT_EQ(voicePage->envelopeDraws()[2], drawn + 5);  // each changed value but the time scaling
    EXPECT_EQ(nameEdit().text(), "Piano");
    EXPECT_TRUE(nameEdit().focused());
    EXPECT_EQ(nameEdit().selStart(), 0);
    EXPECT_EQ(nameEdit().selLength(), 5);

    // "EG Init" on "EG Init" values: nothing changes, nothing goes, the pauses are kept.
    chooseOperator(1);  // VOp2, untouched since start-up
    midi.clearLog();
    sleeps.pauses.clear();
    list().userSelect(0);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(sleeps.pauses, std::vector<int>(9, 50));
    EXPECT_EQ(nameEdit().text(), "EG Init");
}

// The pauses hold the event loop, so a picture that only asked to be painted would stand still
// until the end; each changed value's picture is on screen before the next pause instead.
TEST_F(ShapeStrip, TheAmplitudePictureIsOnScreenAfterEachChangedValueBeforeTheNextPause)
{
    QWidget* picture = get<ui::Image>("Vc_OpEGGraph").widget();
    ASSERT_TRUE(picture->isVisible());
    QCoreApplication::processEvents();  // what start-up left to paint
    test::PaintCount paints(picture);
    std::vector<int> paintedAtPause;
    os::SleepOverride pauses([&](int) { paintedAtPause.push_back(paints.count); });
    list().userSelect(1);  // "Piano"

    // Hold, Time1 and Lv1 stand; Time2, Lv2, Time3, Lv3 and Time4 each draw; Lv4 stands, and
    // the time scaling, written after the last pause, is not in the picture.
    EXPECT_EQ(paintedAtPause, (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5, 5}));
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 5);  // nothing was left over for the event loop
}

TEST_F(ShapeStrip, SynthSEGoesToTheUnvoicedOperatorOfTheShownVoice)
{
    chooseVoice(2);
    chooseOperator(9);  // UOp2
    midi.clearLog();
    list().userSelect(13);

    // Hold 32, Time1 61, Lv3 0, TimeScaling 7 at the unvoiced addresses.
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x62, 1, 0x38, 0x20), pc(0x62, 1, 0x34, 0x3D), pc(0x62, 1, 0x32, 0x00),
                                          pc(0x62, 1, 0x39, 0x07)}));
    const auto& op = store().Voice[2].UnvoicedOp[1];
    EXPECT_EQ((std::array<int, 4>{op.EGHold, op.EGTime1, op.EGLv3, op.EGTimeScaling}),
              (std::array<int, 4>{67, 38, 99, 7}));
    EXPECT_EQ(store().Voice[2].VoicedOp[1].EGHold, 99);  // the voiced operator keeps its own
}

TEST_F(ShapeStrip, UpAndDownStepAndApplyAndAnOperatorTabClearsTheSelectionOnly)
{
    struct Step {
        int selectedBefore;
        int key;
        int selectedAfter;  // -1: nothing applied
    };
    const std::vector<Step> steps = {
        {-1, Qt::Key_Down, 0},                          // no selection: the first
        {0, Qt::Key_Down, 1},  {22, Qt::Key_Down, 22},  // the last again
        {0, Qt::Key_Up, 0},                             // the first again
        {7, Qt::Key_Up, 6},    {-1, Qt::Key_Up, -1},    // no selection: nothing
        {3, Qt::Key_Left, -1},                          // another key: nothing
    };
    for (const auto& s : steps) {
        list().setItemIndex(s.selectedBefore);
        nameEdit().setText("typed");
        sleeps.pauses.clear();
        key("Vc_OpPresetEGEdit", static_cast<Qt::Key>(s.key));
        const bool applied = s.selectedAfter >= 0;
        EXPECT_EQ(list().itemIndex(), applied ? s.selectedAfter : s.selectedBefore) << s.selectedBefore << " " << s.key;
        EXPECT_EQ(sleeps.pauses.size(), applied ? 9u : 0u) << s.selectedBefore << " " << s.key;
        EXPECT_EQ(nameEdit().text(), applied ? kFactoryNames[s.selectedAfter] : "typed");
    }

    // Down from "Piano" to "C-Perc" reaches the operator.
    list().setItemIndex(1);
    key("Vc_OpPresetEGEdit", Qt::Key_Down);
    EXPECT_EQ(boxes(), (std::array<int, 10>{0, 0, 57, 37, 43, 0, 98, 26, 0, 0}));

    chooseOperator(3);
    EXPECT_EQ(list().itemIndex(), -1);
    EXPECT_EQ(nameEdit().text(), "C-Perc");
    list().setItemIndex(4);
    chooseVoice(1);
    EXPECT_EQ(list().itemIndex(), -1);
}

TEST_F(ShapeStrip, WriteAddsTheShownEnvelopeUnderItsNameAndKeepsTheSelection)
{
    // Shown hold 1, times 2, 3, 4, 5, levels 6, 7, 8, 9, time scaling 3.
    form->UpdatingControls = 1;
    const std::pair<const char*, int> bars[] = {{"Hold", 98},  {"Time1", 97},     {"Time2", 96}, {"Time3", 95},
                                                {"Time4", 94}, {"Lv1", 93},       {"Lv2", 92},   {"Lv3", 91},
                                                {"Lv4", 90},   {"TimeScaling", 3}};
    for (const auto& [stem, position] : bars)
        get<ui::ScrollBar>(std::string("Vc_OpEG") + stem + "Bar").setPosition(position);
    form->UpdatingControls = 0;
    list().setItemIndex(5);

    struct Case {
        const char* typed;
        const char* added;
    };
    const Case cases[] = {
        {"Piano", "Piano*"}, {"Piano", "Piano*"}, {"Piano*", "Piano**"}, {"Synth Lead", "Synth Lead"}};
    std::vector<std::string> expected = kFactoryNames;
    for (const auto& c : cases) {
        nameEdit().setText(c.typed);
        click("Vc_OpEGShapeWrite");
        expected.push_back(c.added);
        EXPECT_EQ(list().items(), expected) << c.typed;
        EXPECT_EQ(nameEdit().text(), c.added);
        EXPECT_EQ(list().itemIndex(), 5);
    }
    const auto& added = form->Tables.egShapePreset(23);
    EXPECT_STREQ(added.Name, "Piano*");
    EXPECT_EQ((std::array<int, 10>{added.Hold, added.Time1, added.Time2, added.Time3, added.Time4, added.TimeScaling,
                                   added.Level1, added.Level2, added.Level3, added.Level4}),
              (std::array<int, 10>{1, 2, 3, 4, 5, 3, 6, 7, 8, 9}));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(dialogs.boxes.empty());

    nameEdit().setText("");
    click("Vc_OpEGShapeWrite");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
    EXPECT_EQ(dialogs.boxes[0].text, "Please input EG Shape name!");
    EXPECT_EQ(list().items(), expected);
}

TEST_F(ShapeStrip, WriteRefusesAFullListAndDeleteMakesRoom)
{
    const auto path = file("full.eg");
    test::writeBytes(path, shapeFile(128, {{"First", kEGInit}}));
    open(path);
    ASSERT_EQ(list().itemCount(), 128);

    nameEdit().setText("More");
    click("Vc_OpEGShapeWrite");
    EXPECT_EQ(dialogs.boxTexts(),
              std::vector<std::string>{"Sorry. EGShape can't record setting by up to 127 records."});
    EXPECT_EQ(list().itemCount(), 128);

    list().setItemIndex(0);
    click("Vc_OpEGShapeDel");
    nameEdit().setText("More");
    click("Vc_OpEGShapeWrite");
    EXPECT_EQ(list().itemCount(), 128);
    EXPECT_EQ(list().items().back(), "More");
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

TEST_F(ShapeStrip, DeleteClosesTheGapAndClearsTheLastRecord)
{
    nameEdit().setText("EG Init");
    list().setItemIndex(0);
    click("Vc_OpEGShapeDel");

    EXPECT_EQ(list().items(), std::vector<std::string>(kFactoryNames.begin() + 1, kFactoryNames.end()));
    EXPECT_EQ(nameEdit().text(), "");
    const auto& first = form->Tables.egShapePreset(0);
    EXPECT_STREQ(first.Name, "Piano");
    EXPECT_EQ(first.Time3, 80);
    EXPECT_STREQ(form->Tables.egShapePreset(21).Name, "Sequence");
    const auto& freed = form->Tables.egShapePreset(22);
    EXPECT_STREQ(freed.Name, "");
    EXPECT_EQ(freed.Level1 + freed.Time2 + freed.Time3, 0);

    // Without a selection nothing goes; the name edit is cleared all the same.
    nameEdit().setText("Piano");
    click("Vc_OpEGShapeDel");
    EXPECT_EQ(list().itemCount(), 22);
    EXPECT_EQ(nameEdit().text(), "");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ShapeStrip, SaveAndOpenKeepTheListAndItsValues)
{
    const auto path = file("mine.eg");
    nameEdit().setText("Mine");
    list().setItemIndex(2);
    dialogs.chooseFile(path.string());
    click("Vc_OpEGShapeSave");

    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    expectShapeFileDialog(dialogs.saveRequests[0], "Quillon Pad EG Shape File SaveDialog");
    EXPECT_TRUE(dialogs.saveRequests[0].overwritePrompt);
    const Bytes saved = test::readBytes(path);
    ASSERT_EQ(saved.size(), 6680u);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 24),
              (Bytes{0x51, 0x75, 0x69, 0x6C, 0x6C, 0x6F, 0x6E, 0x5F, 0x50, 0x61, 0x64, 0x45,
                     0x47, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x17, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Bytes(saved.begin() + 76, saved.begin() + 88),
              (Bytes{0x50, 0x69, 0x61, 0x6E, 0x6F, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(nameEdit().text(), "");
    EXPECT_EQ(list().itemIndex(), 2);

    // Changed, then opened again: the saved list, no selection, an empty name.
    tables::DisplayTables factory;
    tables::InitDisplayTables(factory);
    list().setItemIndex(0);
    click("Vc_OpEGShapeDel");
    nameEdit().setText("Mine");
    click("Vc_OpEGShapeWrite");
    nameEdit().setText("Other");
    list().setItemIndex(3);
    open(path);

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    expectShapeFileDialog(dialogs.openRequests[0], "Quillon Pad OpenDialog");
    EXPECT_EQ(list().items(), kFactoryNames);
    EXPECT_EQ(list().itemIndex(), -1);
    EXPECT_EQ(list().text(), "");
    EXPECT_EQ(nameEdit().text(), "");
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(std::memcmp(&form->Tables.egShapePreset(i), &factory.egShapePreset(i), 52), 0) << i;
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(ShapeStrip, OpenRefusesWhatIsNotAShapeFileAndKeepsTheList)
{
    Bytes shorter = shapeFile(1, {{"Short", kEGInit}});
    shorter.pop_back();
    Bytes longer = shapeFile(1, {{"Long", kEGInit}});
    longer.push_back(0);
    Bytes otherMagic = shapeFile(1, {{"Magic", kEGInit}});
    otherMagic[12] = 'X';  // "Quillon_PadEX"
    const std::pair<const char*, Bytes> files[] = {{"6679.eg", shorter},
                                                   {"6681.eg", longer},
                                                   {"v101.eg", shapeFile(1, {{"Later", kEGInit}}, 101)},
                                                   {"magic.eg", otherMagic}};
    list().setItemIndex(4);
    nameEdit().setText("Kept");
    for (const auto& [name, bytes] : files) {
        test::writeBytes(file(name), bytes);
        dialogs.boxes.clear();
        open(file(name));
        ASSERT_EQ(dialogs.boxes.size(), 1u) << name;
        EXPECT_EQ(dialogs.boxes[0].caption, "Quillon Pad");
        EXPECT_EQ(dialogs.boxes[0].text, "File Error: This file is not Quillon Pad's file or broken file");
        EXPECT_EQ(dialogs.boxes[0].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(list().items(), kFactoryNames) << name;
        EXPECT_EQ(list().itemIndex(), 4) << name;
        EXPECT_EQ(nameEdit().text(), "Kept") << name;
        EXPECT_STREQ(form->Tables.egShapePreset(0).Name, "EG Init") << name;
    }

    // Cancelled: nothing at all.
    dialogs.boxes.clear();
    dialogs.cancelFile();
    click("Vc_OpEGShapeOpen");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(list().items(), kFactoryNames);
}

// A pipe would keep the editor waiting for a writer: it, a device and a folder are refused
// unread, as a file of the wrong size is.
TEST_F(ShapeStrip, OpenRefusesAPipeUnread)
{
    test::WatchedFifo fifo(file("pipe.eg"));
    ASSERT_TRUE(fifo.made());
    list().setItemIndex(4);
    nameEdit().setText("Kept");
    for (const fs::path& p : {fifo.path(), fs::path("/dev/zero"), settings.path()}) {
        dialogs.boxes.clear();
        open(p);
        EXPECT_EQ(dialogs.boxTexts(), std::vector<std::string>{"File Error: This file is not Quillon Pad's file or broken file"})
            << p;
        EXPECT_EQ(list().items(), kFactoryNames) << p;
        EXPECT_EQ(list().itemIndex(), 4) << p;
        EXPECT_EQ(nameEdit().text(), "Kept") << p;
    }
    EXPECT_FALSE(fifo.openedForReading());

    // A file that opens but can't be read says so.
    dialogs.boxes.clear();
    open("/proc/self/mem");
    EXPECT_EQ(dialogs.boxTexts(),
              std::vector<std::string>{"Can't perform one of the following file operations: Open, Seek, Read, Close."});
    EXPECT_EQ(list().items(), kFactoryNames);
}

TEST_F(ShapeStrip, OpenedCountsAndValuesOutsideTheirRanges)
{
    test::writeBytes(file("200.eg"), shapeFile(200, {{"A", kEGInit}}));
    open(file("200.eg"));
    EXPECT_EQ(list().itemCount(), 128);
    EXPECT_EQ(list().items()[0], "A");

    test::writeBytes(file("none.eg"), shapeFile(-1, {{"B", kEGInit}}));
    open(file("none.eg"));
    EXPECT_EQ(list().itemCount(), 0);
    key("Vc_OpPresetEGEdit", Qt::Key_Down);  // an empty list: nothing to step to
    EXPECT_TRUE(sleeps.pauses.empty());

    // Hold 150, Time2 -5, TimeScaling 9 reach the boxes as 99, 0 and 7; they stay in the table.
    test::writeBytes(file("odd.eg"), shapeFile(1, {{"Odd", {150, 0, -5, 20, 0, 9, 99, 99, 99, 0}}}));
    open(file("odd.eg"));
    midi.clearLog();
    list().userSelect(0);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x60, 0, 0x14, 0x63), pc(0x60, 0, 0x11, 0x00), pc(0x60, 0, 0x15, 0x07)}));
    EXPECT_EQ(form->Tables.egShapePreset(0).Hold, 150);
    EXPECT_EQ(form->Tables.egShapePreset(0).Time2, -5);
}

TEST_F(ShapeStrip, AFailedSaveSaysSoAndLeavesTheOldFileWhole)
{
    const auto path = file("old.eg");
    const Bytes old = shapeFile(1, {{"Old", kEGInit}});
    test::writeBytes(path, old);
    nameEdit().setText("Name");
    const auto end = test::runInChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;  // smaller than a shape file
        ::setrlimit(RLIMIT_FSIZE, &limit);
        dialogs.chooseFile(path.string());
        click("Vc_OpEGShapeSave");
        if (dialogs.boxes.size() != 1) return 1;
        if (dialogs.boxes[0].caption != "File Error") return 2;
        if (dialogs.boxes[0].text != "Can't perform one of the following file operations: Write.") return 3;
        if (!nameEdit().text().empty()) return 4;
        return 0;
    });
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 0);
    EXPECT_EQ(test::readBytes(path), old);
}
