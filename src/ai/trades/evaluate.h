// evaluate.h - how a computer general manager judges a trade: his
// organisation's strengths before and after it on three scales, adjusted
// for the balance of useful and filler players and for money, weighed by
// his focus and the world's trading preference, and turned into a graded
// answer. Codes 5..1 accept, 0 is break-even, -1..-5 refuse by how far the
// trade falls short, -6..-9 refuse for a reason.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TEAM;
class TRADE;
class TRADE_STRENGTH_WORK;
class VOND_STRING;

constexpr int TRADE_ANSWER_GAINS_MONEY = 1;
constexpr int TRADE_ANSWER_BREAK_EVEN = 0;
constexpr int TRADE_ANSWER_NO_TEAM = -3;
constexpr int TRADE_ANSWER_OVERPAID_PLAYER = -6;
constexpr int TRADE_ANSWER_UNTOUCHABLE = -7;
constexpr int TRADE_ANSWER_LEAVING_FREE_AGENT = -8;
constexpr int TRADE_ANSWER_NOT_ELIGIBLE = -9;

// Each team's organisation strengths over a run of valuations (a trade
// search): a team's three before-strengths, and what they came from, are
// worked out on its first valuation. Valid while no player of a kept team
// changes; clear it when one may have.
class TRADE_STRENGTH_CACHE {
public:
    TRADE_STRENGTH_CACHE();
    ~TRADE_STRENGTH_CACHE();
    TRADE_STRENGTH_WORK &work_for(TEAM &team);
    void clear();

private:
    std::vector<std::unique_ptr<TRADE_STRENGTH_WORK>> works;
};

// The answer of the side's team (0 or 1) to the trade. With a text, a
// readable account of the valuation is appended to it. The trade, the
// teams and the players are not changed, but for the players' working
// fields and the team's working list.
int evaluate(const TRADE &trade, int side, VOND_STRING *text = nullptr, TRADE_STRENGTH_CACHE *cache = nullptr);

// ---- The valuation's steps, each a rule of its own.
struct TRADE_WEIGHTS {
    double current = 0;
    double career = 0;
    double talent = 0;
};
// The team focus's weights (0 Neutral and any other code, 1 Win Now, 2
// Rebuilding), shifted by the world's trading preference (-2 Heavily Favor
// Veterans .. 2 Heavily Favor Prospects).
TRADE_WEIGHTS trade_focus_weights(int team_focus, int trading_preference);
// A human counterpart's trading difficulty (-2 Very Easy .. 2 Very Hard)
// scales every ratio; a computer counterpart's does not.
double trade_difficulty_factor(bool counterpart_is_human, int trading_difficulty);
// What the current strength after the trade gains for more useful players
// coming than going, and loses for fewer useful or fewer filler players.
int core_depth_adjustment(int core_balance, int depth_balance);
// The weighted after-strengths over the weighted before-strengths, times
// the factor; false, the ratio untouched, when the before-strengths weigh 0.
bool compute_trade_ratio(const int64_t before[3], const int64_t after[3], const TRADE_WEIGHTS &weights,
                         double factor, double *ratio);

struct TRADE_DECISION_FACTS {
    bool gains_money_losing_nothing = false;
    bool gives_up_untouchable = false;
    // With finances and money going out, a player coming in is vastly
    // overpaid.
    bool takes_overpaid_player = false;
    bool takes_leaving_free_agent = false;
};
// The answer for the ratio: the reasons first, then the ratio's grade.
int decide_trade_answer(double ratio, const TRADE_DECISION_FACTS &facts);
