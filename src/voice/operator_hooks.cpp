// The operator groups of the page: the voiced and unvoiced oscillators, sensitivities and
// modulation, the operator refresh and the mutes. Their controls are laid out already; their
// members, handlers and refresh come here. Until then the frame calls these and they do
// nothing.
#include "voice/voice_page.h"

namespace qp::voice {

void VoicePage::addOperatorMembers() {}

// Until the operator groups come, an operator shows its envelopes.
void VoicePage::RefreshVoicedOperator(int v, int k) { ShowOperatorEnvelopes(v, k); }

void VoicePage::RefreshUnvoicedOperator(int v, int k) { ShowOperatorEnvelopes(v, k + core::kOperatorCount); }

}  // namespace qp::voice
