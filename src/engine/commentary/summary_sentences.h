// summary_sentences.h - what the broadcaster says once a plate appearance
// is settled: each list in the order its pick numbers it (pick k reads
// entry k - 1), so a list a pick draws from with a repeat holds the repeat
// too, and an empty entry says nothing.
//
// Placeholders: %n the player, %r the run word, %t the tied score (in the
// back-to-back lines the team's name), %hr the home run phrase, %h a total,
// %hnr the same as an ordinal, %ts the period word, %ip innings pitched,
// %b the back-to-back word (in the no-hitter line the batter), %p the
// batter in the streak lines.
#pragma once

// ---- singles, doubles and triples; the double and the triple put their
// own word where these say "single"
constexpr const char *HIT_WALK_OFF[] = {
    "And the game is over! %n wins it with a %rsingle!",
    "It's a walk-off %rsingle by %n!(nl)The home crowd goes wild!",
    "%n comes through with a game-winning %rsingle...(nl)Amazing!",
    "%n delivers a walk-off %rsingle! Ballgame!",
};
// comment_base_hit fills "%rdouble" for this list alone, so a "%rsingle" written here would get no
// value.
constexpr const char *DOUBLE_WALK_OFF[] = {
    "And the game is over! %n wins it with a %rdouble!",
    "It's a walk-off %rdouble by %n!(nl)The home crowd goes wild!",
    "%n comes through with a game-winning %rdouble...(nl)Incredible!",
    "%n delivers a walk-off %rdouble! Ballgame!",
};
// Shared by singles, doubles and triples. "%t" is a single number because both sides have it, and
// it already counts the runs of this play.
constexpr const char *HIT_TIES_GAME[] = {
    "%n ties the game with a %rsingle!",
    "A %rsingle by %n, and we're all even at %t!",
    "The game is now tied at %t...(nl)as %n delivers a %rsingle!",
};
// For runs that neither win nor tie the game. A line from RUNS_BATTED_IN may follow at once, so
// these leave the totals alone.
constexpr const char *HIT_SCORES_RUNS[] = {
    "%n delivers a %rsingle...",
    "%n comes through with a %rsingle!",
    "%n gets a  %rsingle!",
    "A %rsingle for %n.",
};
// Said straight after a HIT_SCORES_RUNS line, with a total that includes this play. "%n" is the
// full name, but the last name after a triple. The total is above 15 whenever this list is drawn,
// so plural wording fits.
constexpr const char *RUNS_BATTED_IN[] = {
    "That gives %n %h RBI this %ts.",
    "%n now has %h runs batted in this %ts.",
    "That's RBI number %h this %ts for %n.",
    "%n drives in his %hnr run of the %ts.",
    "%n is up to %h RBI this %ts.",
    "That makes %h RBI for %n this %ts.",
    "%n collects his %hnr RBI of the %ts.",
    "The RBI count for %n this %ts: %h.",
    "%n has his %hnr RBI.",
    "%n has driven in %h runs this %ts.",
    "That's the %hnr RBI this %ts for %n.",
    "%n keeps driving them in: %h RBI this %ts.",
    "%n pushes his %ts RBI total to %h.",
    "Another run batted in for %n, his %hnr this %ts.",
    "%n now owns %h RBI on the %ts.",
};
// Drawn for singles that bring in no run, at 50, 100, 150 and so on. One sentence stands here
// twice and so has 2 chances in 13; removing the repeat would change the odds, not break the pick.
constexpr const char *HIT_MILESTONE[] = {
    "%n reaches the %h hit plateau this %ts.",
    "That's hit number %h this %ts for %n.",
    "%n collects his %hnr hit of the %ts.",
    "%n now has %h hits this %ts.",
    "Hit number %h on the %ts for %n.",
    "%n is up to %h hits this %ts.",
    "That gives %n %h hits this %ts.",
    "%n picks up his %hnr hit this %ts.",
    "A milestone for %n: %h hits this %ts.",
    "That's his %hnr hit this %ts...",
    "%n rings up hit number %h this %ts.",
    "%n has %h base hits this %ts now.",
    "That's his %hnr hit this %ts...",
};
// Drawn at every tenth double that brings in no run, so the wording can count on a total of at
// least 10.
constexpr const char *DOUBLE_MILESTONE[] = {
    "That puts %n at %h doubles this %ts.",
    "%n has %h doubles this %ts.",
    "That's the %hnr double of the %ts for %n.",
    "%n legs out his %hnr double this %ts.",
    "Double number %h this %ts for %n.",
    "%n is up to %h doubles this %ts.",
    "That gives %n %h two-baggers this %ts.",
    "%n collects his %hnr double of the %ts.",
    "%n now owns %h doubles this %ts.",
    "Another double for %n, his %hnr this %ts.",
    "Two-bagger number %h this %ts.",
    "%n adds his %hnr two-base hit this %ts.",
    "The doubles keep coming for %n: %h this %ts.",
};
// Drawn far more freely than the doubles: at every fifth triple without a run and one time in
// three otherwise, starting with the first.
constexpr const char *TRIPLE_MILESTONE[] = {
    "That puts %n at %h triples this %ts.",
    "%n has %h triples this %ts.",
    "That's the %hnr triple of the %ts for %n.",
    "%n legs out his %hnr triple this %ts.",
    "Triple number %h this %ts for %n.",
    "%n is up to %h triples this %ts.",
    "That gives %n %h three-baggers this %ts.",
    "%n collects his %hnr triple of the %ts.",
    "%n now owns %h triples this %ts.",
    "Another triple for %n, his %hnr this %ts.",
    "Three-bagger number %h this %ts.",
    "%n motors into his %hnr three-base hit this %ts.",
    "The triples keep coming for %n: %h this %ts.",
};

// ---- home runs
constexpr const char *HOME_RUN_NOUNS[] = {"home run", "shot", "bomb", "home run", "longball", "homer", "blast"};
// "%hr" is the finished phrase, run word and noun together, such as "two-run blast" or "GRAND
// SLAM". The sentences put "a" before it, which works because each word the phrase can begin with
// starts with a consonant sound.
constexpr const char *HOME_RUN_WALK_OFF[] = {
    "%n ends it with a %hr!(nl)The game is over!",
    "A walk-off %hr by %n!(nl)And the crowd is going crazy!",
    "The game is over on a %hr by %n!(nl)What a way to win it!",
    "%n delivers a walk-off %hr!(nl)Ballgame! That was clutch!",
};
// Takes the same "%hr" phrase. A tying home run is told from here only, with neither a plain line
// nor a total after it.
constexpr const char *HOME_RUN_TIES_GAME[] = {
    "%n ties the game with a %hr!",
    "A %hr by %n, and it's all even at %t!",
    "The game is now tied at %t...(nl)as %n delivers a %hr!",
};
// Names no total, so it also serves exhibition and all-star games. A total divisible by ten is
// kept away from this list.
constexpr const char *HOME_RUN_PLAIN[] = {
    "%n connects for a %hr!",
    "A %hr for %n!",
    "%n belts a %hr!",
    "It's a %hr by %n.",
};
// Drawn from the second home run on, which is why the plurals hold. "%n launches his %hnr homer of
// the %ts." stands here twice and has 2 chances in 26.
constexpr const char *HOME_RUN_MILESTONE[] = {
    "%n hits his %hnr home run.",
    "That's home run number %h this %ts for %n.",
    "%n launches his %hnr homer of the %ts.",
    "%n is up to %h home runs this %ts.",
    "Number %h on the %ts for %n.",
    "That gives %n %h homers this %ts.",
    "%n belts his %hnr long ball this %ts.",
    "The home run count for %n this %ts: %h.",
    "%n now has %h round-trippers this %ts.",
    "That's the %hnr time %n has left the yard this %ts.",
    "%n collects his %hnr home run of the %ts.",
    "%n launches his %hnr homer of the %ts.",
    "Home run number %h for %n this %ts.",
    "%n adds to his total: %h homers this %ts.",
    "%n has %h home runs on the %ts now.",
    "That's his %hnr home run this %ts.",
    "%n has now gone deep %h times this %ts.",
    "%n goes yard for the %hnr time this %ts.",
    "That's the %hnr blast of the %ts for %n.",
    "%n keeps it coming: %h home runs this %ts.",
    "Another one for %n, his %hnr of the %ts.",
    "%n pushes his %ts home run total to %h.",
    "%n reaches %h home runs this %ts.",
    "%n takes it deep for the %hnr time this %ts.",
    "That's %h homers this %ts for %n.",
    "%n has hit %h out of the park this %ts.",
};
// Written without any fill, so a placeholder here would get no value. It follows a tying or
// run-scoring home run, never a walk-off.
constexpr const char *PITCHER_HOME_RUN[] = {
    "A home run by the pitcher!",
    "Pitchers are not paid to go deep!",
    "How about that, the pitcher goes deep!",
    "He's not supposed to do this!",
};
// Here "%t" is the team's name and "%n" its nickname. The last sentence must do without "%n", as
// it is the fixed choice for a team with no nickname; a new sentence that uses the nickname
// belongs above it.
constexpr const char *BACK_TO_BACK[] = {
    "Incredible, %b home runs for %t!",
    "The %n blast %b home runs!",
    "The %n hit %b home runs!",
    "The %n flex their muscles with %b homers!",
    "Bombs away! %t goes deep back-to-back!",
};

// ---- after every hit
constexpr const char *FIRST_HIT_OF_GAME = "That's the first hit of the ballgame for %n.";
// Replaces the first-hit line from the seventh inning on; the fourth to the sixth get the plain
// one. "%b" is the batter's last name.
constexpr const char *NO_HITTER_BROKEN_UP = "Gone is the no-hitter. %b breaks it up!";
// Also written without a fill, so it can hold no placeholder.
constexpr const char *HIT_FOR_THE_CYCLE = "HE HAS HIT FOR THE CYCLE!";
// "%n" is the number of games here, not a name. It counts today's game and is 11 or more, so
// "games" needs no singular.
constexpr const char *HITTING_STREAK[] = {
    "%p has now hit in %n straight games.",
    "%p extends his hitting streak to %n games.",
    "%p has hit safely in %n games in a row.",
};

// ---- hit by pitch, walks and strikeouts
constexpr const char *HIT_BY_PITCH_MILESTONE[] = {
    "That's the %hnr time %n has been hit by a pitch this %ts.",
    "%n has been hit %h times this %ts.",
    "%n gets plunked for the %hnr time this %ts.",
};
// The count is of this game, from 2 up. The empty sentence is part of the odds: 1 pick in 8 says
// nothing. The repeated "man of the game" line has 2 chances in 8.
constexpr const char *PITCHER_GAME_WALKS[] = {
    "That's %h walks now by %n.",
    "%n has walked %h batters today.",
    "%n walks his %hnr man of the game.",
    "",
    "%n is having trouble finding the plate: %h walks.",
    "%n walks his %hnr man of the game.",
    "%n issues his %hnr free pass.",
    "Another walk, that's %h for %n today.",
};
// Drawn at 20, 40, 60 and so on, and only when no line about the game's walks was picked first.
constexpr const char *PITCHER_PERIOD_WALKS[] = {
    "%n has now walked %h batters this %ts.",
    "That's the %hnr walk issued by %n this %ts.",
    "%n is up to %h walks this %ts.",
    "%n hands out his %hnr free pass of the %ts.",
    "Walk number %h this %ts for %n.",
    "%n has issued %h bases on balls this %ts.",
    "That gives %n %h walks on the %ts.",
    "%n walks his %hnr batter of the %ts.",
    "That walk puts his %ts total at %h.",
};
// The first and third sentences are the same, so half of the picks say it. The total is above 10
// whenever this list is drawn.
constexpr const char *BATTER_PERIOD_WALKS[] = {
    "%n walks for the %hnr time this %ts.",
    "%n draws his %hnr walk of the %ts.",
    "%n walks for the %hnr time this %ts.",
    "That's walk number %h this %ts for %n.",
};
// Drawn at every twentieth strikeout, ahead of BAD_DAY: a batter whose third of the game is also
// his 40th hears this one.
constexpr const char *BATTER_PERIOD_STRIKEOUTS[] = {
    "%n has struck out %h times this %ts.",
    "That's strikeout number %h this %ts for %n.",
    "%n fans for the %hnr time this %ts.",
    "%n is up to %h strikeouts this %ts.",
    "Strikeout number %h on the %ts for %n.",
    "%n goes down on strikes for the %hnr time.",
    "%n has now whiffed %h times this %ts.",
    "That's the %hnr strikeout of the %ts for %n.",
    "%n takes his %hnr strikeout this %ts.",
    "%n has %h strikeouts this %ts now.",
    "Another strikeout for %n, his %hnr this %ts.",
};
// By the batter's strikeouts in the game, from 3.
constexpr const char *BAD_DAY[] = {
    "Three strikeouts for %n...(nl)that's the hat-trick!",
    "%n gets the golden sombrero...(nl)he strikes out for the 4th time today!",
    "%n HAS STRUCK OUT 5 TIMES TODAY! BAD DAY!",
};
// Counts this game's strikeouts, from 2 up. Keep "%ts" out of these: the list is drawn in
// exhibition and all-star games as well, where the period word would read "spring training".
constexpr const char *PITCHER_GAME_STRIKEOUTS[] = {
    "That's %h strikeouts now for %n.",
    "%n has %h strikeouts today.",
    "Strikeout number %h for %n.",
    "%n racks up his %hnr strikeout.",
    "%n fans his %hnr batter of the game.",
    "That's the %hnr strikeout for %n today.",
    "%n is up to %h strikeouts.",
    "%n has struck out %h so far.",
    "%n gets his %hnr strikeout of the day.",
    "That makes %h strikeouts for %n.",
    "%n is dealing today: %h strikeouts.",
    "Another one for %n, that's %h strikeouts.",
    "%n notches his %hnr strikeout.",
};
// Drawn at every twentieth strikeout when the game's own count was not told. "%ip" has a value for
// this list alone; a sentence using it cannot move to a list that goes through write_total.
constexpr const char *PITCHER_PERIOD_STRIKEOUTS[] = {
    "%n has struck out %h batters this %ts.",
    "That's strikeout number %h this %ts for %n.",
    "%n records his %hnr strikeout of the %ts.",
    "%n is up to %h strikeouts this %ts.",
    "%n has fanned %h this %ts.",
    "That gives %n %h strikeouts on the %ts.",
    "%n has now fanned %h in %ip innings.",
    "%n rings up his %hnr strikeout this %ts.",
    "Strikeout number %h of the %ts for %n.",
    "%n now has %h punchouts this %ts.",
    "That's the %hnr strikeout of the %ts by %n.",
    "%n keeps piling them up: %h strikeouts this %ts.",
    "%n has sat down %h batters on strikes this %ts.",
    "%n collects his %hnr strikeout this %ts.",
    "The strikeout total for %n this %ts reaches %h.",
    "%n adds his %hnr strikeout of the %ts.",
    "Another strikeout for %n, his %hnr this %ts.",
    "%n increases his season strikeout total to %h.",
    "%n has whiffed %h hitters this %ts.",
    "%n is up to %h K's this %ts.",
    "%n fans his %hnr batter of the %ts.",
};
