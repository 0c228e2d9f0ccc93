// The main window's side of the bulk dumps: sending one by kind, and taking the answer to a
// request.
#include <algorithm>

#include "protocol/bulk_dump.h"
#include "core/main_form.h"

namespace qp::core {

void TMainForm::SendBulkDump(int kind, int number)
{
    const bool memoryNumber = number >= 0 && number < kMemoryPlaces;
    if (kind >= 0 && kind < kVoiceCount) {
        SendSysEx(BuildVoiceDump(Store(), kind));
    } else if (kind == kDumpPerformance) {
        SendSysEx(BuildPerformanceDump(Store(), Tables));
    } else if (kind == kDumpPerformanceToMemory && memoryNumber) {
        SendSysEx(BuildPerformanceDump(Store(), Tables, performanceMemory(number)));
    } else if (kind == kDumpSystem) {
        SendSysEx(BuildSystemDump(Store()));
    } else if (kind >= kDumpVoiceToMemory && kind < kDumpVoiceToMemory + kVoiceCount && memoryNumber) {
        SendSysEx(BuildVoiceDump(Store(), kind - kDumpVoiceToMemory, voiceMemory(number)));
    }
}

void TMainForm::ReceiveBulkDump(const midi::ReceiveBuffer& buffer)
{
    const std::size_t recorded = std::min(buffer.bytesRecorded, buffer.data.size());
    const std::span<const std::uint8_t> message(buffer.data.data(), recorded);
    if (core::ParseBulkDump(State, Tables, RequestedBlock, message) == DumpVerdict::Taken) {
        BulkReceived = 1;
        return;
    }
    // A buffer that a reset handed back empty is not a refused message: the request is over.
    if (recorded > 0 && ReceiveBufferQueued()) RequeueSysExReceive();
}

}  // namespace qp::core
