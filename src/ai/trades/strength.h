// strength.h - how strong a team is with a given set of players, as the
// trade valuation weighs it: every player scored against the league's
// averages at his position, the best roster built from them, the chosen
// players' weighted scores plus a replacement credit for each place left
// open, scaled to a 25-player roster.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class PLAYER;
class PTRARRAY;
class TEAM;

// The three ways a list is seen: as it plays now, over the players'
// careers, and by their talent (a deeper roster).
enum TRADE_STRENGTH_MODE : int {
    STRENGTH_CURRENT = 0,
    STRENGTH_CAREER = 1,
    STRENGTH_TALENT = 2,
};
constexpr int TRADE_STRENGTH_MODES = 3;

// The strength of the list (the team's working list when null) in the mode.
// Writes the players' working fields: the GM-view values (in the talent
// mode talent_value becomes the trade score), gm_scratch_value,
// roster_slot and was_on_active.
int32_t compute_trade_strength(TEAM *team, const PTRARRAY *players, int mode);

// One team's strengths in all three modes, for its organisation as it is
// (the base) and for that organisation after a trade. What does not depend
// on the trade (each player's view, score and place in the sorted orders)
// is worked out once, for the base, and reused for every trade weighed
// against it; the players must not change while it is kept.
class TRADE_STRENGTH_WORK {
public:
    explicit TRADE_STRENGTH_WORK(TEAM &team);
    ~TRADE_STRENGTH_WORK();
    TRADE_STRENGTH_WORK(const TRADE_STRENGTH_WORK &) = delete;
    TRADE_STRENGTH_WORK &operator=(const TRADE_STRENGTH_WORK &) = delete;

    int32_t team_id() const;
    // The base's strengths, worked out on the first call.
    const int32_t *base_strengths(const std::vector<PLAYER *> &organization);
    bool has_base() const;
    // The base without the players leaving (by id), with those arriving;
    // the base must have been worked out.
    void after_trade(const std::vector<int32_t> &leaving, const std::vector<PLAYER *> &arriving,
                     int32_t strengths[TRADE_STRENGTH_MODES]);

    // The list's strength in one mode, nothing kept.
    int32_t strength_in_mode(const std::vector<PLAYER *> &players, int mode);

private:
    struct STATE;
    std::unique_ptr<STATE> state;
};
