// kept_key.h - the key a kept answer is found again by: the bytes of all it
// was worked out from, with a filled byte.
#pragma once

#include <cstring>
#include <type_traits>

// A key type lists its inputs and a uint8_t filled, with unused bytes
// written out where padding would fall, so that equal inputs are equal
// bytes. Every key asked is made through filled_key, whose filled byte is
// 1; a slot never filled holds zero bytes and so matches none.
template <typename KEY> KEY filled_key(KEY key)
{
    key.filled = 1;
    return key;
}

template <typename KEY> bool same_key(const KEY &kept, const KEY &asked)
{
    static_assert(std::has_unique_object_representations_v<KEY>, "padding in a key would let equal inputs differ");
    return std::memcmp(&kept, &asked, sizeof kept) == 0;
}
