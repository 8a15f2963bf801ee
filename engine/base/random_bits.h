#pragma once

#include <cstdint>

namespace corvamap {

// Bits no other process can foresee where the system has them; else ones
// that differ from run to run and from process to process.
std::uint64_t RandomBits();

}  // namespace corvamap
