// text_selection.cpp - choosing one text of a category for a request: least
// used first, no immediate repeats, rules relaxed only when nothing else is
// left.
#include "utilities/text_category.h"

#include <cstdio>
#include <initializer_list>

#include "platform/vond_string.h"
#include "utilities/text_tokens.h"

namespace {

// Past this many laps the search gives up; relaxing all rules takes ten.
constexpr int32_t MAX_LAPS = 9998;

// Relaxation levels at which each repetition rule stops holding.
constexpr int RELAX_USE_COUNT = 4;
constexpr int RELAX_ONCE_PER_X2 = 6;
constexpr int RELAX_ONCE_PER_X1 = 8;
constexpr int RELAX_REPEAT = 10;

}  // namespace

void TEXT_CATEGORY::get_text(text_argument_list *request_arguments, int32_t start, VOND_STRING *out,
                             bool with_debug_info)
{
    arguments = request_arguments;
    count_up(&request_count);
    const int32_t count = objects.count();
    int32_t min_use = 0;
    int32_t max_use = 0;
    for (int32_t i = 0; i < count; ++i) {
        TEXT_OBJECT *entry = object(i);
        if (!entry)
            continue;
        entry->condition_state = -1;
        if (i == 0 || entry->game_use_count < min_use)
            min_use = entry->game_use_count;
        if (entry->game_use_count > max_use)
            max_use = entry->game_use_count;
    }

    int32_t start_position = 0;
    if (fixed_order)
        start_position = start < 0 || count == 0 ? 0 : start % count;
    else
        start_position = cursor + 1;
    cursor = start_position;
    if (cursor < 0 || cursor >= count) {
        cursor = 0;
        start_position = 0;
    }

    out->set("");
    int relax = -1;
    int32_t pass = has_special_objects ? 1 : 2;
    int32_t laps = pass - 1;
    int32_t next_min = max_use;
    bool lap_has_choice = false;
    for (;;) {
        TEXT_OBJECT *entry = cursor < count ? object(cursor) : nullptr;
        if (!entry)
            break;
        if (entry->game_use_count > min_use && entry->game_use_count < next_min)
            next_min = entry->game_use_count;
        count_up(&examined_count);

        bool is_candidate = true;
        if (!fixed_order) {
            if (pass < 2 && entry->condition_count() == 0 && !(entry->usage_chance_for_game > 0))
                is_candidate = false;   // the first lap tries the texts that can fail
            else if (!entry->available)
                is_candidate = false;
            else if (entry->game_use_count > min_use && relax < RELAX_USE_COUNT)
                is_candidate = false;
            else if (entry->only_once_per_x2 && entry->used_in_x2 && relax < RELAX_ONCE_PER_X2)
                is_candidate = false;
            else if (entry->only_once_per_x1 && entry->used_in_x1 && relax < RELAX_ONCE_PER_X1)
                is_candidate = false;
            else if (entry->id == last_object_id && count > 1 && relax < RELAX_REPEAT)
                is_candidate = false;
        }
        if (is_candidate) {
            current_object = entry;
            if (entry->condition_state == -1)
                entry->condition_state = check_conditions(entry) ? 1 : 0;
            if (entry->condition_state == 1) {
                last_object_id = entry->id;
                entry->use_text(out, with_debug_info);
                for (const PTRARRAY *list : {entry->mutex1.get(), entry->mutex2.get()}) {
                    for (int32_t i = 0; list && i < list->count(); ++i) {
                        if (TEXT_OBJECT *excluded = list->get_as<TEXT_OBJECT>(i))
                            excluded->available = false;
                    }
                }
                for (int32_t i = 0; i < count; ++i) {
                    TEXT_OBJECT *other = object(i);
                    if (other && other->id != entry->id && other->excludes_id(entry->id))
                        other->available = false;
                }
                if (relax >= 0)
                    count_up(&entry->relaxed_use_count);
                replace_text_tokens(this, out);
                current_object = nullptr;
                return;
            }
            current_object = nullptr;
        }
        if (entry->condition_state != 0 && entry->available)
            lap_has_choice = true;

        cursor = cursor + 1 >= count ? 0 : cursor + 1;
        if (cursor != start_position)
            continue;
        ++pass;
        ++laps;
        if (relax >= 0) {
            ++relax;
        } else if (min_use >= next_min && next_min >= max_use && pass > 3) {
            relax = 0;
            count_up(&relaxed_count);
        }
        min_use = next_min;
        next_min = max_use;
        if (!lap_has_choice || laps > MAX_LAPS)
            break;
        lap_has_choice = false;
    }

    count_up(&failure_count);
    current_object = nullptr;
    char message[128];
    std::snprintf(message, sizeof message,
                  "#ERROR: TEXT_CATEGORY::get_text() didn't find a text object for category %ld.",
                  static_cast<long>(id));
    out->set(message);
}
