// try_allocate.h - owned arrays for the places where running out of memory
// is an answer (a false or null result), not the end of the program.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

// count elements, default-initialised (bytes are not cleared); null when
// memory cannot be had.
template <typename T> std::unique_ptr<T[]> try_make_array(size_t count)
{
    try {
        return std::make_unique_for_overwrite<T[]>(count);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}
