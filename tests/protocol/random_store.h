#pragma once
// A store whose every byte, fillers included, is drawn from a seeded generator.
#include <cstdint>
#include <random>

#include "protocol/parameter_store.h"

namespace qp::test {

inline core::ParameterStore randomStore(unsigned seed)
{
    core::ParameterStore s;
    std::mt19937 rng(seed);
    auto* bytes = reinterpret_cast<std::uint8_t*>(&s);
    for (std::size_t i = 0; i < sizeof s; ++i) bytes[i] = static_cast<std::uint8_t>(rng());
    return s;
}

}  // namespace qp::test
