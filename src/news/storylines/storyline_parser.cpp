// storyline_parser.cpp - STORYLINE_ENGINE_PARSER: the elements and attributes
// of the storyline files, their conversions and defaults, and the merge of
// a storyline read again.
#include "news/storylines/storyline_parser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <string>
#include <utility>

#include "news/storylines/storyline.h"
#include "news/storylines/storyline_article.h"
#include "news/storylines/storyline_consequences.h"
#include "news/storylines/storyline_engine.h"
#include "news/storylines/storyline_vocabulary.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/vond_string.h"
#include "ui/game/xml_parse_error.h"
#include "utilities/program_log.h"

namespace {

constexpr const char *TRACE_TAG = "parse_xml";
constexpr int32_t MOST_RANDOM_FREQUENCY = 10000;
// Must stay equal to MOST_STORED_CHANCE in storyline_files.cpp, the limit applied when the table
// is read back.
constexpr int32_t MOST_EVENT_CHANCE = 9999;

// Compares without regard to case. The loop stops at the end of the shorter name, and the last
// comparison is true only if both ended together: "text" matches "TEXT" but not "texts". The casts
// to unsigned char are needed because tolower is undefined for negative char values.
bool same_name(const char *name, const char *expected)
{
    for (; *name && *expected; ++name, ++expected)
        if (std::tolower(static_cast<unsigned char>(*name)) != std::tolower(static_cast<unsigned char>(*expected)))
            return false;
    return *name == *expected;
}

void trace(const std::string &message)
{
    if (is_storyline_trace_on())
        sl_trace(nullptr, TRACE_TAG, message.c_str());
}

std::string folded_name(const char *name)
{
    VOND_STRING folded(name);
    folded.trim();
    folded.to_lower();
    return folded.c_str();
}

// A condition name in its context; 0 when refused, with the error box in
// trace mode so that the author sees every name the game will not test.
int32_t condition_code(const char *name, STORYLINE_CONDITION_CONTEXT context)
{
    // Code 0 is the refusal, which lets callers use the result directly as the test of an if.
    const int32_t code = storyline_condition_from_name(name, context);
    if (code == 0 && is_storyline_trace_on())
        error_msgbox("Storyline XML file error",
                     ("Attribute unknown or used in wrong context: " + folded_name(name)).c_str());
    return code;
}

// The position in this table is cast to STORYLINE_DATA_OBJECT_TYPE, so the order must follow the
// enum: "TEAM_MATE" at index 3 becomes type 3. Slot 0 has no name, and the search starts at 1
// because same_name cannot take a null.
const char *const DATA_OBJECT_TYPE_NAMES[] = {
    nullptr,        "LEAGUE",     "PLAYER", "TEAM_MATE",    "NON_TEAM_MATE", "OWNER",        "MANAGER",
    "PITCHING_COACH", "HITTING_COACH", "BENCH_COACH", "HEAD_SCOUT", "DOCTOR", "TEAM", "OTHER_TEAM",
    "OTHER_LEAGUE", "LOWER_LEAGUE", "HIGHER_LEAGUE",
};

// Blanks around the value and its case do not matter, so " player " is found. An unknown or empty
// value gives NONE, for which data_object_context then refuses all conditions.
STORYLINE_DATA_OBJECT_TYPE data_object_type(const char *text)
{
    VOND_STRING trimmed(text);
    trimmed.trim();
    for (int32_t code = 1; code < static_cast<int32_t>(std::size(DATA_OBJECT_TYPE_NAMES)); ++code)
        if (same_name(trimmed.c_str(), DATA_OBJECT_TYPE_NAMES[code]))
            return static_cast<STORYLINE_DATA_OBJECT_TYPE>(code);
    return STORYLINE_DATA_OBJECT_TYPE::NONE;
}

// The context of a data object's conditions; false for a type that takes
// none.
bool data_object_context(STORYLINE_DATA_OBJECT_TYPE type, STORYLINE_CONDITION_CONTEXT *context)
{
    using T = STORYLINE_DATA_OBJECT_TYPE;
    using C = STORYLINE_CONDITION_CONTEXT;
    // Types that differ only in how the object is picked share one context: a TEAM_MATE is tested
    // with the same conditions as a PLAYER. A new type needs a case here, or its condition
    // attributes are dropped. On false the context is left as the caller set it.
    switch (type) {
    case T::PLAYER:
    case T::TEAM_MATE:
    case T::NON_TEAM_MATE: *context = C::PLAYER; return true;
    case T::OWNER: *context = C::OWNER; return true;
    case T::MANAGER: *context = C::MANAGER; return true;
    case T::PITCHING_COACH:
    case T::HITTING_COACH:
    case T::BENCH_COACH:
    case T::HEAD_SCOUT:
    case T::DOCTOR: *context = C::COACH; return true;
    case T::TEAM:
    case T::OTHER_TEAM: *context = C::TEAM; return true;
    case T::LEAGUE:
    case T::OTHER_LEAGUE:
    case T::LOWER_LEAGUE:
    case T::HIGHER_LEAGUE: *context = C::LEAGUE; return true;
    default: return false;
    }
}

// Keeps the low 16 bits and does not clamp, unlike the 32-bit conversion it calls: 40000 comes out
// as -25536. Condition values and the wait days pass through here.
int16_t as_int16(const char *text)
{
    return static_cast<int16_t>(storyline_attribute_integer(text));
}

// ---- The consequences an article attribute sets.
struct BYTE_CONSEQUENCE {
    const char *name;
    // A pointer to member, so one loop in set_consequence can write whichever field the matching
    // row names. A new attribute of this width needs only a new row.
    uint8_t STORYLINE_CONSEQUENCES::*field;
};
// Rows whose attribute turns something on. The field becomes true for the value 1 and false for
// any other number.
struct FLAG_CONSEQUENCE {
    const char *name;
    bool STORYLINE_CONSEQUENCES::*field;
};
struct MODIFIER_CONSEQUENCE {
    const char *name;
    int16_t STORYLINE_CONSEQUENCES::*field;
};

using SC = STORYLINE_CONSEQUENCES;

// suspension_games and suspension_days are two spellings for one field. If an article has both,
// the one that comes later in the element wins.
const BYTE_CONSEQUENCE BYTE_CONSEQUENCES[] = {
    {"retirement", &SC::retirement},
    {"injury", &SC::injury},
    {"injury_cei", &SC::career_ending_injury},
    {"suspension_games", &SC::suspension_games},
    {"suspension_days", &SC::suspension_games},
    {"talent_increase", &SC::talent_increase},
    {"talent_decrease", &SC::talent_decrease},
};

const FLAG_CONSEQUENCE FLAG_CONSEQUENCES[] = {
    {"team_focus_changes", &SC::team_focus_changes},
    {"player_placed_on_trading_block", &SC::placed_on_trading_block},
    {"player_released", &SC::released},
    {"player_waives_ntc", &SC::waives_no_trade_clause},
    {"fine_player", &SC::fine_player},
};

// morale_increase writes the same field as morale_modifier. Two attributes are missing from the
// table because they need their own conversion in set_consequence: morale_decrease turns the sign
// and team_chemistry is one byte wide.
const MODIFIER_CONSEQUENCE MODIFIER_CONSEQUENCES[] = {
    {"injury_length", &SC::injury_length},
    {"morale_modifier", &SC::morale_modifier},
    {"morale_increase", &SC::morale_modifier},
    {"player_local_popularity_modifier", &SC::local_popularity_modifier},
    {"player_national_popularity_modifier", &SC::national_popularity_modifier},
    {"player_weight_modifier", &SC::weight_modifier},
    {"team_fan_interest_modifier", &SC::fan_interest_modifier},
    {"team_fan_loyalty_modifier", &SC::fan_loyalty_modifier},
    {"team_market_size_modifier", &SC::market_size_modifier},
    {"player_intelligence_modifier", &SC::intelligence_modifier},
    {"player_leader_modifier", &SC::leader_modifier},
    {"player_work_ethic_modifier", &SC::work_ethic_modifier},
    {"player_greed_modifier", &SC::greed_modifier},
    {"player_loyalty_modifier", &SC::loyalty_modifier},
    {"player_play_for_winner_modifier", &SC::play_for_winner_modifier},
    {"player_speed_modifier", &SC::speed_modifier},
    {"player_defense_modifier", &SC::defense_modifier},
    {"pitching_stamina_modifier", &SC::stamina_modifier},
    {"pitching_control_modifier", &SC::control_modifier},
    {"pitching_movement_modifier", &SC::movement_modifier},
    {"pitching_velocity_modifier", &SC::velocity_modifier},
    {"hitting_contact_modifier", &SC::contact_modifier},
    {"hitting_power_modifier", &SC::power_modifier},
    {"hitting_eye_modifier", &SC::eye_modifier},
};

// Creates the consequences at first use. An article without a consequence attribute or an injury
// description keeps a null pointer, so readers of the field must test it.
STORYLINE_CONSEQUENCES &consequences_of(STORYLINE_ARTICLE &article)
{
    if (!article.consequences)
        article.consequences = std::make_unique<STORYLINE_CONSEQUENCES>();
    return *article.consequences;
}

// True when the attribute is one of the consequences (then set).
bool set_consequence(STORYLINE_ARTICLE &article, const char *name, const char *value)
{
    for (const BYTE_CONSEQUENCE &row : BYTE_CONSEQUENCES)
        if (same_name(name, row.name)) {
            // Only the low byte is kept, so 256 would be stored as 0.
            consequences_of(article).*row.field = static_cast<uint8_t>(storyline_attribute_integer(value));
            return true;
        }
    for (const FLAG_CONSEQUENCE &row : FLAG_CONSEQUENCES)
        if (same_name(name, row.name)) {
            // An attribute set to 0 writes false, yet it still creates the consequences object.
            consequences_of(article).*row.field = storyline_attribute_integer(value) == 1;
            return true;
        }
    for (const MODIFIER_CONSEQUENCE &row : MODIFIER_CONSEQUENCES)
        if (same_name(name, row.name)) {
            consequences_of(article).*row.field = as_int16(value);
            return true;
        }
    if (same_name(name, "team_chemistry")) {   // the low byte, signed
        // The detour through the unsigned byte keeps the sign of small negatives: "-3" becomes 253
        // and then -3 again. 200 comes out as -56.
        consequences_of(article).team_chemistry =
            static_cast<int8_t>(static_cast<uint8_t>(storyline_attribute_integer(value)));
        return true;
    }
    if (same_name(name, "morale_decrease")) {
        // The file gives the size of the drop as a positive number: "5" is stored as -5. It shares
        // its field with morale_modifier and morale_increase, so the last of them in the element
        // counts.
        consequences_of(article).morale_modifier = static_cast<int16_t>(-as_int16(value));
        return true;
    }
    // Nothing has been changed or created at this point, and start_article goes on to try the name
    // as a condition.
    return false;
}

}  // namespace

// Reads leading blanks, one sign and then digits, and ignores whatever follows: " -12abc" gives
// -12. Null, empty text and text without leading digits give 0, so a caller cannot tell a
// malformed value from a real 0.
int32_t storyline_attribute_integer(const char *text)
{
    if (!text)
        return 0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r' || *text == '\v' || *text == '\f')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // The running value is held at one above INT32_MAX at each digit, so a long row of digits
    // cannot overflow the 64 bits. That extra one lets "-2147483648" come out exactly, while
    // "2147483648" is brought down to 2147483647 by the clamp at the end.
    int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        value = std::min<int64_t>(value * 10 + (*text - '0'), int64_t{INT32_MAX} + 1);
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The engine is borrowed and may be null: end_storyline and set_event_chance test it before they
// write to it.
STORYLINE_ENGINE_PARSER::STORYLINE_ENGINE_PARSER(STORYLINE_ENGINE *target) : engine(target) {}

// An element left open at the end is not part of the engine.
STORYLINE_ENGINE_PARSER::~STORYLINE_ENGINE_PARSER() = default;

// The first four elements are recognised wherever they stand, without a check of what encloses
// them; the handlers deal with a missing storyline. The text elements count only inside an open
// article, where they set the flag that character_data uses to route its text.
void STORYLINE_ENGINE_PARSER::start_tag(const char *name, const char **attributes)
{
    if (same_name(name, "STORYLINE")) {
        start_storyline(attributes);
    } else if (same_name(name, "DATA_OBJECT")) {
        add_data_object(attributes);
    } else if (same_name(name, "STORYLINE_EVENT")) {
        set_event_chance(attributes);
    } else if (same_name(name, "ARTICLE")) {
        start_article(attributes);
    } else if (current_article) {
        if (same_name(name, "SUBJECT"))
            in_subject = true;
        else if (same_name(name, "TEXT"))
            in_text = true;
        else if (same_name(name, "REPLY"))
            in_reply = true;
        else if (same_name(name, "INJURY_DESCRIPTION"))
            in_injury_description = true;
    }
}

// A text flag is cleared without asking whether an article is open. Closing STORYLINE or ARTICLE
// also clears all four, so none carries over into the next article.
void STORYLINE_ENGINE_PARSER::end_tag(const char *name)
{
    if (same_name(name, "STORYLINE"))
        end_storyline();
    else if (same_name(name, "ARTICLE"))
        end_article();
    else if (same_name(name, "SUBJECT"))
        in_subject = false;
    else if (same_name(name, "TEXT"))
        in_text = false;
    else if (same_name(name, "REPLY"))
        in_reply = false;
    else if (same_name(name, "INJURY_DESCRIPTION"))
        in_injury_description = false;
}

// A parser may deliver the text of one element in several calls, so each piece is appended and
// none replaces what is there. Text outside an article is dropped.
void STORYLINE_ENGINE_PARSER::character_data(const char *text, int32_t length)
{
    if (!current_article || !text || length <= 0)
        return;
    // The text is given by its length and need not end in a zero, while the append calls take a C
    // string; the copy supplies the terminator.
    const std::string chunk(text, static_cast<size_t>(length));
    STORYLINE_ARTICLE &article = *current_article;
    // Only the first flag that is set counts, so text goes to one place. Text directly inside
    // ARTICLE, or in a child element that is not known, joins the article text. Line breaks and
    // indentation between the elements land there too, until end_article trims the ends.
    if (in_subject)
        article.append_subject(chunk.c_str());
    else if (in_text)
        article.append_text(chunk.c_str());
    else if (in_reply)
        article.reply_text.append(chunk.c_str());
    else if (in_injury_description)
        consequences_of(article).injury_description.append(chunk.c_str());
    else
        article.append_text(chunk.c_str());
}

void STORYLINE_ENGINE_PARSER::parse_error(const char *message, const char *context, int32_t line)
{
    show_xml_parse_error(message, context, line);
}

// A storyline that is still open is finished first and kept. The attributes come as name and value
// in turn, ended by a null, hence the steps of two.
void STORYLINE_ENGINE_PARSER::start_storyline(const char **attributes)
{
    if (current_storyline)
        end_storyline();
    current_storyline = std::make_unique<STORYLINE>();
    STORYLINE &storyline = *current_storyline;
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (same_name(name, "id")) {
            // The trace messages below quote the id as read so far, so they show it only for
            // attributes that stand after it.
            storyline.id.set(value);
        } else if (same_name(name, "trigger_event") || same_name(name, "trigger_events")) {
            const std::string all(value);
            bool unknown = false;
            // Splits the list at commas. At the last piece find gives npos, the min turns that
            // into the size, and start moves one past it, which ends the loop. For "A,B" the
            // commas fall at 1 and 3, and start goes 0, 2, 4. Empty pieces, as in "A,,B", are
            // skipped without being reported.
            for (size_t start = 0; start <= all.size();) {
                const size_t comma = std::min(all.find(',', start), all.size());
                const std::string piece = all.substr(start, comma - start);
                start = comma + 1;
                if (piece.empty())
                    continue;
                const int32_t code = storyline_trigger_event_from_name(piece.c_str());
                if (code >= 1 && code <= STORYLINE_TRIGGER_EVENT_MAX) {
                    // The list comes into being with the first known event, so a storyline whose
                    // event names are all unknown ends up like one that names none.
                    if (!storyline.trigger_events)
                        storyline.trigger_events.emplace();
                    storyline.trigger_events->push_back(code);
                } else {
                    unknown = true;
                }
            }
            if (unknown)
                trace("Unknown trigger event(s) in " + all + " in storyline " + storyline.id.c_str());
        } else if (same_name(name, "random_frequency")) {
            // Held to 1 through 10000, so "0", a negative number or a word becomes 1.
            storyline.random_frequency = std::clamp(storyline_attribute_integer(value), 1, MOST_RANDOM_FREQUENCY);
        } else if (const int32_t code = condition_code(name, STORYLINE_CONDITION_CONTEXT::STORYLINE)) {
            storyline.conditions.push_back({code, as_int16(value)});
        } else {
            trace(std::string("Unknown storyline attribute: ") + name + " in storyline " + storyline.id.c_str());
        }
    }
}

// Runs at the closing tag, and also from start_storyline when the previous one was left open. A
// storyline whose id the engine already has is merged into the existing one; any other is added to
// the list.
void STORYLINE_ENGINE_PARSER::end_storyline()
{
    // An article still open does not belong to the storyline it sits in.
    current_article.reset();
    in_subject = in_text = in_reply = in_injury_description = false;
    if (!current_storyline || !engine)
        return;
    std::unique_ptr<STORYLINE> storyline = std::move(current_storyline);
    if (STORYLINE *existing = engine->get_storyline(storyline->id.c_str())) {
        // merge_into reads from current_storyline, so the storyline just taken out goes back in
        // for the call. What the merge leaves of it is dropped afterwards.
        current_storyline = std::move(storyline);
        merge_into(existing);
        current_storyline.reset();
        return;
    }
    // Counted before the add, because the pointer is empty once the list has taken the storyline
    // over.
    const int32_t articles = storyline->articles.count();
    if (engine->storylines.add(std::move(storyline))) {
        ++engine->new_storylines;
        engine->new_articles += articles;
    }
}

// The existing storyline takes over the definition just read; its articles
// are updated by id and those the new reading does not mention stay.
void STORYLINE_ENGINE_PARSER::merge_into(STORYLINE *existing)
{
    STORYLINE &read = *current_storyline;
    // Trigger events, data objects and conditions are replaced whole, not joined: a condition
    // absent from the new reading is gone from the existing storyline too.
    existing->trigger_events = std::move(read.trigger_events);
    existing->random_frequency = read.random_frequency;
    existing->data_objects = std::move(read.data_objects);
    existing->conditions = std::move(read.conditions);
    while (read.articles.count() > 0) {
        // Each release hands the first article over and shortens the list, which is what brings
        // the loop to its end. Index 0 is therefore the next article on every turn.
        std::unique_ptr<STORYLINE_ARTICLE> article = read.articles.release(0);
        if (!article)
            continue;
        if (STORYLINE_ARTICLE *old = existing->find_article(article->id)) {
            // The article object already in the list is updated in place, so it keeps its position
            // among the others.
            old->previous_ids = std::move(article->previous_ids);
            old->conditions = std::move(article->conditions);
            old->consequences = std::move(article->consequences);
            old->wait_days_min = article->wait_days_min;
            old->wait_days_max = article->wait_days_max;
            old->has_variants = false;
            old->set_subject(article->subject.c_str());
            old->set_text(article->text.c_str());
            // This parser sets no usage count or last date, so both come from a freshly made
            // article and the record of earlier use is given up. The storyline's own counts and
            // start date below go the same way.
            old->usage_count = article->usage_count;
            old->last_used_date = article->last_used_date;
            ++engine->replaced_articles;
        } else if (existing->articles.add(std::move(article))) {
            ++engine->new_articles;
        }
    }
    existing->usage_count = read.usage_count;
    existing->injury_count = read.injury_count;
    existing->career_ending_injury_count = read.career_ending_injury_count;
    existing->last_start_date = read.last_start_date;
    // A new article may be the first that asks or answers.
    existing->is_interactive = existing->is_interactive || read.is_interactive;
    // Counted once for each merge, apart from the article counts, which are raised one by one in
    // the loop.
    ++engine->replaced_storylines;
}

void STORYLINE_ENGINE_PARSER::add_data_object(const char **attributes)
{
    if (!current_storyline)
        return;
    STORYLINE_DATA_OBJECT object;
    // The type is looked up in a pass of its own because it decides the context in which the other
    // attributes are read. That way type may stand anywhere in the element.
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2)
        if (same_name(attributes[i], "type"))
            object.type = data_object_type(attributes[i + 1]);
    STORYLINE_CONDITION_CONTEXT context = STORYLINE_CONDITION_CONTEXT::STORYLINE;
    const bool takes_conditions = data_object_context(object.type, &context);
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
        const char *name = attributes[i];
        if (same_name(name, "type"))
            continue;
        // For a type that takes no conditions the names are not looked up at all: each one is
        // traced as unknown and dropped, without the error box of condition_code.
        const int32_t code = takes_conditions ? condition_code(name, context) : 0;
        if (code)
            object.conditions.push_back({code, as_int16(attributes[i + 1])});
        else
            trace(std::string("Unknown data object attribute: ") + name + " in storyline "
                  + current_storyline->id.c_str());
    }
    // Added even when the type is NONE, so the list has one entry for each DATA_OBJECT element, in
    // the order of the file.
    current_storyline->data_objects.push_back(std::move(object));
}

// Needs no storyline. A chance above the table's greatest is held there:
// stored larger, the storylines file would read it back as the default.
void STORYLINE_ENGINE_PARSER::set_event_chance(const char **attributes)
{
    // -1 marks an attribute that was not given. Both are needed for a chance to be set, and a
    // negative number in the file is ignored in the same way. A frequency without digits reads as
    // 0 and is stored.
    int32_t event_id = -1;
    int32_t frequency = -1;
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
        if (same_name(attributes[i], "event_id"))
            event_id = storyline_attribute_integer(attributes[i + 1]);
        else if (same_name(attributes[i], "frequency"))
            frequency = storyline_attribute_integer(attributes[i + 1]);
    }
    if (engine && frequency >= 0 && event_id >= 0 && event_id < STORYLINE_TRIGGER_EVENT_SLOTS)
        engine->trigger_event_chances[event_id] = std::min(frequency, MOST_EVENT_CHANCE);
}

// An article left open is finished first and kept. Whether there is a storyline to hold the new
// one is not asked here but in end_article.
void STORYLINE_ENGINE_PARSER::start_article(const char **attributes)
{
    if (current_article)
        end_article();
    current_article = std::make_unique<STORYLINE_ARTICLE>();
    in_subject = in_text = in_reply = in_injury_description = false;
    STORYLINE_ARTICLE &article = *current_article;
    for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
        const char *name = attributes[i];
        const char *value = attributes[i + 1];
        if (same_name(name, "id")) {
            article.id = storyline_attribute_integer(value);
        } else if (same_name(name, "previous_id") || same_name(name, "previous_ids")) {
            // Emptied first, so if both spellings are present the later one replaces the earlier
            // and the two lists are not joined.
            article.previous_ids.clear();
            article.set_previous_ids(value);
        } else if (same_name(name, "wait_days_min")) {
            article.wait_days_min = as_int16(value);
        } else if (same_name(name, "wait_days_max")) {
            article.wait_days_max = as_int16(value);
        } else if (same_name(name, "in_game_message")) {
            const int32_t mode = storyline_attribute_integer(value);
            // A number that is neither of the two named modes makes the article news.
            article.message_mode = mode == ARTICLE_NO_MESSAGE || mode == ARTICLE_PERSONAL_MESSAGE
                ? mode : ARTICLE_NEWS_MESSAGE;
        } else if (same_name(name, "text")) {
            article.set_text(value);
        } else if (same_name(name, "subject")) {
            article.set_subject(value);
        } else if (set_consequence(article, name, value)) {
        } else if (const int32_t code = condition_code(name, STORYLINE_CONDITION_CONTEXT::ARTICLE)) {
            // Reached only after set_consequence has refused the name. A consequence attribute
            // therefore hides a condition of the same name.
            article.conditions.push_back({code, as_int16(value)});
        } else {
            trace(std::string("Unknown article attribute ") + name + " in article ID " + std::to_string(article.id));
        }
    }
}

void STORYLINE_ENGINE_PARSER::end_article()
{
    in_subject = in_text = in_reply = in_injury_description = false;
    if (!current_article)
        return;
    std::unique_ptr<STORYLINE_ARTICLE> article = std::move(current_article);
    if (!current_storyline)
        return;   // outside a storyline: discarded
    // A maximum below the minimum is raised to it: a minimum of 10 with a maximum of 3 gives 10
    // and 10. Code that draws a wait between the two can count on an ordered range.
    if (article->wait_days_max < article->wait_days_min)
        article->wait_days_max = article->wait_days_min;
    // Trimmed only now that all pieces are in. Trimming each piece as it arrived would lose the
    // blank between two words when the text was split there.
    article->subject.trim();
    article->text.trim();
    // One article that takes a reply, asks a question or is personal mail marks the whole
    // storyline. Nothing here clears the mark, so later articles cannot undo it. The test has to
    // wait for the end tag because the reply text arrives after the attributes.
    if (!article->reply_text.is_empty() || article->is_question
        || article->message_mode == ARTICLE_PERSONAL_MESSAGE)
        current_storyline->is_interactive = true;
    current_storyline->articles.add(std::move(article));
}

// Tells the parser that no more input follows, so call it once, after the last of the text.
bool STORYLINE_ENGINE_PARSER::finish_document()
{
    return parse_end();
}

// A storyline enters the engine at its end tag. When this returns false because of an error
// further down, those before the error have already been added or merged; a false result does not
// mean an unchanged engine.
bool STORYLINE_ENGINE_PARSER::parse_storyline_file(const FOLDER &folder, const char *name)
{
    if (!has_parser())
        return false;
    std::unique_ptr<DATA_FILE> file = open_data_file(folder, name, DATA_FILE_READ, 0);
    if (!file)
        return false;
    // The result is kept so that the file is closed on failure as well. After a failed parse the
    // document is not finished.
    bool parsed = parse_device(file.get());
    close_data_file(file);
    return parsed && finish_document();
}

// The same reading for text already in memory, with the same effect on the engine when it fails
// partway.
bool STORYLINE_ENGINE_PARSER::parse_storyline_text(const char *text, int32_t length)
{
    return parse_text(text, length) && finish_document();
}
