// template_cache.cpp - the basic templates and the template cache.
#include "reports/engine/template_cache.h"

#include <strings.h>

#include <cstdio>
#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "app/app_state.h"
#include "platform/owned_ptr_array.h"
#include "reports/engine/templates_engine.h"
#include "utilities/program_log.h"

namespace {

// Keeps loaded report templates in memory between uses, in two lists: the basic ones found by
// their position, the others by file name. The first ask for a basic template loads the whole
// table, whose order must match the BASIC_TEMPLATE numbers; other templates are loaded one at a
// time as asked for. Failed loads are remembered apart from the lists, so clear_templates frees
// the templates but doesn't make a failed one load again. Pointers handed out from either list end
// with clear_templates, and each fetch from a list empties the template's token values.
constexpr const char *BASIC_TEMPLATE_FILES[BASIC_TEMPLATE_COUNT] = {
    "boxscores_page.tpl",
    "head_bits.tpl",
    "page_header_wide.tpl",
    "page_header_team.tpl",
    "page_header_team_data1.tpl",
    "page_header_team_data2.tpl",
    "page_header_league.tpl",
    "page_header_player.tpl",
    "page_header_coach.tpl",
    "page_header_history.tpl",
    "page_footer.tpl",
    "page_bottom_line.tpl",
    "history_page_header.tpl",
    "history_page_footer.tpl",
    "history_footer.tpl",
    "history_bottom_line.tpl",
    "scoreboard.tpl",
    "scoreboard_column_team_name_home.tpl",
    "scoreboard_column_team_name_home_leading.tpl",
    "scoreboard_column_team_name_visitor.tpl",
    "scoreboard_column_team_name_visitor_leading.tpl",
    "scoreboard_column_title.tpl",
    "scoreboard_column_value_home.tpl",
    "scoreboard_column_value_visitor.tpl",
    "boxscores_recap.tpl",
    "linescores_batting_header.tpl",
    "linescores_batting_line.tpl",
    "linescores_batting_totals.tpl",
    "linescores_batting_footer.tpl",
    "linescores_summary_title.tpl",
    "linescores_summary_text.tpl",
    "linescores_summary_player.tpl",
    "linescores_summary_caption.tpl",
    "linescores_pitching_header.tpl",
    "linescores_pitching_line.tpl",
    "linescores_pitching_footer.tpl",
    "game_notes_text.tpl",
    "game_notes_playername.tpl",
    "game_notes_caption.tpl",
};

// Both lists are the engine's: their templates live until clear_templates.
OWNED_PTRARRAY<TEMPLATES_ENGINE> &basic_templates()
{
    static OWNED_PTRARRAY<TEMPLATES_ENGINE> list;
    return list;
}

OWNED_PTRARRAY<TEMPLATES_ENGINE> &template_cache()
{
    static OWNED_PTRARRAY<TEMPLATES_ENGINE> list;
    return list;
}

// What load_template_from_cache hands out when the basic templates cannot
// be had: empty, owned here, so no caller frees or leaks it.
std::unique_ptr<TEMPLATES_ENGINE> &empty_template()
{
    static std::unique_ptr<TEMPLATES_ENGINE> stand_in;
    return stand_in;
}

// A load that failed is not tried again in this run: a missing template
// would cost a message and a search of the folders on every page.
bool basic_load_failed = false;
std::set<std::string> &failed_template_names()   // lower case
{
    static std::set<std::string> names;
    return names;
}

std::string lower_case(const char *text)
{
    std::string lowered = text;
    // tolower needs the byte as unsigned, as a negative char would be outside its range.
    for (char &c : lowered)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// Made at first need and again after clear_templates; all callers share the one object until then.
TEMPLATES_ENGINE *empty_stand_in()
{
    std::unique_ptr<TEMPLATES_ENGINE> &stand_in = empty_template();
    if (!stand_in)
        stand_in = std::make_unique<TEMPLATES_ENGINE>();
    return stand_in.get();
}

double delete_all(OWNED_PTRARRAY<TEMPLATES_ENGINE> &list, double sum, const char *what)
{
    const int32_t count = list.count();
    for (int32_t i = 0; i < count; ++i)
        if (const TEMPLATES_ENGINE *engine = list.get(i))
            sum += engine->buffer_size();
    list.clear();
    char line[160];
    std::snprintf(line, sizeof line, "Deleting %s. Number of items: %d. Total buffer size: %.f", what,
                  static_cast<int>(count), sum);
    add_to_log_file("clear_templates", line);
    return sum;
}

} // namespace

const char *basic_template_file_name(int number)
{
    return number >= 0 && number < BASIC_TEMPLATE_COUNT ? BASIC_TEMPLATE_FILES[number] : nullptr;
}

bool load_templates()
{
    // A template's number is its place in the list, so this works only on an empty list: starting
    // with 5 entries would put number 0 at place 5.
    for (int number = 0; number < BASIC_TEMPLATE_COUNT; ++number) {
        const char *name = basic_template_file_name(number);
        if (!name) {
            error_msgbox("load_templates() - unknown template");
            return false;
        }
        auto engine = std::make_unique<TEMPLATES_ENGINE>();
        if (!engine->load_template_file(name, TEMPLATE_MODE_REPORT)) {
            error_msgbox((std::string("load_templates() - could not load template ") + name).c_str());
            return false;
        }
        if (!basic_templates().add(std::move(engine))) {
            error_msgbox("load_templates() - could not create template!");
            return false;
        }
    }
    return true;
}

TEMPLATES_ENGINE *TEMPLATES_ENGINE::load_template_from_cache(int number)
{
    OWNED_PTRARRAY<TEMPLATES_ENGINE> &list = basic_templates();
    // Templates loaded before the failure are still served. If number 5 failed, the list holds 0
    // to 4: a later ask for 3 falls through to its template, one for 11 ends here without a
    // message.
    if (basic_load_failed && number >= 0 && number < BASIC_TEMPLATE_COUNT && number >= list.count())
        return empty_stand_in();   // told once already
    if (list.count() == 0 && number >= 0) {
        if (!load_templates()) {
            basic_load_failed = true;
            error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - could not load templates");
            return empty_stand_in();
        }
    } else if (list.count() > 0 && list.count() < BASIC_TEMPLATE_COUNT && number >= list.count()
               && number < BASIC_TEMPLATE_COUNT) {
        // Reached with a partly filled list and no remembered failure, as after
        // forget_failed_template_loads without clear_templates.
        error_msgbox("TEMPLATES_ENGINE::load_template_from_cache - invalid number of elements in "
                     "g_basic_templates");
        return empty_stand_in();
    }
    TEMPLATES_ENGINE *engine = number >= 0 ? list.get(number) : nullptr;
    // The object is shared by its callers, so values are set after the fetch; fetching the same
    // number again wipes them.
    if (engine)
        engine->clear_token_values();
    return engine;
}

TEMPLATES_ENGINE *get_template(const char *file_name, bool keep, int mode, bool compress,
                               bool cr_to_blank)
{
    if (!file_name)
        return nullptr;
    OWNED_PTRARRAY<TEMPLATES_ENGINE> &cache = template_cache();
    if (keep)
        for (int32_t i = 0; i < cache.count(); ++i) {
            TEMPLATES_ENGINE *engine = cache.get(i);
            // Only the name is compared: a later ask with another mode or other load options gets
            // the template as first loaded.
            if (engine && strcasecmp(engine->name().c_str(), file_name) == 0) {
                engine->clear_token_values();
                return engine;
            }
        }
    auto engine = std::make_unique<TEMPLATES_ENGINE>();
    // Both flags are read while the text is loaded, so they have to be set before
    // load_template_file.
    engine->compress_flag = compress ? 1 : 0;
    engine->cr_flag = cr_to_blank ? 1 : 0;
    // A failed load has shown its message; its empty template still serves,
    // and the next ask for that file gets one at once.
    const std::string key = lower_case(file_name);
    if (!failed_template_names().count(key) && !engine->load_template_file(file_name, mode))
        failed_template_names().insert(key);
    if (!keep)
        return engine.release();
    // Taken before the move, which leaves engine null.
    TEMPLATES_ENGINE *kept = engine.get();
    return cache.add(std::move(engine)) ? kept : nullptr;
}

void clear_templates()
{
    const double sum = delete_all(template_cache(), 0, "template objects");
    delete_all(basic_templates(), sum, "basic template objects");
    empty_template().reset();
}

void forget_failed_template_loads()
{
    // Resets just the memory of failures. A partly filled basic list stays, and since loading
    // starts only from an empty one, clear_templates is needed as well.
    basic_load_failed = false;
    failed_template_names().clear();
}

void release_page_templates()
{
    if (!app_state.keep_report_templates)
        clear_templates();
}

int32_t basic_template_count()
{
    return basic_templates().count();
}

int32_t cached_template_count()
{
    return template_cache().count();
}
