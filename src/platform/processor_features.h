// processor_features.h - what the processor the program runs on offers
// beyond the build's baseline, for the few loops with a wider way.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
// True where AVX2 instructions may run.
inline bool processor_has_avx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif
