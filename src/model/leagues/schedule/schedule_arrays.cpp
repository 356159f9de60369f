// schedule_arrays.cpp - the index checks of the bounded arrays.
#include "model/leagues/schedule/schedule_arrays.h"

#include <algorithm>
#include <string>

#include "utilities/program_log.h"

// Keeps a table of up to three dimensions in one flat vector, with read and write both passing
// through is_index_ok before they touch it. Negative sizes become 0, which leaves an empty vector
// in which no index is valid.
template <typename T>
BOUNDED_ARRAY<T>::BOUNDED_ARRAY(const char *array_name, int32_t x, int32_t y, int32_t z, T fill)
    : name(array_name), size_x(std::max(x, 0)), size_y(std::max(y, 0)), size_z(std::max(z, 0)),
      elements(static_cast<size_t>(size_x) * static_cast<size_t>(size_y) * static_cast<size_t>(size_z), fill)
{
}

template <typename T> bool BOUNDED_ARRAY<T>::is_index_ok(int32_t x, int32_t y, int32_t z) const
{
    const char *bad = nullptr;
    if (x < 0 || x >= size_x)
        bad = "x";
    else if (y < 0 || y >= size_y)
        bad = "y";
    else if (z < 0 || z >= size_z)
        bad = "z";
    if (!bad)
        return true;
    error_msgbox((std::string(name) + "::is_index_ok - invalid element_" + bad).c_str());
    return false;
}

template <typename T> T BOUNDED_ARRAY<T>::read(int32_t x, int32_t y, int32_t z) const
{
    if (!is_index_ok(x, y, z))
        return 0;
    // x steps by 1, y by size_x and z by size_x * size_y: with sizes 4, 3, 2 the element (1, 2, 1)
    // lies at 1 + 4 * (2 + 3 * 1) = 21.
    return elements[static_cast<size_t>(x) + static_cast<size_t>(size_x) * (y + static_cast<size_t>(size_y) * z)];
}

template <typename T> void BOUNDED_ARRAY<T>::write(int32_t x, int32_t y, int32_t z, T value)
{
    if (is_index_ok(x, y, z))
        elements[static_cast<size_t>(x) + static_cast<size_t>(size_x) * (y + static_cast<size_t>(size_y) * z)] =
            value;
}

// The bodies live in this .cpp, so another element type needs its own line here to link.
template class BOUNDED_ARRAY<uint8_t>;
template class BOUNDED_ARRAY<int16_t>;
template class BOUNDED_ARRAY<int32_t>;
