// The equalizer on the Effect sheet: three bands of frequency, gain and Q, the shapes of the
// low and high band, and the picture of the two shapes.
#include "core/file_dialogs.h"
#include "performance/performance_page.h"
#include "platform/ui/image.h"
#include "platform/ui/picture.h"
#include "tables/value_texts.h"

#include <utility>

namespace qp::performance {

namespace {
struct Band {
    const char* name;
    int freqKind;  // the value kind whose texts and offset the frequency takes
    int freqPage;  // the frequency bar's own page; its keys step by 10
    int freqRest;
};
constexpr Band kBands[3] = {{"Low", 5, 10, 0}, {"Mid", 10, 4, 0}, {"High", 6, 4, 26}};
constexpr int kGainCentre = 12;  // 0 dB

const core::FieldDesc& eqField(const std::string& band, const char* value)
{
    const auto* field = core::findField("TPfmEffect.EQ_" + band + value);
    if (!field) throw std::logic_error("no equalizer field " + band + value);
    return *field;
}

// A Q of 0..119 reads 0.1 to 12.0. A stored value beyond (a document may hold any number) has no
// text, as a frequency beyond its list has none.
std::function<std::string(int)> qText(const core::FieldDesc& q)
{
    return [min = q.min, max = q.max](int p) {
        return p >= min && p <= max ? tables::tenthsText(p + 1) : std::string();
    };
}

// The picture of a pair of band shapes (0 shelving, 1 peaking).
const char* eqPictureName(int low, int high)
{
    if (low == 0 && high == 0) return "eq_shelv_shelv.bmp";
    if (low == 0 && high == 1) return "eq_shelv_peak.bmp";
    if (low == 1 && high == 0) return "eq_peak_shelv.bmp";
    return "eq_peak_peak.bmp";
}
}  // namespace

void PerformancePage::addEqualizer()
{
    const auto& tables = form_.Tables;
    for (int b = 0; b < 3; ++b) {
        const Band& band = kBands[b];
        const std::string stem = std::string("Pfm_Effect_EQ_") + band.name;
        const int kind = band.freqKind;
        eqValues_[3 * b] =
            &families_.add(core::BarMember{.stem = stem + "Freq",
                                           .family = core::Family::ReadOnly,
                                           .field = &eqField(band.name, "Freq"),
                                           .rest = band.freqRest,
                                           .largeStep = band.freqPage,
                                           .pageStep = 10,
                                           .shown = core::Shown::Text,
                                           .text = [&tables, kind](int p) { return tables.valueText(p, kind); }});
        eqValues_[3 * b + 1] = &families_.add(core::BarMember{.stem = stem + "Gain",
                                                              .family = core::Family::ReadOnly,
                                                              .field = &eqField(band.name, "Gain"),
                                                              .rest = kGainCentre,
                                                              .largeStep = 4,
                                                              .pageStep = 4,
                                                              .shown = core::Shown::Signed,
                                                              .centre = kGainCentre});
        eqValues_[3 * b + 2] = &families_.add(core::BarMember{.stem = stem + "Q",
                                                              .family = core::Family::ReadOnly,
                                                              .field = &eqField(band.name, "Q"),
                                                              .largeStep = 10,
                                                              .pageStep = 10,
                                                              .shown = core::Shown::Text,
                                                              .text = qText(eqField(band.name, "Q"))});
    }
    // A shape brings its picture and, when peaking, its own Q; a picture that can't be read does
    // not keep the shape from reaching the synthesizer, and is reported once it has.
    const char* shaped[2] = {"Low", "High"};
    for (int k = 0; k < 2; ++k) {
        const char* band = shaped[k];
        eqShapes_[k] =
            &families_.add(core::ChoiceMember{.name = std::string("Pfm_Effect_EQ_") + band + "Shape",
                                              .field = &eqField(band, "Shape"),
                                              .also = [this, band](int index) { eqShapeClicked(band, index); },
                                              .after = [this](int) { reportEqPicture(); }});
    }
    window().get<ui::Image>("EQ_GraphImage").setStretch(true);
}

void PerformancePage::enableEqQ(const char* band, bool on)
{
    enableValueRow(std::string("Pfm_Effect_EQ_") + band + "Q", on);
}

void PerformancePage::eqShapeClicked(const char* band, int index)
{
    enableEqQ(band, index != 0);
    eqPictureError_ = loadEqPicture();
}

void PerformancePage::reportEqPicture()
{
    if (eqPictureError_.empty()) return;
    const std::string text = std::exchange(eqPictureError_, {});
    core::showFileError(text.c_str());
}

std::string PerformancePage::loadEqPicture()
{
    const int low = window().get<ui::RadioGroup>("Pfm_Effect_EQ_LowShape").itemIndex();
    const int high = window().get<ui::RadioGroup>("Pfm_Effect_EQ_HighShape").itemIndex();
    const auto path = GraphicsFolder / eqPictureName(low, high);
    // The picture shown already stays: a refresh with the same shapes reads no file.
    if (path == shownEqPicture_) return {};
    auto& image = window().get<ui::Image>("EQ_GraphImage");
    const auto load = ui::loadPicture(path);
    if (!load.ok()) {
        image.clearPicture();
        shownEqPicture_.clear();
        return "Cannot open file \"" + path.string() + "\". " + load.error;
    }
    image.setPicture(load.picture);
    shownEqPicture_ = path;
    return {};
}

void PerformancePage::RefreshEQ()
{
    enableEqQ("Low", true);
    enableEqQ("High", true);
    const auto& e = form_.Store().PfmEffect;
    families_.show(*eqShapes_[0], e.EQ_LowShape);
    families_.show(*eqShapes_[1], e.EQ_HighShape);
    const std::int32_t values[9] = {e.EQ_LowFreq, e.EQ_LowGain,  e.EQ_LowQ,     e.EQ_MidFreq, e.EQ_MidGain,
                                    e.EQ_MidQ,    e.EQ_HighFreq, e.EQ_HighGain, e.EQ_HighQ};
    for (std::size_t i = 0; i < eqValues_.size(); ++i) {
        const auto& pair = *eqValues_[i];
        pair.bar.setPosition(values[i]);
        // The gains read the bar, which keeps them within +-12; the other texts tell what the
        // store holds.
        const bool gain = i % 3 == 1;
        pair.edit.setText(core::ValueControls::shownText(pair.member, gain ? pair.bar.position() : values[i]));
    }
    if (window().get<ui::RadioGroup>("Pfm_Effect_EQ_LowShape").itemIndex() == 0) enableEqQ("Low", false);
    if (window().get<ui::RadioGroup>("Pfm_Effect_EQ_HighShape").itemIndex() == 0) enableEqQ("High", false);
    // Reported by the sheet's next show, not here: this runs inside transfers too.
    eqPictureError_ = loadEqPicture();
}

}  // namespace qp::performance
