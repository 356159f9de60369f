// owned_ptr_array.h - OWNED_PTRARRAY, a PTRARRAY of T that owns and deletes
// its elements: the one typed owning array of records and lists.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/ptr_array.h"

// Growth, out-of-range null and the stable sort are PTRARRAY's. Elements go
// in as std::unique_ptr and stay owned until remove, clear, destruction or
// release; get() lends a pointer the array still owns. Null elements are
// allowed (a slot kept for a deleted record). revision() counts the changes
// of which elements the array holds and in what order, so that a copy made
// from it can tell whether it still holds; a change inside an element is
// not counted.
template <typename T> class OWNED_PTRARRAY {
public:
    OWNED_PTRARRAY() : OWNED_PTRARRAY(0, 0) {}
    OWNED_PTRARRAY(int32_t grow_step, int32_t initial_size) : array(grow_step, initial_size)
    {
        array.set_delete_callback(delete_element);
    }
    OWNED_PTRARRAY(const OWNED_PTRARRAY &) = delete;
    OWNED_PTRARRAY &operator=(const OWNED_PTRARRAY &) = delete;

    void set_initial_size(int32_t size) { array.set_initial_size(size); }

    // False when memory cannot be had; the element is then deleted.
    bool add(std::unique_ptr<T> element)
    {
        if (!array.add(element.get()))
            return false;
        element.release();
        ++changes;
        return true;
    }
    // Puts the element at index (0..count), moving the later ones up.
    bool insert(int32_t index, std::unique_ptr<T> element)
    {
        if (index < 0 || index > count() || !add(std::move(element)))
            return false;
        for (int32_t i = count() - 1; i > index; --i)
            swap(i - 1, i);
        return true;
    }
    // Exchanges two elements; false when either index is out of range.
    bool swap(int32_t index_a, int32_t index_b)
    {
        if (index_a < 0 || index_a >= count() || index_b < 0 || index_b >= count())
            return false;
        void *held = array.get(index_a);
        array.set(index_a, array.get(index_b));
        array.set(index_b, held);
        ++changes;
        return true;
    }
    // The element at from taken to to, those between shifted one place
    // towards from: the order the swaps of its neighbours would leave, in
    // one copy. False when either index is out of range.
    bool move(int32_t from, int32_t to)
    {
        if (!array.move(from, to))
            return false;
        if (from != to)
            ++changes;
        return true;
    }
    // Null outside 0..count-1.
    bool reserve(int32_t slots) { return array.reserve(slots); }
    // Exchanges the two lists' storage and elements.
    void swap_elements(OWNED_PTRARRAY &other) noexcept
    {
        array.swap_elements(other.array);
        ++changes;
        ++other.changes;
    }
    T *get(int32_t index) const { return array.get_as<T>(index); }
    int32_t count() const { return array.count(); }
    int32_t capacity() const { return array.capacity(); }

    // Deletes the element and moves the later ones down; false out of range.
    bool remove(int32_t index)
    {
        ++changes;
        return array.remove(index);
    }
    // Puts element into slot index and hands back the one it held; out of
    // range nothing changes and element comes back.
    std::unique_ptr<T> replace(int32_t index, std::unique_ptr<T> element)
    {
        if (index < 0 || index >= count())
            return element;
        T *held = get(index);
        array.set(index, element.release());
        ++changes;
        return std::unique_ptr<T>(held);
    }
    // Takes the element out without deleting it; null out of range.
    std::unique_ptr<T> release(int32_t index)
    {
        T *element = get(index);
        if (index < 0 || index >= count())
            return nullptr;
        array.set(index, nullptr);
        array.remove(index);
        ++changes;
        return std::unique_ptr<T>(element);
    }
    // Deletes every element in index order; clear_elements keeps the block.
    void clear_elements()
    {
        ++changes;
        array.clear_elements();
    }
    void clear()
    {
        ++changes;
        array.clear();
    }
    uint32_t revision() const { return changes; }

    // Stable: equal elements keep their order. compare(a, b) takes two
    // const T * (either may be null) and orders them negative, zero or
    // positive.
    template <typename COMPARE> void sort(COMPARE compare)
    {
        ++changes;
        array.sort(
            [](const void *a, const void *b, intptr_t user_value) -> int16_t {
                const int order = (*reinterpret_cast<COMPARE *>(user_value))(
                    static_cast<const T *>(a), static_cast<const T *>(b));
                return static_cast<int16_t>(order < 0 ? -1 : order > 0 ? 1 : 0);
            },
            reinterpret_cast<intptr_t>(&compare));
    }

    // The pointers for code that only reads a PTRARRAY.
    const PTRARRAY &pointers() const { return array; }

private:
    static void delete_element(void *element) { delete static_cast<T *>(element); }

    PTRARRAY array;
    uint32_t changes = 0;
};
