// The libFuzzer entry of one target, chosen when it is compiled (QUORL_FUZZ_TARGET).
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  return quorl::fuzz::QUORL_FUZZ_TARGET(data, size);
}
