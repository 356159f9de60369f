// inline_vector.h - INLINE_VECTOR<T, N>, a list of plain values held in the
// object itself while it has at most N of them, and in one heap block past
// that: for the short lists the daily passes make many thousand times (an
// organisation's teams, a roster list's ids), where a heap block each
// would cost more than the work done with the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

template <typename T, size_t N> class INLINE_VECTOR {
    static_assert(std::is_trivially_copyable_v<T>, "the values are copied as bytes");
    static_assert(N > 0);

public:
    INLINE_VECTOR() = default;
    // Only the values held are copied: the rest of the inline room is
    // never read.
    INLINE_VECTOR(const INLINE_VECTOR &other) { *this = other; }
    INLINE_VECTOR &operator=(const INLINE_VECTOR &other)
    {
        if (this == &other)
            return *this;
        clear();
        if (!other.spilled) {
            // Fits the inline room as it fits the other's: one block copy.
            std::copy(other.items, other.items + other.count, items);
            count = other.count;
            return *this;
        }
        for (const T &value : other)
            push_back(value);
        return *this;
    }

    size_t size() const { return spilled ? heap.size() : count; }
    bool empty() const { return size() == 0; }

    T *data() { return spilled ? heap.data() : items; }
    const T *data() const { return spilled ? heap.data() : items; }
    T *begin() { return data(); }
    T *end() { return data() + size(); }
    const T *begin() const { return data(); }
    const T *end() const { return data() + size(); }
    T &operator[](size_t i) { return data()[i]; }
    const T &operator[](size_t i) const { return data()[i]; }
    T &back() { return data()[size() - 1]; }

    void push_back(const T &value)
    {
        if (!spilled && count < N) {
            items[count++] = value;
            return;
        }
        if (!spilled) {
            heap.reserve(2 * N);
            heap.assign(items, items + count);
            spilled = true;
        }
        heap.push_back(value);
    }

    // Keeps the first kept values (kept <= size()).
    void shrink_to(size_t kept)
    {
        if (spilled)
            heap.resize(kept);
        else
            count = kept;
    }

    void clear()
    {
        heap.clear();
        spilled = false;
        count = 0;
    }

private:
    T items[N];
    size_t count = 0;
    bool spilled = false;   // the values are in heap
    std::vector<T> heap;
};
