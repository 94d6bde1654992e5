#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const brackmoor::u8* data, std::size_t size) {
    brackmoor::BRACKMOOR_FUZZ_TARGET({data, size});
    return 0;
}
