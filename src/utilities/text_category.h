// text_category.h - the records of the categorised text file: a category of
// alternative texts, each text with its conditions and exclusions.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/owned_ptr_array.h"
#include "platform/ptr_array.h"
#include "utilities/text_arguments.h"

class VOND_STRING;

// A COND element: a condition id with the value it is compared with.
struct TEXT_CONDITION {
    int32_t id = 0;
    double value = 0.0;
};

// One alternative text of a category (an OBJ element).
class TEXT_OBJECT {
public:
    TEXT_OBJECT();
    // Frees the text and the conditions; the objects the exclusion lists
    // name belong to their categories and stay.
    ~TEXT_OBJECT();
    TEXT_OBJECT(const TEXT_OBJECT &) = delete;
    TEXT_OBJECT &operator=(const TEXT_OBJECT &) = delete;

    // Stores a copy without the backslashes that escape '"' and '\''; null
    // gives the empty text.
    void set_text(const char *new_text);
    const char *get_text() const { return text ? text.get() : ""; }
    // A new period of the game: no uses, and the per-game chance drawn.
    void reset_for_game();
    // Records a use and copies the text into out, after "[category-id] "
    // when the engine's debug setting asks for it.
    void use_text(VOND_STRING *out, bool with_debug_info);
    int32_t condition_count() const { return conditions ? conditions->count() : 0; }
    TEXT_CONDITION *condition(int32_t index) const;
    // The condition as stored, null when it could not be added.
    TEXT_CONDITION *add_condition(std::unique_ptr<TEXT_CONDITION> condition);
    bool has_exclusions() const { return mutex1 || mutex2; }
    // A text whose conditions or chance can keep it out of a request.
    bool is_special() const { return condition_count() > 0 || usage_chance_for_game > 0; }
    void add_exclusion(int which, TEXT_OBJECT *excluded);   // which: 1 or 2
    // The object names other in its MUTEX1 or MUTEX2 lists.
    bool excludes_id(int32_t other_id) const;

    std::unique_ptr<char[]> text;
    int32_t game_use_count = 0;
    int32_t use_count = 0;
    int32_t relaxed_use_count = 0;
    int32_t id = 0;
    std::unique_ptr<OWNED_PTRARRAY<TEXT_CONDITION>> conditions;   // made by the first
    std::unique_ptr<PTRARRAY> mutex1;   // of TEXT_OBJECT, not owned
    std::unique_ptr<PTRARRAY> mutex2;
    double usage_chance_for_game = -1.0;   // percent; -1 no such limit
    bool available = true;
    bool only_once_per_x1 = false;
    bool used_in_x1 = false;
    bool only_once_per_x2 = false;
    bool used_in_x2 = false;
    int16_t condition_state = -1;   // this request: -1 untested, 0 false, 1 true
    // A condition id the engine does not know keeps the text out for as
    // long as its file is loaded; it is reported once.
    bool has_unknown_condition = false;
    int32_t category_id = 0;
    // Where the file put the object in its category: each new random order
    // starts from it.
    int32_t file_position = 0;
};

// A category of texts asked for by its id. The storyline engine derives its
// stories from it, so it stays an open record.
class TEXT_CATEGORY {
public:
    TEXT_CATEGORY();
    virtual ~TEXT_CATEGORY();
    TEXT_CATEGORY(const TEXT_CATEGORY &) = delete;
    TEXT_CATEGORY &operator=(const TEXT_CATEGORY &) = delete;

    // Sets the id and whether the category keeps a fixed order.
    void set_id(int32_t new_id);
    static bool is_fixed_order_id(int32_t id);
    // The object as stored, null when it could not be added.
    TEXT_OBJECT *add_object(std::unique_ptr<TEXT_OBJECT> object);
    TEXT_OBJECT *object(int32_t index) const { return objects.get(index); }
    int32_t object_count() const { return objects.count(); }
    void delete_objects();

    // Chooses a text for the request (text_selection.cpp): out receives it
    // with its tokens replaced, or the not-found text; with_debug_info as
    // for TEXT_OBJECT::use_text.
    void get_text(text_argument_list *request_arguments, int32_t start, VOND_STRING *out,
                  bool with_debug_info);
    // True when the object may serve the current request (text_conditions.cpp).
    bool check_conditions(TEXT_OBJECT *candidate);
    void reset_for_game();
    void order_objects();

    // Objects of the request by kind and rank (n from 1).
    static void *get_argument(intptr_t kind, const TEXT_CATEGORY *category, int16_t n);
    void *get_game() const { return get_argument(TEXT_ARGUMENT_GAME, this, 1); }
    void *get_player() const { return get_argument(TEXT_ARGUMENT_PLAYER, this, 1); }
    void *get_coach() const { return get_argument(TEXT_ARGUMENT_COACH, this, 1); }
    void *get_team() const { return get_argument(TEXT_ARGUMENT_TEAM, this, 1); }
    void *get_team2() const { return get_argument(TEXT_ARGUMENT_TEAM, this, 2); }
    void *get_team3() const { return get_argument(TEXT_ARGUMENT_TEAM, this, 3); }
    VOND_STRING *get_string() const { return get_string_n(1); }
    VOND_STRING *get_string2() const { return get_string_n(2); }
    VOND_STRING *get_string3() const { return get_string_n(3); }
    VOND_STRING *get_string4() const { return get_string_n(4); }
    VOND_STRING *get_string5() const { return get_string_n(5); }
    VOND_STRING *get_string_n(int16_t n) const
    {
        return static_cast<VOND_STRING *>(get_argument(TEXT_ARGUMENT_STRING, this, n));
    }
    void *get_subleague() const { return get_argument(TEXT_ARGUMENT_SUBLEAGUE, this, 1); }
    void *get_subleague2() const { return get_argument(TEXT_ARGUMENT_SUBLEAGUE, this, 2); }
    void *get_subleague3() const { return get_argument(TEXT_ARGUMENT_SUBLEAGUE, this, 3); }
    void *get_contract() const { return get_argument(TEXT_ARGUMENT_CONTRACT, this, 1); }

    bool objects_ordered = false;
    int32_t last_object_id = -1;
    TEXT_OBJECT *current_object = nullptr;
    text_argument_list *arguments = nullptr;
    int32_t id = 0;
    bool fixed_order = false;
    int32_t request_count = 0;
    int32_t examined_count = 0;
    int32_t failure_count = 0;
    int32_t relaxed_count = 0;
    bool has_special_objects = false;
    OWNED_PTRARRAY<TEXT_OBJECT> objects;
    int32_t cursor = 0;
};

// Counters stop at the largest int32 instead of wrapping.
inline void count_up(int32_t *counter)
{
    if (*counter < INT32_MAX)
        ++*counter;
}
