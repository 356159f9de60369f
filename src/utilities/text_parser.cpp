// text_parser.cpp - TEXT_PARSER: categories, texts, conditions and
// exclusions from the text file, with its faults reported as they are met.
#include "utilities/text_parser.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/main_window.h"
#include "platform/ptr_array.h"
#include "utilities/program_log.h"
#include "utilities/text_category.h"

namespace {

bool is(const char *name, const char *wanted)
{
    return strcasecmp(name, wanted) == 0;
}

int32_t to_int32(const char *value)
{
    const long parsed = std::strtol(value, nullptr, 10);
    if (parsed > INT32_MAX)
        return INT32_MAX;
    if (parsed < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(parsed);
}

double to_double(const char *value)
{
    return std::strtod(value, nullptr);
}

}  // namespace

TEXT_PARSER::TEXT_PARSER(OWNED_PTRARRAY<TEXT_CATEGORY> *categories, VOND_STRING *file_version)
    : categories(categories), file_version(file_version)
{
    text_buffer.set("");
}

TEXT_PARSER::~TEXT_PARSER() = default;

void TEXT_PARSER::start_tag(const char *name, const char **attributes)
{
    in_text = false;
    if (is(name, "TEXT_FILE")) {
        for (int i = 0; attributes[i]; i += 2) {
            if (is(attributes[i], "fileversion"))
                file_version->set(attributes[i + 1]);
        }
    } else if (is(name, "CAT")) {
        start_category(attributes);
    } else if (is(name, "OBJ")) {
        start_object(attributes);
    } else if (is(name, "COND")) {
        start_condition(attributes);
    } else if (is(name, "MUTEX1")) {
        start_exclusion(1, attributes);
    } else if (is(name, "MUTEX2")) {
        start_exclusion(2, attributes);
    } else if (is(name, "TXT")) {
        text_buffer.set("");
        in_text = true;
    } else {
        error_msgbox("TEXT_PARSER::start_tag() - unknown tag");
    }
}

void TEXT_PARSER::start_category(const char **attributes)
{
    auto category = std::make_unique<TEXT_CATEGORY>();
    current_category = category.get();
    if (!categories->add(std::move(category)))
        current_category = nullptr;   // its texts are read into nothing
    current_object = nullptr;
    if (!current_category)
        return;
    for (int i = 0; attributes[i]; i += 2) {
        if (!is(attributes[i], "id")) {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in TEXT_CATEGORY");
            return;
        }
        current_category->set_id(to_int32(attributes[i + 1]));
    }
}

void TEXT_PARSER::start_object(const char **attributes)
{
    // An OBJ before any CAT has nowhere to go; it is read into nothing.
    if (!current_category) {
        current_object = nullptr;
        return;
    }
    current_object = current_category->add_object(std::make_unique<TEXT_OBJECT>());
    if (!current_object)
        return;
    current_object->category_id = current_category->id;
    for (int i = 0; attributes[i]; i += 2) {
        const char *attribute = attributes[i];
        const char *value = attributes[i + 1];
        if (is(attribute, "id")) {
            current_object->id = to_int32(value);
        } else if (is(attribute, "text")) {
            current_object->set_text(value);
        } else if (is(attribute, "usage_chance_for_game")) {
            const double chance = to_double(value);
            current_object->usage_chance_for_game = chance > 0 ? chance : -1.0;
        } else if (is(attribute, "only_once_per_x1")) {
            current_object->only_once_per_x1 = to_int32(value) == 1;
        } else if (is(attribute, "only_once_per_x2")) {
            current_object->only_once_per_x2 = to_int32(value) == 1;
        } else if (!is(attribute, "usage_chance")) {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in OBJ");
            break;
        }
    }
    first_with_id.emplace(current_object->id, current_object);
}

void TEXT_PARSER::start_condition(const char **attributes)
{
    if (!current_object)
        return;
    current_condition = current_object->add_condition(std::make_unique<TEXT_CONDITION>());
    if (!current_condition)
        return;
    for (int i = 0; attributes[i]; i += 2) {
        if (is(attributes[i], "id")) {
            current_condition->id = to_int32(attributes[i + 1]);
        } else if (is(attributes[i], "value")) {
            current_condition->value = to_double(attributes[i + 1]);
        } else {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in COND");
            return;
        }
    }
}

void TEXT_PARSER::start_exclusion(int which, const char **attributes)
{
    for (int i = 0; attributes[i]; i += 2) {
        if (is(attributes[i], "dont_use_id")) {
            TEXT_OBJECT *named = find_object(to_int32(attributes[i + 1]));
            if (!named) {
                error_msgbox("TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX1");
                return;
            }
            if (current_object)
                current_object->add_exclusion(which, named);
        } else if (is(attributes[i], "value")) {
            if (current_condition)
                current_condition->value = to_double(attributes[i + 1]);
        } else {
            error_msgbox("TEXT_PARSER::start_tag() - unknown argument in COND");
            return;
        }
    }
}

TEXT_OBJECT *TEXT_PARSER::find_object(int32_t id) const
{
    const auto found = first_with_id.find(id);
    return found == first_with_id.end() ? nullptr : found->second;
}

void TEXT_PARSER::end_tag(const char *name)
{
    if (is(name, "TXT")) {
        if (current_object && !text_buffer.is_empty())
            current_object->set_text(text_buffer.c_str());
        in_text = false;
    } else if (is(name, "OBJ")) {
        current_object = nullptr;
    }
}

void TEXT_PARSER::character_data(const char *text, int32_t length)
{
    if (!in_text || length <= 0)
        return;
    text_buffer.append(std::string(text, static_cast<size_t>(length)).c_str());
}

void TEXT_PARSER::parse_error(const char *message, const char *, int32_t line)
{
    char text[256];
    std::snprintf(text, sizeof text, "%s at line %ld:\n%s", message, static_cast<long>(line),
                  error_line_text().c_str());
    // A box of its own title, as every XML reader's fault shows; the program
    // goes on without the texts.
    show_message_box("XML parsing error", text, nullptr, 0, MESSAGE_ICON::WARNING);
    add_to_log_file("TEXT_PARSER::parse_error", text, true);
}
