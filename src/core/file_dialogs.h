#pragma once
// What the file commands share: the boxes by which they report refusals and failures, and
// the dialog and writing of a MIDI file.
#include <cstdint>
#include <span>
#include <string>

#include "platform/ui/dialogs.h"

namespace qp::core {

inline constexpr const char* kNotOurFile = "File Error: This file is not Quillon Pad's file or broken file";
inline constexpr const char* kNotBrannockFile = "File Error: This file is not Brannock Voicer's file or broken file";
inline constexpr const char* kReadFailed = "Can't perform one of the following file operations: Open, Seek, Read, Close.";
inline constexpr const char* kWriteFailed = "Can't perform one of the following file operations: Write.";
inline constexpr const char* kMidiFileWriteFailed =
    "Can't perform one of the following file operations: Write. This file is used by other application! ";

// A warning box captioned with the product name.
void showFileRefusal(const char* text);
// A box captioned "File Error" with OK and Cancel and no icon; the answer is not used.
void showFileError(const char* text);

// SaveSMFDialog with the suggested name.
ui::FileDialogRequest SaveSMFDialog(const std::string& fileName);
// Writes a MIDI file (a failed write leaves an existing file as it was) and reports a failure.
void writeMidiFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace qp::core
