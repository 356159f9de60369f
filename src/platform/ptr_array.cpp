// ptr_array.cpp - PTRARRAY, the growable array of pointers.
#include "platform/ptr_array.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t MIN_GROW_STEP = 10;
constexpr int32_t MAX_GROW_STEP = 1024;

struct INITIAL_SIZE_LIMITS {
    int32_t minimum = 0;
    int32_t maximum = 1024;
};

INITIAL_SIZE_LIMITS &limits()
{
    static INITIAL_SIZE_LIMITS instance;   // safe during static initialisation
    return instance;
}

int32_t clamp_initial_size(int32_t size)
{
    return std::clamp(size, limits().minimum, limits().maximum);
}

} // namespace

void set_ptrarray_initial_size_limits(int32_t minimum, int32_t maximum)
{
    limits().minimum = std::max(0, minimum);
    limits().maximum = std::max(limits().minimum, maximum);
}

PTRARRAY::PTRARRAY(int32_t step, int32_t size)
    : grow_step(static_cast<int16_t>(std::clamp(step, MIN_GROW_STEP, MAX_GROW_STEP))),
      initial_size(clamp_initial_size(size))
{
}

PTRARRAY::~PTRARRAY()
{
    // A derived delete_element is gone by now; owners clear first if they
    // override it.
    clear();
}

void PTRARRAY::set_initial_size(int32_t size)
{
    initial_size = clamp_initial_size(size);
}

bool PTRARRAY::grow_for_add()
{
    const int32_t extra = data ? grow_step : std::max<int32_t>(grow_step, initial_size);
    return slot_count <= INT32_MAX - extra && reserve(slot_count + extra);
}

bool PTRARRAY::add_all(void *const *elements, int32_t count)
{
    if (count <= 0)
        return true;
    if (element_count > INT32_MAX - count || !reserve(element_count + count))
        return false;
    std::memcpy(data + element_count, elements, sizeof(void *) * static_cast<size_t>(count));
    element_count += count;
    return true;
}

bool PTRARRAY::holds_exactly(void *const *elements, int32_t count) const
{
    return count == element_count
           && (count == 0 || std::memcmp(data, elements, sizeof(void *) * static_cast<size_t>(count)) == 0);
}

bool PTRARRAY::reserve(int32_t slots)
{
    if (slots <= slot_count)
        return true;
    void *grown = std::realloc(data, sizeof(void *) * static_cast<size_t>(slots));
    if (!grown)
        return false;
    data = static_cast<void **>(grown);
    std::memset(data + slot_count, 0, sizeof(void *) * static_cast<size_t>(slots - slot_count));
    slot_count = slots;
    return true;
}

bool PTRARRAY::set(int32_t index, void *element)
{
    if (index < 0 || index >= element_count)
        return false;
    data[index] = element;
    return true;
}

void PTRARRAY::delete_element(int32_t index)
{
    if (delete_callback && index >= 0 && index < element_count)
        delete_callback(data[index]);
}

bool PTRARRAY::remove(int32_t index)
{
    if (index < 0 || index >= element_count)
        return false;
    delete_element(index);
    std::memmove(data + index, data + index + 1,
                 sizeof(void *) * static_cast<size_t>(element_count - index - 1));
    data[--element_count] = nullptr;
    return true;
}

void PTRARRAY::delete_and_clear_elements()
{
    for (int32_t i = 0; i < element_count; ++i)
        delete_element(i);
    if (data)
        std::memset(data, 0, sizeof(void *) * static_cast<size_t>(element_count));
    element_count = 0;
}

void PTRARRAY::clear()
{
    clear_elements();
    std::free(data);
    data = nullptr;
    slot_count = 0;
}

void PTRARRAY::sort(COMPARE compare, intptr_t user_value)
{
    if (element_count < 2)
        return;
    const auto less = [&](const void *a, const void *b) { return compare(a, b, user_value) < 0; };
    // A short list is sorted in place, stably, with no buffer: a stable
    // order is the one order its comparison gives, and std::stable_sort
    // takes a heap block for every call (the standings of each day, the
    // many small lists of the daily passes).
    constexpr int32_t IN_PLACE_LIMIT = 16;
    if (element_count <= IN_PLACE_LIMIT) {
        for (int32_t i = 1; i < element_count; ++i) {
            void *moving = data[i];
            int32_t at = i;
            for (; at > 0 && less(moving, data[at - 1]); --at)
                data[at] = data[at - 1];
            data[at] = moving;
        }
        return;
    }
    // A longer list is mostly in its order already (a team's game players
    // by their substitution notes): a stable sort of it is the list as it
    // stands, had without the sort's heap block.
    if (std::is_sorted(data, data + element_count, less))
        return;
    std::stable_sort(data, data + element_count, less);
}
