// storyline_parser.h - STORYLINE_ENGINE_PARSER, the reader of hand-written
// storyline XML: it builds storylines, their data objects, conditions and
// articles straight into an engine, merging a storyline whose id the engine
// already holds.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/xml_parser.h"

class FOLDER;
class STORYLINE;
class STORYLINE_ARTICLE;
class STORYLINE_ENGINE;

// Element and attribute names are compared without regard to case; the
// root and the nesting are not checked. Unknown elements are ignored;
// unknown attributes are skipped, with a line in the storyline trace (and
// for condition names an error box) only in storyline trace mode.
class STORYLINE_ENGINE_PARSER : public XML_PARSER {
public:
    explicit STORYLINE_ENGINE_PARSER(STORYLINE_ENGINE *engine);
    ~STORYLINE_ENGINE_PARSER() override;

    void start_tag(const char *name, const char **attributes) override;
    void end_tag(const char *name) override;
    void character_data(const char *text, int32_t length) override;
    // The "XML parsing error" box; whatever was completed before stays.
    void parse_error(const char *message, const char *context, int32_t line) override;

    // One whole document: unlike the base's operations these also report
    // a document that ends inside an element. False on any parse error.
    bool parse_storyline_file(const FOLDER &folder, const char *name);
    bool parse_storyline_text(const char *text, int32_t length);

private:
    void start_storyline(const char **attributes);
    void end_storyline();
    void add_data_object(const char **attributes);
    void set_event_chance(const char **attributes);
    void start_article(const char **attributes);
    void end_article();
    void merge_into(STORYLINE *existing);
    bool finish_document();

    STORYLINE_ENGINE *engine = nullptr;
    std::unique_ptr<STORYLINE> current_storyline;
    std::unique_ptr<STORYLINE_ARTICLE> current_article;
    bool in_subject = false;
    bool in_text = false;
    bool in_reply = false;
    bool in_injury_description = false;
};

// The decimal value of an attribute: leading blanks skipped, an optional
// sign, digits up to the first other character; 0 without a digit. Held
// to the int32 range.
int32_t storyline_attribute_integer(const char *text);
