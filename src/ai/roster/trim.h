// trim.h - the organisation trim: the computer general manager's cut of
// the players an organisation may not keep, at its bottom level or among
// the reserves of a team without affiliates.
#pragma once

class TEAM;

// Judges the pool (the bottom affiliate's active roster, or the team's
// reserve without affiliates) through the team's evaluator, keeps the
// roster it would build on paper and the players who are promising,
// expensive or newly signed, and releases the rest. True when anybody was
// released.
bool trim_organization(TEAM *team);
