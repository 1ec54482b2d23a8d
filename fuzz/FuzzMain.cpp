// The libFuzzer entry of one target; VARNHOLT_FUZZ_TARGET names its
// function in FuzzTargets.h (one program per target).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::VARNHOLT_FUZZ_TARGET(data, size);
}
