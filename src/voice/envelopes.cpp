// The envelopes of the page: the FilterEG and PitchEG sheets, and the operator's amplitude and
// frequency EG groups, with their four pictures. Every pair is a member of the value families;
// a member whose value the picture shows redraws it after its edit box shows the new value.
// The pictures read what the bars show, so a lone sign typed in an edit box draws that bar's
// value.
#include <string>

#include "voice/envelope_pictures.h"
#include "voice/voice_page.h"

namespace qp::voice {

using core::BarMember;
using core::Family;
using core::Select;
using core::Shown;
using core::TVcCommon;
using core::TVcUnvoicedOp;
using core::TVcVoicedOp;

namespace {

using CommonField = std::int32_t TVcCommon::*;
using VoicedField = std::int32_t TVcVoicedOp::*;
using UnvoicedField = std::int32_t TVcUnvoicedOp::*;

// Indexes envelopeDraws_, one draw counter per picture, as drawEnvelope is passed them.
enum Picture { FilterPicture, PitchPicture, OperatorPicture, FreqPicture };

// An envelope time on a vertical bar: shown and sent as 99 - p, the keys as the arrows point.
BarMember egTime(const std::string& stem, const core::FieldDesc& f, Select select, int maxLength)
{
    // Example: bar position 20 shows and sends 79; maxLength is 2 for filter and operator times
    // and 3 for pitch times.
    return {.stem = stem,
            .field = &f,
            .select = select,
            .rest = 99,
            .largeStep = 10,
            .pageStep = 10,
            .reversedKeys = true,
            .shown = Shown::Reversed99,
            .maxLength = maxLength};
}

// A filter or pitch EG level on a vertical bar: shown as 50 - p.
BarMember egLevel(const std::string& stem, const core::FieldDesc& f)
{
    // Example: position 0 shows +50, 50 shows 0 and 100 shows -50; maxLength 3 leaves room for a
    // sign and two digits.
    return {.stem = stem,
            .family = Family::Signed,
            .field = &f,
            .select = Select::Voice,
            .rest = 50,
            .largeStep = 10,
            .pageStep = 10,
            .reversedKeys = true,
            .shown = Shown::SignedReversed,
            .centre = 50,
            .maxLength = 3};
}

// An operator member serves both operator kinds.
BarMember forOperators(BarMember m, UnvoicedField unvoiced)
{
    // ShowOperatorEnvelopes reads through this field for the unvoiced half of its operator numbers
    // and through field for the voiced half.
    m.unvoicedField = &core::fieldOf(unvoiced);
    return m;
}

// The number a bar's edit box shows for its position.
int shownValue(const core::BarPair& p)
{
    // Goes from the bar's position through the same text the edit shows, so a picture draws the
    // bar's value even while the edit holds partial input. Example: an envelope-time bar at
    // position 20 gives 79.
    return std::stoi(core::ValueControls::shownText(p.member, p.bar.position()));
}

}  // namespace

// Registers each envelope pair once. The pointers it keeps in the row lists and envelopePairs_ are
// what refresh and drawing read later, so it runs before either.
void VoicePage::addEnvelopeMembers()
{
    auto& f = families_;
    auto& eg = envelopePairs_;
    // Turns a drawing method into the int-taking callback that a member's also slot holds; the int
    // is ignored.
    const auto redraw = [this](void (VoicePage::*draw)()) { return [this, draw](int) { (this->*draw)(); }; };
    const auto common = [](CommonField field) -> const core::FieldDesc& { return core::fieldOf(field); };
    // Members with a picture redraw it after their value changes; the others get no also callback.
    // The returned pair lives in families_ and is kept by address.
    const auto add = [&](BarMember m, void (VoicePage::*draw)() = nullptr) -> const core::BarPair& {
        if (draw) m.also = redraw(draw);
        return f.add(std::move(m));
    };

    // The FilterEG and PitchEG sheets, each in the order the common refresh fills it.
    const auto voice = Select::Voice;
    // Adds the member and records it as a row, so showRows fills the sheet in the order of these
    // calls.
    const auto sheetRow = [&](std::vector<Row>& rows, BarMember m, void (VoicePage::*draw)() = nullptr) {
        const auto* p = &add(std::move(m), draw);
        rows.push_back({.pair = p});
        return p;
    };
    const auto filterTime = [&](const char* n, CommonField field) {
        return sheetRow(filterEGRows_, egTime(std::string("Vc_FilterEGTime") + n, common(field), voice, 2),
                        &VoicePage::DrawFilterEG);
    };
    const auto filterLevel = [&](const char* n, CommonField field) {
        return sheetRow(filterEGRows_, egLevel(std::string("Vc_FilterEGLv") + n, common(field)),
                        &VoicePage::DrawFilterEG);
    };
    // The pairs kept in envelopePairs_ are what the Draw methods read; rows kept only as rows,
    // such as time scaling, never reach a picture.
    eg.filterTime = {filterTime("1", &TVcCommon::FilterEGTime1), filterTime("2", &TVcCommon::FilterEGTime2),
                     filterTime("3", &TVcCommon::FilterEGTime3), filterTime("4", &TVcCommon::FilterEGTime4)};
    // Time scaling and attack-time velocity sensitivity share one byte; the field table packs it.
    sheetRow(filterEGRows_,
             plainPair("Vc_FilterEGTimeScaling", common(&TVcCommon::FilterEGTimeScaling), voice, 1, 1, 1));
    eg.filterLevel = {filterLevel("1", &TVcCommon::FilterEGLv1), filterLevel("2", &TVcCommon::FilterEGLv2),
                      filterLevel("3", &TVcCommon::FilterEGLv3), filterLevel("4", &TVcCommon::FilterEGLv4)};
    // Depth changes redraw the filter picture, since filterEGGeometry folds the depth into every
    // level.
    eg.filterDepth =
        sheetRow(filterEGRows_, signedPair("Vc_FilterEGDepth", common(&TVcCommon::FilterEGDepth), voice, 64, 10, 10, 3),
                 &VoicePage::DrawFilterEG);
    // No redraw here or on the row below: the filter picture does not use the velocity
    // sensitivities.
    sheetRow(filterEGRows_, plainPair("Vc_FilterEGAtkTVelSns", common(&TVcCommon::FilterEGAtkTVelSns), voice, 1, 1, 1));
    sheetRow(filterEGRows_,
             signedPair("Vc_FilterEGDepthVelSns", common(&TVcCommon::FilterEGDepthVelSns), voice, 7, 1, 1, 2));

    // Three-character time boxes: a number above 99 goes to the bar's end.
    const auto pitchTime = [&](const char* n, CommonField field) {
        return sheetRow(pitchEGRows_, egTime(std::string("Vc_PitchEGTime") + n, common(field), voice, 3),
                        &VoicePage::DrawPitchEG);
    };
    const auto pitchLevel = [&](const char* n, CommonField field) {
        return sheetRow(pitchEGRows_, egLevel(std::string("Vc_PitchEGLv") + n, common(field)), &VoicePage::DrawPitchEG);
    };
    eg.pitchTime = {pitchTime("1", &TVcCommon::PitchEGTime1), pitchTime("2", &TVcCommon::PitchEGTime2),
                    pitchTime("3", &TVcCommon::PitchEGTime3), pitchTime("4", &TVcCommon::PitchEGTime4)};
    sheetRow(pitchEGRows_, plainPair("Vc_PitchEGTimeScaling", common(&TVcCommon::PitchEGTimeScaling), voice, 1, 1, 1));
    // Five levels, level 0 first, matching PitchEGValues; level 0 is the height where the curve
    // starts.
    eg.pitchLevel = {pitchLevel("0", &TVcCommon::PitchEGLv0), pitchLevel("1", &TVcCommon::PitchEGLv1),
                     pitchLevel("2", &TVcCommon::PitchEGLv2), pitchLevel("3", &TVcCommon::PitchEGLv3),
                     pitchLevel("4", &TVcCommon::PitchEGLv4)};
    // The range is a choice row, not a bar, shown through .choice; nothing redraws on it.
    pitchEGRows_.push_back(
        {.choice = &f.add(core::ChoiceMember{
             .name = "Vc_PitchEGRange", .field = &common(&TVcCommon::PitchEGRange), .select = voice})});
    sheetRow(pitchEGRows_,
             plainPair("Vc_PitchEGVelocitySens", common(&TVcCommon::PitchEGVelocitySens), voice, 1, 1, 1));

    // The operator's amplitude EG and then its frequency EG, in the order the operator refresh
    // fills them; each member serves both operator kinds.
    const auto op = Select::Operator;
    // Operator rows hold bare pair pointers, filled by ShowOperatorEnvelopes rather than showRows.
    const auto opRow = [&](BarMember m, UnvoicedField unvoiced, void (VoicePage::*draw)()) {
        const auto* p = &add(forOperators(std::move(m), unvoiced), draw);
        operatorEGRows_.push_back(p);
        return p;
    };
    const auto opEG = [&](const std::string& stem, VoicedField voiced, UnvoicedField unvoiced) {
        // Hold, times and levels all use egTime, so the levels too show 99 - position, which is
        // what the EG-shape strip reads back.
        return opRow(egTime(stem, core::fieldOf(voiced), op, 2), unvoiced, &VoicePage::DrawOperatorEG);
    };
    eg.opHold = opEG("Vc_OpEGHold", &TVcVoicedOp::EGHold, &TVcUnvoicedOp::EGHold);
    eg.opTime = {opEG("Vc_OpEGTime1", &TVcVoicedOp::EGTime1, &TVcUnvoicedOp::EGTime1),
                 opEG("Vc_OpEGTime2", &TVcVoicedOp::EGTime2, &TVcUnvoicedOp::EGTime2),
                 opEG("Vc_OpEGTime3", &TVcVoicedOp::EGTime3, &TVcUnvoicedOp::EGTime3),
                 opEG("Vc_OpEGTime4", &TVcVoicedOp::EGTime4, &TVcUnvoicedOp::EGTime4)};
    // Time scaling has no draw method and redraws nothing.
    opRow(plainPair("Vc_OpEGTimeScaling", core::fieldOf(&TVcVoicedOp::EGTimeScaling), op, 1, 1, 1),
          &TVcUnvoicedOp::EGTimeScaling, nullptr);
    eg.opLevel = {opEG("Vc_OpEGLv1", &TVcVoicedOp::EGLv1, &TVcUnvoicedOp::EGLv1),
                  opEG("Vc_OpEGLv2", &TVcVoicedOp::EGLv2, &TVcUnvoicedOp::EGLv2),
                  opEG("Vc_OpEGLv3", &TVcVoicedOp::EGLv3, &TVcUnvoicedOp::EGLv3),
                  opEG("Vc_OpEGLv4", &TVcVoicedOp::EGLv4, &TVcUnvoicedOp::EGLv4)};

    // The frequency EG: nothing inverted, the levels signed about 50.
    const auto freqLevel = [&](const std::string& stem, VoicedField voiced, UnvoicedField unvoiced) {
        return opRow(signedPair(stem, core::fieldOf(voiced), op, 50, 10, 10, 3), unvoiced,
                     &VoicePage::DrawOperatorFreqEG);
    };
    const auto freqTime = [&](const std::string& stem, VoicedField voiced, UnvoicedField unvoiced) {
        return opRow(plainPair(stem, core::fieldOf(voiced), op, 10, 10, 2), unvoiced, &VoicePage::DrawOperatorFreqEG);
    };
    // Kept in the order DrawOperatorFreqEG reads them: initial level, attack level, attack time,
    // decay time.
    eg.opFreq = {freqLevel("Vc_OpFrqEGInitLvl", &TVcVoicedOp::FrqEGInitLvl, &TVcUnvoicedOp::FrqEGInitLvl),
                 freqLevel("Vc_OpFrqEGAtakLvl", &TVcVoicedOp::FrqEGAtakLvl, &TVcUnvoicedOp::FrqEGAtakLvl),
                 freqTime("Vc_OpFrqEGAtakTime", &TVcVoicedOp::FrqEGAtakTime, &TVcUnvoicedOp::FrqEGAtakTime),
                 freqTime("Vc_OpFrqEGDecayTime", &TVcVoicedOp::FrqEGDecayTime, &TVcUnvoicedOp::FrqEGDecayTime)};

    // Each sheet redraws its picture whenever it is shown.
    window().get<ui::TabSheet>("Vc_FilterEGTabSheet").onShow = [this] { Vc_FilterEGTabSheetShow(); };
    window().get<ui::TabSheet>("Vc_PitchEGTabSheet").onShow = [this] { Vc_PitchEGTabSheetShow(); };
}

void VoicePage::unbindEnvelopes()
{
    // Clears the two onShow handlers set in addEnvelopeMembers, both of which capture this.
    window().get<ui::TabSheet>("Vc_FilterEGTabSheet").onShow = nullptr;
    window().get<ui::TabSheet>("Vc_PitchEGTabSheet").onShow = nullptr;
}

void VoicePage::RefreshEnvelopes(int v)
{
    // Only the sheets' rows; operator rows come through ShowOperatorEnvelopes with an operator
    // number.
    showRows(filterEGRows_, v);
    showRows(pitchEGRows_, v);
}

void VoicePage::ShowOperatorEnvelopes(int v, int t)
{
    // t runs over 2 * kOperatorCount slots; a t outside them, or a v outside the voices, returns
    // with nothing shown.
    if (v < 0 || v >= core::kVoiceCount || t < 0 || t >= 2 * core::kOperatorCount) return;
    // The second half is unvoiced: t = kOperatorCount + 1 reads operator 1's unvoiced fields, and
    // t = 1 reads its voiced fields.
    const bool unvoiced = t >= core::kOperatorCount;
    const core::Unit unit{v, t % core::kOperatorCount};
    for (const core::BarPair* p : operatorEGRows_)
        families_.show(*p,
                       core::readField(form_.Store(), unvoiced ? *p->member.unvoicedField : *p->member.field, unit));
    // Both pictures are drawn once after every row is shown, so each picture reflects the whole
    // operator.
    DrawOperatorEG();
    DrawOperatorFreqEG();
}

void VoicePage::Vc_FilterEGTabSheetShow()
{
    DrawFilterEG();
}

void VoicePage::Vc_PitchEGTabSheetShow()
{
    DrawPitchEG();
}

void VoicePage::drawEnvelope(int picture, const char* image, const EnvelopeGeometry& g)
{
    paintEnvelope(window().get<ui::Image>(image), g);
    // One more draw counted for this picture.
    ++envelopeDraws_[static_cast<std::size_t>(picture)];
}

// Reads the bars rather than the store, so the picture shows the page's current values.
void VoicePage::DrawFilterEG()
{
    const auto& eg = envelopePairs_;
    FilterEGValues values;
    for (std::size_t i = 0; i < 4; ++i) {
        values.time[i] = shownValue(*eg.filterTime[i]);
        values.level[i] = shownValue(*eg.filterLevel[i]);
    }
    values.depth = shownValue(*eg.filterDepth);
    drawEnvelope(FilterPicture, "Vc_FilterEGGraph", filterEGGeometry(values, pictureScale()));
}

void VoicePage::DrawPitchEG()
{
    const auto& eg = envelopePairs_;
    PitchEGValues values;
    for (std::size_t i = 0; i < 5; ++i) values.level[i] = shownValue(*eg.pitchLevel[i]);
    for (std::size_t i = 0; i < 4; ++i) values.time[i] = shownValue(*eg.pitchTime[i]);
    drawEnvelope(PitchPicture, "Vc_PitchEGGraph", pitchEGGeometry(values, pictureScale()));
}

void VoicePage::DrawOperatorEG()
{
    const auto& eg = envelopePairs_;
    OperatorEGValues values{.hold = shownValue(*eg.opHold)};
    for (std::size_t i = 0; i < 4; ++i) {
        values.time[i] = shownValue(*eg.opTime[i]);
        values.level[i] = shownValue(*eg.opLevel[i]);
    }
    drawEnvelope(OperatorPicture, "Vc_OpEGGraph", operatorEGGeometry(values, pictureScale()));
}

void VoicePage::DrawOperatorFreqEG()
{
    const auto& eg = envelopePairs_;
    const OperatorFreqEGValues values{.initLevel = shownValue(*eg.opFreq[0]),
                                      .attackLevel = shownValue(*eg.opFreq[1]),
                                      .attackTime = shownValue(*eg.opFreq[2]),
                                      .decayTime = shownValue(*eg.opFreq[3])};
    // The frequency picture takes its axes' extent from the control's laid-out bounds, passed as
    // picture units; the other three pictures use fixed extents.
    const ui::Rect r = window().get<ui::Image>("Vc_OpFrqEGGraph").bounds();
    drawEnvelope(FreqPicture, "Vc_OpFrqEGGraph", operatorFreqEGGeometry(values, r.width, r.height, pictureScale()));
}

}  // namespace qp::voice
