// The libFuzzer entry of one target; VARNHOLT_FUZZ_TARGET names its
// function in FuzzTargets.h (one program per target). The fuzzer looks for
// crashes and sanitizer reports only: whether the input loaded does not
// matter to it.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static_cast<void>(fuzz::VARNHOLT_FUZZ_TARGET(data, size));
  return 0;
}
