// text_statistics_tokens.cpp - the "batting", "pitching" and "fielding"
// tokens: a value of the person's current statistics line as a count, a
// rate, innings, or a count with its noun.
#include <deque>
#include <string>

#include "engine/texts/text_handler_families.h"
#include "engine/texts/text_handler_support.h"
#include "model/people/batting_lines.h"
#include "model/people/fielding_lines.h"
#include "model/people/pitching_lines.h"
#include "model/people/player.h"
#include "platform/vond_string.h"
#include "utilities/number_text.h"

namespace {

// One token of a line: a count (with its noun for the word form), a rate
// with its decimals, or the innings.
template <typename LINE> struct STAT_TOKEN {
    // The suffix follows the family name and one space in the full token name, so "hr" becomes
    // "batting hr" in token_table.
    const char *suffix;
    // Pointer to an integer member of the line, applied later with line.*. It is null for rates
    // and for innings.
    int32_t LINE::*count;
    // Pointer to a floating-point member. replace_statistic tests this one first; when it and
    // count are both null, the entry stands for innings.
    double LINE::*rate;
    // Digits after the point. It is read only when rate is set, so the other kinds carry 0.
    int decimals;
    const char *singular;   // of the word form
    const char *plural;     // null: the singular and "s"
};

// Without a plural the pointer stays null and count_with_noun adds an "s" to the singular. Give
// the plural when that rule fails, as with "loss" and "losses" or "sacrifice flies".
template <typename LINE> constexpr STAT_TOKEN<LINE> count(const char *suffix, int32_t LINE::*field,
                                                            const char *singular, const char *plural = nullptr)
{
    return {suffix, field, nullptr, 0, singular, plural};
}

// A rate has no noun, so token_table registers no " word" name for it.
template <typename LINE> constexpr STAT_TOKEN<LINE> rate(const char *suffix, double LINE::*field, int decimals)
{
    return {suffix, nullptr, field, decimals, nullptr, nullptr};
}

// Innings come from two members, whole innings and extra outs, which one member pointer can't
// address. Leaving both pointers null is the mark that sends the entry to innings_of.
template <typename LINE> constexpr STAT_TOKEN<LINE> innings(const char *suffix)
{
    return {suffix, nullptr, nullptr, 0, nullptr, nullptr};
}

using B = BATTING_STATS;
using STATS_P = PITCHING_STATS;
using F = FIELDING_STATS;

// An entry's position becomes its token code when the name table is built, so entries can be added
// or moved without renumbering anything. For example "hr" stands at index 12, and its word form
// therefore gets code 1012.
const STAT_TOKEN<B> BATTING_TOKENS[] = {
    count<B>("ab", &B::ab, "at-bat"),
    rate<B>("avg", &B::avg, 3),
    count<B>("bb", &B::bb, "walk", "walks"),
    count<B>("ci", &B::ci, "catcher interference"),
    count<B>("cs", &B::cs, "caught stealing"),
    count<B>("d", &B::d, "double"),
    count<B>("ebh", &B::ebh, "extra-base hit"),
    count<B>("g", &B::g, "game"),
    count<B>("gdp", &B::gdp, "grounded into double play"),
    count<B>("gs", &B::gs, "game started", "games started"),
    count<B>("h", &B::h, "hit"),
    count<B>("hp", &B::hp, "hit by pitch"),
    count<B>("hr", &B::hr, "home run"),
    count<B>("ibb", &B::ibb, "intentional walk"),
    rate<B>("iso", &B::iso, 3),
    count<B>("k", &B::k, "strikeout"),
    rate<B>("obp", &B::obp, 3),
    rate<B>("ops", &B::ops, 3),
    count<B>("pa", &B::pa, "plate appearance"),
    count<B>("pitches", &B::pitches_seen, "pitch seen", "pitches seen"),
    count<B>("r", &B::r, "run"),
    count<B>("rbi", &B::rbi, "run batted in", "runs batted in"),
    rate<B>("rc", &B::rc, 2),
    rate<B>("rc27", &B::rc27, 2),
    count<B>("s", &B::s, "single"),
    count<B>("sb", &B::sb, "stolen base"),
    rate<B>("sbp", &B::sbp, 1),
    count<B>("sf", &B::sf, "sacrifice fly", "sacrifice flies"),
    count<B>("sh", &B::sh, "sacrifice hit", "sacrifice hits"),
    rate<B>("slg", &B::slg, 3),
    count<B>("t", &B::t, "triple"),
    count<B>("tb", &B::tb, "total base"),
    rate<B>("woba", &B::woba, 3),
    rate<B>("vorp", &B::vorp, 1),
};

// The same suffix can occur here and in the batting table with another noun, decimals or member,
// because the family name in front keeps the full names apart. The "ip" entry names no member; its
// value is put together in innings_of.
const STAT_TOKEN<STATS_P> PITCHING_TOKENS[] = {
    count<STATS_P>("ab", &STATS_P::ab, "at bat"),
    rate<STATS_P>("avg", &STATS_P::avg, 3),
    rate<STATS_P>("babip", &STATS_P::babip, 3),
    count<STATS_P>("bb", &STATS_P::bb, "walk", "walks"),
    rate<STATS_P>("bb9", &STATS_P::bb9, 2),
    count<STATS_P>("bf", &STATS_P::bf, "batter faced", "batters faced"),
    count<STATS_P>("bk", &STATS_P::bk, "balk"),
    count<STATS_P>("bs", &STATS_P::bs, "blown save"),
    rate<STATS_P>("bsvp", &STATS_P::bsvp, 1),
    count<STATS_P>("cg", &STATS_P::cg, "complete game"),
    count<STATS_P>("cs", &STATS_P::cs, "caught stealing"),
    count<STATS_P>("da", &STATS_P::da, "double"),
    count<STATS_P>("dp", &STATS_P::dp, "double play"),
    count<STATS_P>("er", &STATS_P::er, "earned run"),
    rate<STATS_P>("era", &STATS_P::era, 2),
    count<STATS_P>("fb", &STATS_P::fb, "fly ball"),
    rate<STATS_P>("fip", &STATS_P::fip, 2),
    count<STATS_P>("g", &STATS_P::g, "game"),
    count<STATS_P>("gb", &STATS_P::gb, "ground ball"),
    rate<STATS_P>("gbfbp", &STATS_P::gbfbp, 1),
    count<STATS_P>("gf", &STATS_P::gf, "game finished", "games finished"),
    count<STATS_P>("gs", &STATS_P::gs, "game started", "games started"),
    rate<STATS_P>("h9", &STATS_P::h9, 2),
    count<STATS_P>("ha", &STATS_P::ha, "hit"),
    count<STATS_P>("hld", &STATS_P::hld, "hold"),
    count<STATS_P>("hp", &STATS_P::hp, "hit batsmen", "hit batsmen"),
    rate<STATS_P>("hr9", &STATS_P::hr9, 2),
    count<STATS_P>("hra", &STATS_P::hra, "home run"),
    innings<STATS_P>("ip"),
    count<STATS_P>("iw", &STATS_P::iw, "intentional walk"),
    count<STATS_P>("k", &STATS_P::k, "strikeout"),
    rate<STATS_P>("k9", &STATS_P::k9, 2),
    rate<STATS_P>("kbb", &STATS_P::kbb, 2),
    count<STATS_P>("l", &STATS_P::l, "loss", "losses"),
    rate<STATS_P>("obp", &STATS_P::obp, 3),
    rate<STATS_P>("ops", &STATS_P::ops, 3),
    count<STATS_P>("pi", &STATS_P::pi, "pitch", "pitches"),
    rate<STATS_P>("pig", &STATS_P::pig, 1),
    count<STATS_P>("qs", &STATS_P::qs, "quality start"),
    rate<STATS_P>("qsp", &STATS_P::qsp, 1),
    count<STATS_P>("r", &STATS_P::r, "run"),
    rate<STATS_P>("r9", &STATS_P::r9, 2),
    count<STATS_P>("ra", &STATS_P::ra, "relief appearance"),
    count<STATS_P>("s", &STATS_P::s, "save"),
    count<STATS_P>("sa", &STATS_P::sa, "single"),
    count<STATS_P>("sb", &STATS_P::sb, "stolen base"),
    count<STATS_P>("sf", &STATS_P::sf, "sacrifice fly", "sacrifice flies"),
    count<STATS_P>("sh", &STATS_P::sh, "sacrifice hit"),
    count<STATS_P>("sho", &STATS_P::sho, "shutout"),
    rate<STATS_P>("slg", &STATS_P::slg, 3),
    count<STATS_P>("svo", &STATS_P::svo, "save opportunity", "save opportunities"),
    rate<STATS_P>("svp", &STATS_P::svp, 1),
    count<STATS_P>("ta", &STATS_P::ta, "triple"),
    count<STATS_P>("tb", &STATS_P::tb, "total base"),
    rate<STATS_P>("vorp", &STATS_P::vorp, 1),
    count<STATS_P>("w", &STATS_P::w, "win"),
    rate<STATS_P>("whip", &STATS_P::whip, 2),
    rate<STATS_P>("winp", &STATS_P::winp, 1),
    count<STATS_P>("wp", &STATS_P::wp, "wild pitch", "wild pitches"),
};

// "rto" passes the same text as singular and plural, since its noun is already plural and must not
// gain an "s".
const STAT_TOKEN<F> FIELDING_TOKENS[] = {
    count<F>("a", &F::a, "assist"),
    rate<F>("cera", &F::cera, 2),
    count<F>("dp", &F::dp, "double play"),
    count<F>("e", &F::e, "error"),
    count<F>("g", &F::g, "game"),
    count<F>("gs", &F::gs, "game started", "games started"),
    innings<F>("ip"),
    count<F>("pb", &F::pb, "passed ball"),
    rate<F>("pct", &F::pct, 3),
    count<F>("po", &F::po, "putout"),
    rate<F>("range", &F::range, 2),
    count<F>("rto", &F::rto, "runners thrown out", "runners thrown out"),
    rate<F>("rtop", &F::rtop, 2),
    count<F>("sba", &F::sba, "stolen base attempt"),
    count<F>("tc", &F::tc, "total chance"),
};

// Must stay larger than the length of every token table. Otherwise the word code of one entry
// would equal the plain code of another, and replace_statistic could not tell them apart.
constexpr int WORD_FORM = 1000;   // added to a token's index for its word form

// Full token names ("batting hr", "batting hr word") to the index of
// their entry; the names live as long as the table.
template <typename LINE, size_t N>
const TEXT_TOKEN_TABLE &token_table(const char *family, const STAT_TOKEN<LINE> (&tokens)[N])
{
    // A deque keeps its elements in place when push_back adds more, so the c_str() pointers handed
    // to the table stay valid. A vector would move the strings as it grew, and short strings that
    // hold their text inside the object would leave dangling pointers. Being declared before the
    // table, it is also destroyed after it.
    static std::deque<std::string> names;
    // Built on the first call and reused afterwards. There is one table per combination of LINE
    // and N, not per family: the family and array of the first call are baked in. That holds while
    // each line type is used with a single family, as the three handlers at the end do; a second
    // family sharing both LINE and N would get the wrong names.
    static const TEXT_TOKEN_TABLE table = [&] {
        TEXT_TOKEN_TABLE built{};
        for (size_t i = 0; i < N; ++i) {
            const int index = static_cast<int>(i);
            names.push_back(std::string(family) + " " + tokens[i].suffix);
            built.add(names.back().c_str(), index);
            // Counts and innings get a second name for the word form, rates don't. So "batting avg
            // word" is not in the table and is handled as an unknown name.
            if (!tokens[i].rate) {
                // names.back() is still the plain name here, so "batting hr" yields "batting hr
                // word". The sum is a new string, complete before the deque changes.
                names.push_back(names.back() + " word");
                built.add(names.back().c_str(), index + WORD_FORM);
            }
        }
        return built;
    }();
    return table;
}

// Gives "no home runs" for 0, "1 home run" for 1 and "5 home runs" for 5. Only exactly 1 takes the
// singular; zero takes the plural.
void count_with_noun(int32_t n, const char *singular, const char *plural, VOND_STRING *out)
{
    if (n == 0) {
        // The trailing space belongs to the text, because the noun is appended directly behind it.
        set_text(out, "no ");
    } else {
        out->set_int(n);
        out->append(" ");
    }
    if (n == 1) {
        out->append(singular);
    } else if (plural) {
        out->append(plural);
    } else {
        out->append(singular);
        out->append("s");
    }
}

// The digit after the point counts outs and is not a decimal fraction: 6 innings and 2 extra outs
// give "6.2", while 6 and 0 give just "6".
void stats_innings_text(int32_t whole, int32_t extra_outs, VOND_STRING *out)
{
    out->set_int(whole);
    if (extra_outs != 0) {
        out->append(".");
        out->append_int(extra_outs);
    }
}

// Batting lines have no innings, so no batting token reaches here.
template <typename LINE> void innings_of(const LINE &line, VOND_STRING *out)
{
    // The check is made at compile time. For a line type without both members the call is
    // discarded, which lets replace_statistic compile for batting lines too; out would then stay
    // as it was.
    if constexpr (requires { line.ip; line.ipf; })
        stats_innings_text(line.ip, line.ipf, out);
}

template <typename LINE, size_t N>
void replace_statistic(TEXT_CATEGORY *category, const char *family, const char *name,
                       const STAT_TOKEN<LINE> (&tokens)[N], const LINE &(*line_of)(const PLAYER &),
                       const char *innings_word, VOND_STRING *out)
{
    // The person is taken from argument 1. If there is none, or the person is not a player, the
    // function returns before touching out.
    const PLAYER *player = text_person_as_player(text_person_argument(category, 1));
    if (!player)
        return;
    const int code = token_table(family, tokens).find(name);
    // An unknown name is written out as it stands, so a mistyped token shows up in the finished
    // text instead of vanishing.
    if (code < 0) {
        set_text(out, name);
        return;
    }
    // Undoes the coding of token_table: 1012 means the word form of entry 12, and 12 its plain
    // number.
    const bool word = code >= WORD_FORM;
    const STAT_TOKEN<LINE> &token = tokens[word ? code - WORD_FORM : code];
    const LINE &line = line_of(*player);
    // The order of the tests matters. Rates go first, then a null count means innings, and only
    // after that may token.count be applied to the line; using a null member pointer would be
    // undefined behaviour.
    if (token.rate) {
        set_text(out, double_to_string(line.*token.rate, token.decimals));
    } else if (!token.count) {
        // innings_of sets the number first and the noun is appended behind it, so innings_word has
        // to bring its own leading space.
        innings_of(line, out);
        if (word)
            out->append(innings_word);
    } else if (!word) {
        out->set_int(line.*token.count);
    } else {
        // Only counts get here, and only they carry a singular, so count_with_noun never receives
        // a null one.
        count_with_noun(line.*token.count, token.singular, token.plural, out);
    }
}

// These three small functions match the line_of parameter and choose which totals a family reads.
// They return a reference into the player, so nothing is copied and the result is valid only as
// long as the player is.
const BATTING_STATS &batting_line(const PLAYER &player)
{
    return player.batting_totals;
}

const PITCHING_STATS &pitching_line(const PLAYER &player)
{
    return player.pitching_totals;
}

const FIELDING_STATS &fielding_line(const PLAYER &player)
{
    return player.fielding_totals;
}

}  // namespace

void replace_record_batting_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_statistic(category, "batting", name, BATTING_TOKENS, batting_line, "", out);
}

void replace_record_pitching_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_statistic(category, "pitching", name, PITCHING_TOKENS, pitching_line, " innings", out);
}

// Differs from pitching in its innings noun as well: the word form reads "6.2 innings played".
void replace_record_fielding_token(TEXT_CATEGORY *category, const char *name, VOND_STRING *out)
{
    replace_statistic(category, "fielding", name, FIELDING_TOKENS, fielding_line, " innings played", out);
}
