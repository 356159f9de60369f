// picture_builder.h - PICTURE_BUILDER, which composes a picture (a baseball
// card) from an XML picture template: image and text elements in z-order,
// their texts' tokens replaced by the person's, team's and league's values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/xml_parser.h"

class COACH;
class HUMAN_MANAGER;
class PLAYER;

constexpr int32_t PICTURE_ELEMENT_IMAGE = 0;
constexpr int32_t PICTURE_ELEMENT_TEXT = 1;
constexpr int32_t PICTURE_ALIGN_LEFT = 0, PICTURE_ALIGN_CENTER = 1, PICTURE_ALIGN_RIGHT = 2,
                  PICTURE_ALIGN_FIT = 3, PICTURE_ALIGN_SHRINK = 4;
constexpr int32_t PICTURE_VALIGN_TOP = 0, PICTURE_VALIGN_MIDDLE = 1, PICTURE_VALIGN_BOTTOM = 2;
// A template is a user's file: it may hold so many elements, texts so long,
// and a picture so large.
constexpr size_t PICTURE_TEMPLATE_MAX_ELEMENTS = 256;
constexpr size_t PICTURE_TEMPLATE_MAX_TEXT = 2048;
constexpr int32_t PICTURE_TEMPLATE_MAX_SIDE = 4000;
// Drawn text never grows past this size.
constexpr int32_t PICTURE_TEXT_MAX_SIZE = 28;

struct PICTURE_ELEMENT {
    PICTURE_ELEMENT();

    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    int32_t zorder = 0;
    int32_t type = PICTURE_ELEMENT_IMAGE;
    std::string content;
    std::string default_content;
    std::string filter;
    int32_t has_team = -1;
    std::string font_name;
    int32_t font_x_size = 0, font_y_size = 0;
    std::string font_color;
    std::string font_bg_color;
    int32_t align = PICTURE_ALIGN_LEFT;
    int32_t valign = PICTURE_VALIGN_TOP;
    int32_t str_length = 0;
    std::string trialpha_red, trialpha_green, trialpha_blue;
    int32_t facegen_zoom = 1;
    int32_t facegen_angle = 0;
    bool add_background = true;
};

// -1, 0 or 1 by zorder; ascending with the flag, descending without.
int compare_elements_by_zorder(const PICTURE_ELEMENT &a, const PICTURE_ELEMENT &b, bool ascending);

class PICTURE_BUILDER {
public:
    // One start tag of the template: PICTURE sets the size, ELEMENT adds
    // an element; the attributes come as name, value pairs ending in null.
    void start_tag(const char *name, const char **attributes);
    // Reads the template, draws the picture and writes it as PNG; false
    // with error_text set when no card was written. A picture file given
    // (folder and name) is the person's face for the PICTURE element.
    bool build_picture(const FOLDER *picture_folder, const char *picture_file_name);
    void clear_elements() { elements.clear(); }

    int32_t width = 0, height = 0;
    int32_t team_id = -1;
    int32_t age = -1;
    FOLDER images_folder;
    FOLDER template_folder;
    FOLDER output_folder;
    std::string template_file_name;
    std::string output_file_name;
    std::string card_text;
    int32_t colour_mode = 0;
    PLAYER *player = nullptr;
    COACH *coach = nullptr;
    HUMAN_MANAGER *manager = nullptr;
    IMAGE picture;
    std::string error_text;
    std::vector<std::unique_ptr<PICTURE_ELEMENT>> elements;
    // Set when the template held more elements than are taken.
    bool elements_cut = false;
};

// Feeds a template's start tags to the composer; every other part of the
// file is passed over.
class PICTURE_BUILDER_PARSER : public XML_PARSER {
public:
    explicit PICTURE_BUILDER_PARSER(PICTURE_BUILDER *builder) : builder(builder) {}
    void start_tag(const char *name, const char **attributes) override;
    void end_tag(const char *) override {}
    void character_data(const char *, int32_t) override {}
    void parse_error(const char *message, const char *context, int32_t line) override;

private:
    PICTURE_BUILDER *builder;
};

// The skin font of the name, else "vera" (the skin's sans font) with the
// missing name logged; -1 without either.
int picture_text_font(PICTURE_BUILDER *builder, const std::string &name);
// The text sizes a fit or shrink box draws; never above the largest drawn
// size, never below 1 while shrinking.
void fit_picture_text(int font, const char *text, int32_t align, int32_t box_width, int32_t box_height,
                      int32_t *size_x, int32_t *size_y);

// The token pass over one text: what the composer replaces before drawing,
// in its order. A token without a source stays.
void replace_picture_tokens(PICTURE_BUILDER *builder, std::string *text);

// The text with its ASCII letters in lower case (names compared without
// regard to case).
std::string picture_lower_case(std::string text);
