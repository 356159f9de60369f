// text_parser.h - TEXT_PARSER, the reader of the categorised text file.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/vond_string.h"
#include "platform/xml_parser.h"

template <typename T> class OWNED_PTRARRAY;
class TEXT_CATEGORY;
class TEXT_OBJECT;
struct TEXT_CONDITION;

// Element and attribute names are matched ignoring case. The reader keeps a
// current category, object and condition instead of checking nesting:
//   <TEXT_FILE fileversion="...">
//     <CAT id="N">
//       <OBJ id="N" text="..." usage_chance_for_game="P" only_once_per_x1="1"
//            only_once_per_x2="1">
//         <COND id="N" value="V"/>  <MUTEX1 dont_use_id="N"/>  <MUTEX2 .../>
//         <TXT>text, markup written as entities</TXT>
// An unknown element or attribute is reported and skipped (the rest of that
// element's attributes too); reading goes on. An XML error is reported with
// its line and the text of that line, and ends the parse.
class TEXT_PARSER : public XML_PARSER {
public:
    TEXT_PARSER(OWNED_PTRARRAY<TEXT_CATEGORY> *categories, VOND_STRING *file_version);
    ~TEXT_PARSER() override;

    void start_tag(const char *name, const char **attributes) override;
    void end_tag(const char *name) override;
    void character_data(const char *text, int32_t length) override;
    void parse_error(const char *message, const char *context, int32_t line) override;

private:
    void start_category(const char **attributes);
    void start_object(const char **attributes);
    void start_condition(const char **attributes);
    void start_exclusion(int which, const char **attributes);
    TEXT_OBJECT *find_object(int32_t id) const;

    TEXT_CATEGORY *current_category = nullptr;
    TEXT_OBJECT *current_object = nullptr;
    TEXT_CONDITION *current_condition = nullptr;
    OWNED_PTRARRAY<TEXT_CATEGORY> *categories;
    VOND_STRING *file_version;
    VOND_STRING text_buffer;
    bool in_text = false;
    // The first object read with each id, since a MUTEX names the first in
    // file order; saves a search of everything read so far.
    std::unordered_map<int32_t, TEXT_OBJECT *> first_with_id;
};
