// ptr_array.h - PTRARRAY, the growable array of pointers behind most
// collections of the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// Limits on a first block's size. Until start-up widens them an array gets at
// most 1024 slots first (arrays built during static initialisation keep that).
constexpr int32_t PTRARRAY_STARTUP_MIN_INITIAL_SIZE = 10;
constexpr int32_t PTRARRAY_STARTUP_MAX_INITIAL_SIZE = 32767;
void set_ptrarray_initial_size_limits(int32_t minimum, int32_t maximum);

// Elements occupy slots 0..count-1. With a delete callback the array owns its
// elements and hands each one that leaves it to the callback; tables and
// lists of records own theirs through OWNED_PTRARRAY (owned_ptr_array.h).
class PTRARRAY {
public:
    using DELETE_CALLBACK = void (*)(void *element);
    // A negative, zero or positive order of two elements.
    using COMPARE = int16_t (*)(const void *element_a, const void *element_b, intptr_t user_value);

    PTRARRAY() : PTRARRAY(0, 0) {}
    PTRARRAY(int32_t grow_step, int32_t initial_size);
    virtual ~PTRARRAY();
    PTRARRAY(const PTRARRAY &) = delete;
    PTRARRAY &operator=(const PTRARRAY &) = delete;

    void set_initial_size(int32_t size);
    void set_delete_callback(DELETE_CALLBACK callback) { delete_callback = callback; }

    // In line: a game adds each pitch and each batted ball's fielders; only
    // a full block goes to the growing apart.
    bool add(void *element)
    {
        if (element_count == slot_count && !grow_for_add())
            return false;
        data[element_count++] = element;
        return true;
    }
    // Appends the count elements in one copy; false, adding none, when the
    // room cannot be had. Hands a kept list on without a call per element.
    bool add_all(void *const *elements, int32_t count);
    // Whether the array holds just these count elements, in this order.
    bool holds_exactly(void *const *elements, int32_t count) const;
    // Room for at least that many elements; false, changing nothing, when
    // it cannot be had. Lists that grow by the event grow by a share of
    // their size this way instead of by the fixed step.
    bool reserve(int32_t slots);
    // In line: every roster and list loop of the game goes through it.
    void *get(int32_t index) const { return index < 0 || index >= element_count ? nullptr : data[index]; }
    // Replaces the pointer in a used slot; the old one is not deleted.
    bool set(int32_t index, void *element);
    // The element at from taken to to, those between shifted one place
    // towards from; false, changing nothing, when either is out of range.
    // In line: a record book's entry moves on most performances it takes.
    bool move(int32_t from, int32_t to)
    {
        if (from < 0 || from >= element_count || to < 0 || to >= element_count)
            return false;
        void *moved = data[from];
        if (from < to)
            std::memmove(data + from, data + from + 1, sizeof(void *) * static_cast<size_t>(to - from));
        else
            std::memmove(data + to + 1, data + to, sizeof(void *) * static_cast<size_t>(from - to));
        data[to] = moved;
        return true;
    }
    template <typename T> T *get_as(int32_t index) const { return static_cast<T *>(get(index)); }
    int32_t count() const { return element_count; }
    int32_t capacity() const { return slot_count; }
    // Where slot index lies, for a prefetch hint: nothing is read, and the
    // address is summed as an integer, as it may lie past the block.
    const void *slot_address(int32_t index) const
    {
        return reinterpret_cast<const void *>(reinterpret_cast<uintptr_t>(data)
                                              + static_cast<uintptr_t>(index) * sizeof(void *));
    }

    // Hands the element to the delete callback, if any; does not remove it.
    virtual void delete_element(int32_t index);
    bool remove(int32_t index);
    // Keeps the block. In line: a game empties its short lists of the
    // pitches and the play on every plate appearance; only an owning
    // array's deleting goes apart.
    void clear_elements()
    {
        if (delete_callback) {
            delete_and_clear_elements();
            return;
        }
        for (int32_t i = 0; i < element_count; ++i)
            data[i] = nullptr;
        element_count = 0;
    }
    void clear();            // frees the block
    // Exchanges the two arrays' blocks and elements; each keeps its own
    // step, first size and delete callback. Hands a list's storage on. In
    // line: a game hands on some thirty lists twice over.
    void swap_elements(PTRARRAY &other) noexcept
    {
        std::swap(data, other.data);
        std::swap(slot_count, other.slot_count);
        std::swap(element_count, other.element_count);
    }

    // Stable: equal elements keep their order.
    void sort(COMPARE compare, intptr_t user_value);

private:
    [[gnu::noinline]] void delete_and_clear_elements();
    [[gnu::noinline]] bool grow_for_add();   // one step more; false, changing nothing, when it cannot be had

    void **data = nullptr;
    int32_t slot_count = 0;
    int32_t element_count = 0;
    int16_t grow_step = 10;
    int32_t initial_size = 0;
    DELETE_CALLBACK delete_callback = nullptr;
};
