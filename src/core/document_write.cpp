/*
 * Serialises the store with documentImage and returns the atomic writer's result unchanged.
 */
#include "core/document_write.h"

#include "platform/os/atomic_file.h"
#include "protocol/document_file.h"

namespace qp::core {

bool writeDocument(const std::filesystem::path& path, const ParameterStore& store)
{
    return os::writeFileAtomically(path, documentImage(store));
}

}  // namespace qp::core
