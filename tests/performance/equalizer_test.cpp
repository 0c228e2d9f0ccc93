// The equalizer: its three bands on the wire, the band shapes with their pictures and Q
// controls, and what happens when a picture can't be read.
#include <filesystem>
#include <limits>

#include "effect_fixture.h"
#include "platform/ui/picture.h"

using namespace qp;
using test::Bytes;
using test::pc;

namespace fs = std::filesystem;

namespace {
struct Equalizer : test::EffectSheetTest {
    ui::ScrollBar& bar(const std::string& stem) { return get<ui::ScrollBar>("Pfm_Effect_EQ_" + stem + "Bar"); }
    ui::EditBox& edit(const std::string& stem) { return get<ui::EditBox>("Pfm_Effect_EQ_" + stem + "Edit"); }
    bool qEnabled(const std::string& band)
    {
        const std::string stem = "Pfm_Effect_EQ_" + band + "Q";
        const bool on = form->Form().find(stem + "Text")->enabled();
        EXPECT_EQ(form->Form().find(stem + "Bar")->enabled(), on);
        EXPECT_EQ(form->Form().find(stem + "Edit")->enabled(), on);
        return on;
    }
    // Whether the picture shown is the one in this file.
    bool shows(const fs::path& file)
    {
        const auto load = ui::loadPicture(file);
        return load.ok() &&
               get<ui::Image>("EQ_GraphImage").bitmap() == load.picture.image().convertToFormat(QImage::Format_RGB32);
    }
    // A graphics folder of the test's own, with every picture but `missing`.
    fs::path graphicsWithout(const std::string& missing)
    {
        const fs::path folder = settings.path() / "graphics";
        fs::create_directories(folder);
        for (const auto& entry : fs::directory_iterator(os::programFolder() / "graphics"))
            if (entry.path().filename() != missing) fs::copy_file(entry.path(), folder / entry.path().filename());
        return folder;
    }
};
}  // namespace

TEST_F(Equalizer, GainsFrequenciesAndQOnTheWire)
{
    for (const auto& [position, text] : {std::pair{0, "-12"}, std::pair{12, "+0"}, std::pair{24, "+12"}}) {
        bar("LowGain").setPosition(position);
        EXPECT_EQ(edit("LowGain").text(), text);
    }
    bar("HighQ").setPosition(5);
    EXPECT_EQ(edit("HighQ").text(), "0.6");
    bar("HighQ").setPosition(119);
    EXPECT_EQ(edit("HighQ").text(), "12.0");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x34, 0, 0x34), pc(0x10, 0x01, 0x34, 0, 0x40),
                                          pc(0x10, 0x01, 0x34, 0, 0x4C), pc(0x10, 0x01, 0x3D, 0, 0x06),
                                          pc(0x10, 0x01, 0x3D, 0, 0x78)}));

    // The mid frequency's keys step by 10 though its bar's page is 4; the bar stops at 0.
    EXPECT_EQ(bar("MidFreq").largeStep(), 4);
    bar("MidFreq").setPosition(5);
    midi.clearLog();
    key(edit("MidFreq"), Qt::Key_PageDown);
    EXPECT_EQ(edit("MidFreq").text(), "100");
    EXPECT_EQ(bar("MidFreq").position(), 0);
    // A gain's keys step by 4.
    key(edit("LowGain"), Qt::Key_PageDown);
    EXPECT_EQ(edit("LowGain").text(), "+8");
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x39, 0, 0x0E), pc(0x10, 0x01, 0x34, 0, 0x48)}));
    EXPECT_EQ(store().PfmEffect.EQ_LowGain, 20);
}

TEST_F(Equalizer, ShapesChooseThePictureAndTheirOwnQ)
{
    const fs::path graphics = os::programFolder() / "graphics";
    EXPECT_TRUE(shows(graphics / "eq_shelv_shelv.bmp"));
    EXPECT_FALSE(qEnabled("Low"));
    EXPECT_FALSE(qEnabled("High"));
    EXPECT_TRUE(qEnabled("Mid"));

    get<ui::RadioGroup>("Pfm_Effect_EQ_HighShape").userClick(1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x3E, 0, 0x01)}));
    EXPECT_TRUE(shows(graphics / "eq_shelv_peak.bmp"));
    EXPECT_FALSE(qEnabled("Low"));
    EXPECT_TRUE(qEnabled("High"));
    // A disabled Q keeps its value.
    EXPECT_EQ(store().PfmEffect.EQ_LowQ, 6);

    // Showing the sheet again keeps the shapes, the picture and the Q controls.
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(0);
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(2);
    EXPECT_EQ(get<ui::RadioGroup>("Pfm_Effect_EQ_HighShape").itemIndex(), 1);
    EXPECT_TRUE(shows(graphics / "eq_shelv_peak.bmp"));
    EXPECT_TRUE(qEnabled("High"));

    get<ui::RadioGroup>("Pfm_Effect_EQ_LowShape").userClick(1);
    EXPECT_TRUE(shows(graphics / "eq_peak_peak.bmp"));
    EXPECT_TRUE(qEnabled("Low"));
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Equalizer, AMissingPictureStillLetsTheShapeThroughAndIsReported)
{
    page->GraphicsFolder = graphicsWithout("eq_shelv_peak.bmp");
    std::size_t sentWhenReported = 0;
    dialogs.whileOpen = [&](const ui::MessageBoxRequest&) { sentWhenReported = sent().size(); };
    get<ui::RadioGroup>("Pfm_Effect_EQ_HighShape").userClick(1);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x3E, 0, 0x01)}));
    EXPECT_EQ(form->Proto.Modified, 1);
    EXPECT_EQ(store().PfmEffect.EQ_HighShape, 1);
    EXPECT_TRUE(qEnabled("High"));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(sentWhenReported, 1u);  // after the shape went out
    EXPECT_EQ(dialogs.boxes[0].caption, "File Error");
    EXPECT_NE(dialogs.boxes[0].text.find("eq_shelv_peak.bmp"), std::string::npos);
    EXPECT_TRUE(get<ui::Image>("EQ_GraphImage").bitmap().isNull());
}

TEST_F(Equalizer, WhileATransferRunsAMissingPictureWaitsForTheSheetToBeShown)
{
    page->GraphicsFolder = graphicsWithout("eq_peak_shelv.bmp");
    store().PfmEffect.EQ_LowShape = 1;
    ASSERT_TRUE(form->beginTransfer("AllRcvTimer"));
    form->Form().timer("AllRcvTimer").setEnabled(false);
    page->RefreshPerformancePages();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(get<ui::Image>("EQ_GraphImage").bitmap().isNull());
    EXPECT_EQ(form->UpdatingControls, 0);
    // Shown while the transfer still runs: no box yet.
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(0);
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(2);
    EXPECT_TRUE(dialogs.boxes.empty());
    form->endTransfer();

    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(0);
    get<ui::PageControl>("Pfm_PageControl").setActivePageIndex(2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_NE(dialogs.boxes[0].text.find("eq_peak_shelv.bmp"), std::string::npos);
    EXPECT_EQ(form->UpdatingControls, 0);
    EXPECT_TRUE(sent().empty());
    // The controls work.
    bar("LowQ").setPosition(10);
    EXPECT_EQ(sent(), (std::vector<Bytes>{pc(0x10, 0x01, 0x36, 0, 11)}));
}

// A document may hold values beyond the bars: each bar stops at its end, a value that has no
// text shows none, and nothing is sent or stored.
TEST_F(Equalizer, ValuesBeyondTheBarsShowNoText)
{
    auto& e = store().PfmEffect;
    e.EQ_LowFreq = 300;
    e.EQ_LowQ = std::numeric_limits<std::int32_t>::max();
    e.EQ_MidQ = 120;
    e.EQ_HighQ = -5;
    page->RefreshPerformancePages();
    EXPECT_EQ(bar("LowFreq").position(), 36);
    EXPECT_EQ(bar("LowQ").position(), 119);
    EXPECT_EQ(bar("MidQ").position(), 119);
    EXPECT_EQ(bar("HighQ").position(), 0);
    for (const char* stem : {"LowFreq", "LowQ", "MidQ", "HighQ"}) EXPECT_EQ(edit(stem).text(), "") << stem;
    EXPECT_EQ(e.EQ_LowQ, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(sent().empty());
}
