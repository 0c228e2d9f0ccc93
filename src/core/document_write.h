#pragma once
#include <filesystem>

#include "protocol/parameter_store.h"

namespace qp::core {

// Writes `store` as a document. The bytes go to a temporary file in the same folder that
// then replaces `path`, so a failed write never destroys an existing document.
bool writeDocument(const std::filesystem::path& path, const ParameterStore& store);

}  // namespace qp::core
