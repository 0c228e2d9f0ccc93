// The voice's algorithm: its number typed, stepped or picked, its picture, and the operator
// attenuations that an algorithm change resets.
#include <algorithm>
#include <string>

#include "platform/ui/up_down.h"
#include "protocol/text_codec.h"
#include "voice/algorithm_select.h"
#include "voice/voice_page.h"

namespace qp::voice {

namespace {

constexpr int kFirst = 1;
constexpr int kLast = core::kAlgorithmCount;
constexpr int kPageStep = 10;

// The number of a text of digits (at most a few), or 0 for no digits.
int numberOf(const std::string& text)
{
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        n = std::min(n * 10 + (c - '0'), 1000);
    }
    return n;
}

const char* const kAttenuationControls[] = {"Vc_VOpOPAttText", "Vc_VOpOPAttBar", "Vc_VOpOPAttEdit", "Vc_VOpOPAttText2"};

}  // namespace

void VoicePage::addAlgorithm()
{
    auto& edit = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    edit.onChange = [this] { Vc_AlgorithmEditChange(); };
    edit.onKeyDown = [this](int& key, ui::ShiftState) { Vc_AlgorithmEditKeyDown(key); };
    window().get<ui::UpDown>("Vc_AlgorithmUpDown").onClick = [this](ui::UpDownButton) { Vc_AlgorithmUpDownChanging(); };
    window().get<ui::Button>("Vc_AlgorithmBtn").onClick = [this] { Vc_AlgorithmBtnClick(); };
}

void VoicePage::showAlgorithmPicture(int algorithm)
{
    // The pictures are kept compressed: one is decoded only when another is to be shown.
    const int n = std::clamp(algorithm, kFirst, kLast);
    if (n == shownPicture_) return;
    window().get<ui::Image>("Vc_AlgorithmImage").setPicture(form_.AlgorithmPictures[static_cast<std::size_t>(n - 1)]);
    shownPicture_ = n;
}

void VoicePage::showAlgorithm(int v)
{
    // A number outside 1..88 can only come from outside data; the page shows the nearest one.
    const int a = std::clamp<int>(form_.Store().Voice[v].Common.Algorithm, kFirst, kLast);
    auto& edit = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    edit.setText(std::to_string(a));
    window().get<ui::UpDown>("Vc_AlgorithmUpDown").setPosition(numberOf(edit.text()));
    showAlgorithmPicture(a);
    enableAttenuation(a);
}

void VoicePage::enableAttenuation(int algorithm)
{
    const int t = shownOperatorTab();
    if (t >= core::kOperatorCount) return;
    for (const char* name : kAttenuationControls) window().find(name)->setEnabled(true);
    if (form_.Tables.algorithmCarrier(std::clamp(algorithm, kFirst, kLast), t) == 0)
        for (const char* name : kAttenuationControls) window().find(name)->setEnabled(false);
}

void VoicePage::Vc_AlgorithmEditChange()
{
    if (form_.UpdatingControls != 0) return;
    auto& edit = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    const std::string text = edit.text();
    const auto chars = core::codePoints(text);
    // A text put right runs this handler again for the new text; this run then has no more to do.
    const bool digits = std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
    const int n = numberOf(text);
    if (!digits || chars.empty() || n < kFirst) {
        edit.setText("1");
        edit.setSelection(0, 1);
        return;
    }
    if (n > kLast) {
        edit.setText(std::to_string(kLast));
        edit.setSelection(0, 2);
        return;
    }

    const int v = shownVoice();
    auto& common = form_.Store().Voice[v].Common;
    showAlgorithmPicture(n);
    auto& upDown = window().get<ui::UpDown>("Vc_AlgorithmUpDown");
    // The stored algorithm again ("05" for 5, a step beyond either end): nothing to store, send
    // or reset.
    if (n == common.Algorithm) {
        upDown.setPosition(n);
        return;
    }
    common.Algorithm = n;
    if (const auto message = core::buildParameterChange(form_.Store(), core::fieldOf(&core::TVcCommon::Algorithm),
                                                        core::Unit{v}))
        form_.SendSysEx(*message);
    // Every change of the user's algorithm is a change of the data, whenever the page was shown.
    form_.MarkModified();
    upDown.setPosition(n);
    // The attenuations are reset in the store only; the synthesizer keeps its own until sent.
    for (auto& op : form_.Store().Voice[v].VoicedOp) op.OPAtt = 0;
    if (shownOperatorTab() >= core::kOperatorCount) return;
    form_.UpdatingControls = 1;
    window().get<ui::ScrollBar>("Vc_VOpOPAttBar").setPosition(0);
    window().get<ui::EditBox>("Vc_VOpOPAttEdit").setText("-0.0");
    enableAttenuation(n);
    form_.UpdatingControls = 0;
}

void VoicePage::Vc_AlgorithmEditKeyDown(int key)
{
    const int n = numberOf(window().get<ui::EditBox>("Vc_AlgorithmEdit").text());
    int next = 0;
    switch (key) {
    case ui::Key::PageUp: next = n + kPageStep; break;
    case ui::Key::PageDown: next = n < kPageStep ? kFirst : n - kPageStep; break;
    case ui::Key::Up: next = n + 1; break;
    case ui::Key::Down: next = n - 1; break;
    default: return;
    }
    // The change handler brings the number into 1..88.
    window().get<ui::EditBox>("Vc_AlgorithmEdit").setText(std::to_string(next));
}

void VoicePage::Vc_AlgorithmUpDownChanging()
{
    if (form_.UpdatingControls != 0) return;
    auto& edit = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    if (!edit.focused()) edit.setFocus();
}

void VoicePage::Vc_AlgorithmBtnClick()
{
    auto& edit = window().get<ui::EditBox>("Vc_AlgorithmEdit");
    form_.SelectedAlgorithm = std::clamp(numberOf(edit.text()), kFirst, kLast);
    {
        TAlgorithmSelectForm picker(form_);
        picker.showModal();
    }
    edit.setText(std::to_string(form_.SelectedAlgorithm));
    showAlgorithmPicture(form_.SelectedAlgorithm);
    if (!edit.focused()) edit.setFocus();
}

}  // namespace qp::voice
