// The envelopes of the page: the FilterEG and PitchEG sheets and the operator's amplitude and
// frequency EG groups. Their controls are laid out already; their members, handlers, refresh
// and pictures come here. Until then the frame calls these and they do nothing.
#include "voice/voice_page.h"

namespace qp::voice {

void VoicePage::addEnvelopeMembers() {}

void VoicePage::RefreshEnvelopes(int /*v*/) {}

void VoicePage::DrawFilterEG() {}

void VoicePage::DrawPitchEG() {}

}  // namespace qp::voice
