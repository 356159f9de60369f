// truncation.h - every cut of a reader's input: a short input must fail,
// never read as whole. The readers' tests share this one loop.
#pragma once

#include <cstddef>

// The first cut of 0, step, 2 step ... below size at which reads(cut) says
// the cut input read successfully, or -1 when every cut failed.
template <typename READS> long first_cut_that_reads(size_t size, READS reads, size_t step = 1)
{
    for (size_t cut = 0; cut < size; cut += step) {
        if (reads(cut))
            return static_cast<long>(cut);
    }
    return -1;
}
