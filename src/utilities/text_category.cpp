// text_category.cpp - text objects and categories: texts, exclusions, the
// argument lookups and the resets at the start of a game.
#include "utilities/text_category.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/vond_string.h"
#include "utilities/file_utilities.h"
#include "utilities/game_random.h"

namespace {

// Ranges of ids whose categories keep their texts in a fixed order.
constexpr int32_t FIXED_ORDER_RANGES[][2] = {
    {440, 446}, {450, 456}, {460, 466}, {470, 476}, {480, 486}, {490, 496}, {500, 506},
    {510, 516}, {520, 526}, {530, 536}, {540, 546}, {550, 556}, {560, 566}, {570, 576},
    {580, 586}, {590, 596}, {600, 606}, {610, 616}, {620, 649}, {685, 711}, {717, 727},
};

int16_t fixed_order_compare(const void *element_a, const void *element_b, intptr_t)
{
    const int32_t a = static_cast<const TEXT_OBJECT *>(element_a)->id;
    const int32_t b = static_cast<const TEXT_OBJECT *>(element_b)->id;
    if (a % 9 != b % 9)
        return a % 9 > b % 9 ? -1 : 1;
    if (a != b)
        return a > b ? -1 : 1;
    return 0;
}

bool list_holds_id(const PTRARRAY *list, int32_t id)
{
    if (!list)
        return false;
    for (int32_t i = 0; i < list->count(); ++i) {
        const TEXT_OBJECT *object = list->get_as<TEXT_OBJECT>(i);
        if (object && object->id == id)
            return true;
    }
    return false;
}

}  // namespace

TEXT_OBJECT::TEXT_OBJECT()
{
    reset_for_game();
}

TEXT_OBJECT::~TEXT_OBJECT() = default;

void TEXT_OBJECT::set_text(const char *new_text)
{
    const char *source = new_text ? new_text : "";
    const size_t length = std::strlen(source);
    // Built aside, so the object's own text can be set again.
    auto copy = std::make_unique<char[]>(length + 1);
    size_t kept = 0;
    for (size_t i = 0; i < length; ++i) {
        if (source[i] == '\\' && (source[i + 1] == '"' || source[i + 1] == '\''))
            continue;
        copy[kept++] = source[i];
    }
    copy[kept] = 0;
    text = std::move(copy);
}

TEXT_CONDITION *TEXT_OBJECT::condition(int32_t index) const
{
    return conditions ? conditions->get(index) : nullptr;
}

TEXT_CONDITION *TEXT_OBJECT::add_condition(std::unique_ptr<TEXT_CONDITION> condition)
{
    if (!conditions)
        conditions = std::make_unique<OWNED_PTRARRAY<TEXT_CONDITION>>(10, 2);
    TEXT_CONDITION *stored = condition.get();
    return conditions->add(std::move(condition)) ? stored : nullptr;
}

void TEXT_OBJECT::add_exclusion(int which, TEXT_OBJECT *excluded)
{
    std::unique_ptr<PTRARRAY> &list = which == 2 ? mutex2 : mutex1;
    if (!list)
        list = std::make_unique<PTRARRAY>(10, 2);
    list->add(excluded);
}

bool TEXT_OBJECT::excludes_id(int32_t other_id) const
{
    return list_holds_id(mutex1.get(), other_id) || list_holds_id(mutex2.get(), other_id);
}

void TEXT_OBJECT::reset_for_game()
{
    game_use_count = 0;
    used_in_x1 = false;
    used_in_x2 = false;
    if (usage_chance_for_game > 0) {
        const int draw = get_random_number(1000000);
        // Compared as doubles: the same as truncating the threshold, and safe
        // for any chance a file may hold.
        available = draw <= usage_chance_for_game * 10000.0;
        // A text that appears only in some games appears at most once in them.
        only_once_per_x1 = true;
        only_once_per_x2 = true;
    } else {
        available = true;
    }
}

void TEXT_OBJECT::use_text(VOND_STRING *out, bool with_debug_info)
{
    count_up(&game_use_count);
    count_up(&use_count);
    used_in_x1 = true;
    used_in_x2 = true;
    out->set("");
    if (with_debug_info) {
        out->append("[");
        out->append_int(category_id == 396 ? -1 : category_id);
        out->append("-");
        out->append_int(id);
        out->append("] ");
    }
    out->append(get_text());
}

TEXT_CATEGORY::TEXT_CATEGORY() : objects(10, 10) {}

TEXT_CATEGORY::~TEXT_CATEGORY()
{
    delete_objects();
}

bool TEXT_CATEGORY::is_fixed_order_id(int32_t id)
{
    for (const auto &range : FIXED_ORDER_RANGES) {
        if (id >= range[0] && id <= range[1])
            return true;
    }
    return false;
}

void TEXT_CATEGORY::set_id(int32_t new_id)
{
    id = new_id;
    fixed_order = is_fixed_order_id(new_id);
}

TEXT_OBJECT *TEXT_CATEGORY::add_object(std::unique_ptr<TEXT_OBJECT> object)
{
    TEXT_OBJECT *stored = object.get();
    stored->file_position = objects.count();
    return objects.add(std::move(object)) ? stored : nullptr;
}

void TEXT_CATEGORY::delete_objects()
{
    current_object = nullptr;
    objects.clear();
}

void *TEXT_CATEGORY::get_argument(intptr_t kind, const TEXT_CATEGORY *category, int16_t n)
{
    return category ? find_text_argument(category->arguments, kind, n) : nullptr;
}

void TEXT_CATEGORY::reset_for_game()
{
    cursor = 0;
    for (int32_t i = 0; i < objects.count(); ++i) {
        TEXT_OBJECT *entry = object(i);
        if (!entry)
            continue;
        entry->reset_for_game();
        if (entry->is_special())
            has_special_objects = true;
    }
    last_object_id = -1;
}

void TEXT_CATEGORY::order_objects()
{
    if (fixed_order) {
        if (!objects_ordered)
            objects.sort([](const TEXT_OBJECT *a, const TEXT_OBJECT *b) {
                return fixed_order_compare(a, b, 0);
            });
    } else {
        // From the file's order, so that the order depends on this reset's
        // draws alone, not on every reset since the file was read: a league
        // loaded again orders its texts as the one that played on.
        objects.sort([](const TEXT_OBJECT *a, const TEXT_OBJECT *b) {
            const int32_t first = a ? a->file_position : INT32_MAX;
            const int32_t second = b ? b->file_position : INT32_MAX;
            return first < second ? -1 : first > second ? 1 : 0;
        });
        shuffle_pointer_array(&objects);
    }
    objects_ordered = true;
    cursor = 0;
}
