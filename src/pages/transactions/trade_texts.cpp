// trade_texts.cpp - the trade summary's sentences.
#include "pages/transactions/trade_texts.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/app_state.h"
#include "model/links/trade.h"
#include "model/people/player.h"
#include "model/teams/team.h"
#include "model/world/database.h"
#include "utilities/game_value_text.h"
#include "utilities/number_text.h"

namespace {

// Builds the English sentences of the trade summary and the small decisions beside them: which
// buttons an answer allows and which value a player is weighed by. Answers and weakness levels are
// looked up by code, while the budget sentences are patterns whose tokens fill_budget replaces.
// Lists of items or weaknesses are first joined by commas, and replace_last_comma then turns the
// final separator into " and". The functions keep no state; describe_trade_side alone reads the
// global database, to resolve player and team ids and to format cash.
constexpr int VETERAN_AGE = 27;
constexpr int FIRST_MINOR_LEVEL = 2, LAST_MINOR_LEVEL = 6;

// Replaces only the first occurrence, and a text without the token stays as it is. That lets
// fill_budget run all its tokens over patterns that contain just some of them.
void replace_once(std::string *text, const char *token, const std::string &value)
{
    const size_t at = text->find(token);
    if (at != std::string::npos)
        text->replace(at, std::char_traits<char>::length(token), value);
}

std::string fill_budget(const char *pattern, int32_t before, int32_t after, MONEY_FORMAT format)
{
    std::string text = pattern;
    // The subtraction runs in 64 bits because two int32_t amounts can lie further apart than an
    // int32_t holds. From -2,000,000,000 to 2,000,000,000 the change is 4,000,000,000, which the
    // next line caps at INT32_MAX before formatting. The result has no sign; the callers' wording
    // says drop or improve.
    const int64_t change = std::llabs(static_cast<int64_t>(before) - after);
    replace_once(&text, "%d", format(static_cast<int32_t>(std::min<int64_t>(change, INT32_MAX))));
    replace_once(&text, "%ob", format(before));
    replace_once(&text, "%nb", format(after));
    return text;
}

}  // namespace

const char *trade_position_abbreviation(int position_or_role)
{
    static const char *const ABBREVIATIONS[] = {"P",  "C",  "1B", "2B", "3B", "SS", "LF",
                                                "CF", "RF", "DH", "SP", "MR", "CL"};
    if (position_or_role < 1 || position_or_role > 13)
        return "-";
    // Codes start at 1 and the table at 0, so 2 reads index 1, "C", and 11 reads index 10, "SP".
    return ABBREVIATIONS[position_or_role - 1];
}

void replace_last_comma(std::string *text)
{
    // The test compares before it decrements, so the unsigned index runs from size - 1 down to 0
    // and an empty text never enters the loop.
    for (size_t i = text->size(); i-- > 0;) {
        if ((*text)[i] != ',')
            continue;
        if (i > 0 && (*text)[i - 1] >= '0' && (*text)[i - 1] <= '9')
            continue;
        // Only the comma is replaced and whatever follows it stays: "a, b" becomes "a and b", and
        // ",\n" becomes " and" with the line break kept.
        text->replace(i, 1, " and");
        return;
    }
}

std::string trade_answer_words(int answer, bool immediate, const std::string &untouchable_tag)
{
    if (answer >= 1)
        return "Yes, I agree. This proposal works for us.";
    switch (answer) {
    case 0:
    case -1:
        // Without an immediate answer, 0 and -1 give the same sentence, so the user can't tell
        // acceptance from a near miss before submitting.
        if (!immediate)
            return "OK, I have to think about this. Please submit this offer officially, I'll answer shortly.";
        return answer == 0 ? "Yes, I agree. This proposal works for us."
                           : "I cannot agree to this trade, but it's very close to being alright.";
    case -2: return "That's not a fair deal, you have to offer us some more.";
    case -3:
        return "That's not a good deal for us. If that's the best you have to offer, I guess we don't have anything "
               "to talk about.";
    case -4: return "That's a very bad deal for us. I won't even bother discussing this";
    case -5: return "You are kidding, right? I'd never accept this deal!";
    case -6: return "I am sorry, but I will not accept trades that include vastly overpaid veterans!";
    case -7: {
        std::string text = "I am sorry, but unless you put an awesome offer on the table I will not trade %n!";
        if (!untouchable_tag.empty())
            replace_once(&text, "%n", untouchable_tag);
        return text;
    }
    case -8: return "I am sorry, but I will not accept trades that include players who will be free agents soon!";
    case -9: return "I am sorry, a player you offer does not match our league rules!";
    default: return "";
    }
}

TRADE_ANSWER_BUTTONS trade_answer_buttons(int answer, bool immediate)
{
    TRADE_ANSWER_BUTTONS buttons;
    // Starts from all flags false. 1 and above can be completed, -2 to 0 can be submitted, and -3
    // and below enable nothing.
    if (answer >= 1) {
        buttons.complete = buttons.cash_read_only = buttons.find_disabled = true;
    } else if (answer >= -2) {
        buttons.submit = true;
    }
    // A break-even or near answer given at once is final.
    if ((answer == 0 || answer == -1) && immediate) {
        // Takes back the submit flag set above. An immediate 0 ends with complete and
        // cash_read_only, while find_disabled stays false; an immediate -1 ends with all four
        // flags false.
        buttons.submit = false;
        if (answer == 0)
            buttons.complete = buttons.cash_read_only = true;
    }
    return buttons;
}

std::string own_budget_sentence(int32_t before, int32_t after, MONEY_FORMAT format)
{
    if (before == after)
        return fill_budget("Our projected budget room of %ob is not touched by this deal.", before, after, format);
    if (after < before)
        return fill_budget("Our projected budget room would drop by %d to a total of %nb.", before, after, format);
    return fill_budget("Our projected budget room would improve by %d to a total of %nb.", before, after, format);
}

std::string their_budget_sentence(int32_t before, int32_t after, MONEY_FORMAT format)
{
    if (after < before)
        return fill_budget(" Their projected budget room would drop by %d to a total of %nb.", before, after, format);
    return fill_budget(" Their projected budget room would improve by %d to a total of %nb.", before, after, format);
}

std::string describe_trade_side(const TRADE &trade, int side)
{
    // The database is dereferenced unchecked, so it must be loaded before this is called.
    const DATABASE &database = *app_state.database;
    std::vector<std::string> items;
    for (int32_t id : trade.players[side]) {
        // Empty slots hold 0 and are skipped, as are ids that no longer resolve to a player.
        PLAYER *player = id ? database.get_player(id) : nullptr;
        if (!player)
            continue;
        std::string item = std::to_string(player->age) + "-year old ";
        // A player without a team has no level, so he is described without the minor league words.
        const TEAM *team = player->team_id ? database.get_team(player->team_id) : nullptr;
        if (team && team->level >= FIRST_MINOR_LEVEL && team->level <= LAST_MINOR_LEVEL)
            item += " minor league ";
        item += get_position_player_text(false, player->get_position_or_role(), false).c_str();
        item += " ";
        item += player->get_link_tag(true).c_str();
        items.push_back(item);
    }
    for (int32_t round : trade.draft_picks[side])
        if (round > 0)
            items.push_back(std::string("a ") + get_ordinal_text(round).c_str() + " round draft pick");
    if (trade.cash[side] > 0)
        items.push_back(std::string(database.format_money(trade.cash[side]).c_str()) + " in cash");
    if (items.empty())
        return "nothing";
    std::string text;
    for (const std::string &item : items)
        text += (text.empty() ? "" : ", ") + item;
    // A lone item has no separator, so a comma inside its own name or tag must not be turned into
    // " and".
    if (items.size() >= 2)
        replace_last_comma(&text);
    return text;
}

std::string describe_trade_weaknesses(const int16_t grades[16])
{
    static const char *const LEVELS[] = {"a gaping hole", "a weakness", "a slight weakness"};
    static const char *const PLACES[14] = {
        nullptr, nullptr, " at catcher", " at first base", " at second base", " at third base", " at shortstop",
        " in left field", " in center field", " in right field", nullptr, " in their rotation", " in their bullpen",
        " with their closer"};
    std::string text;
    int listed = 0;
    // Grades count need downwards from zero, and only negative ones are listed. Position 10 is
    // skipped and the loop starts at 2 because PLACES holds null there, which must not be appended
    // to a string.
    for (int position = 2; position <= 13; ++position) {
        if (position == 10 || grades[position] >= 0)
            continue;
        // Clamps to -3 so that level + 3 stays within LEVELS: -5 becomes -3 and reads index 0, "a
        // gaping hole", while -1 reads index 2, "a slight weakness".
        const int level = grades[position] < -3 ? -3 : grades[position];
        text += listed++ == 0 ? "\n" : ",\n";
        text += std::string(LEVELS[level + 3]) + PLACES[position];
    }
    if (listed == 0)
        return "no real weaknesses.";
    if (listed >= 2)
        replace_last_comma(&text);
    return text + ".";
}

int trade_value_of(const PLAYER &player)
{
    const int overall = player.values.overall_value, talent = player.values.talent_value;
    // Below VETERAN_AGE this is the larger of the two values: at 22 with overall 40 and talent 60
    // it gives 60, at 27 it gives 40.
    return player.age >= VETERAN_AGE || overall >= talent ? overall : talent;
}

