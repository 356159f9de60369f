'use strict';
// Nicknames and ethnicity shares of our own.

const NICKNAMES = `Ace; Bear; Bingo; Biscuit; Blue; Bolt; Boom Boom; Boomer; Boots; Bubba; Buck; Bud;
  Buddy; Bulldog; Bunny; Butch; Buzz; Cannon; Champ; Chili; Chip; Chopper; Cobra; Cookie; Corky;
  Cowboy; Cricket; Curly; Dandy; Deacon; Doc; Duke; Dusty; Dutch; Flash; Frosty; Gabby; Gator;
  Hammer; Hawk; Hondo; Hoss; Hound; Hurricane; Iceman; Jet; Jumbo; Junior; Kid; Knuckles; Lefty;
  Lucky; Lumpy; Mad Dog; Magic; Moose; Mouse; Mule; Nails; Noodles; Peanut; Pepper; Pops; Preacher;
  Professor; Rabbit; Red; Rocket; Rocky; Rooster; Rusty; Sarge; Scooter; Shorty; Skeeter; Skip;
  Sleepy; Slim; Slugger; Smiley; Smoky; Snake; Sonny; Sparky; Speedy; Spike; Stretch; Sugar; Sunny;
  Tank; Tater; Tex; Thunder; Tiger; Tiny; Truck; Turbo; Wheels; Whip; Whitey; Wizard; Woody; Ziggy;
  Zip`.split(/\s*;\s*/).map((s) => s.trim());

// Shares per thousand of the groups 1 African, 2 Asian, 3 East Indian, 4 Caucasian, 5 Hispanic,
// by language id (the ethnicity id).
const ETHNICITY_SHARES = {
  0: [130, 50, 20, 600, 200], 1: [80, 5, 5, 160, 750], 2: [2, 990, 3, 5, 0], 3: [0, 995, 0, 5, 0],
  4: [0, 995, 0, 5, 0], 5: [150, 10, 5, 600, 235], 6: [60, 30, 20, 800, 90], 7: [20, 20, 10, 930, 20],
  8: [80, 20, 20, 860, 20], 9: [20, 10, 10, 940, 20], 10: [10, 20, 10, 950, 10],
  11: [5, 10, 5, 975, 5], 12: [20, 20, 10, 940, 10], 13: [5, 80, 5, 905, 5], 14: [5, 10, 5, 975, 5],
  15: [5, 5, 5, 980, 5], 16: [10, 10, 20, 955, 5], 17: [60, 10, 20, 900, 10], 18: [10, 10, 10, 965, 5],
  19: [900, 5, 20, 70, 5], 20: [40, 30, 60, 860, 10], 21: [0, 0, 0, 1000, 0], 22: [0, 0, 0, 1000, 0],
  23: [5, 5, 5, 980, 5], 24: [10, 40, 10, 930, 10], 25: [10, 20, 10, 955, 5], 26: [0, 10, 0, 990, 0],
  27: [0, 20, 970, 10, 0], 28: [10, 90, 30, 860, 10], 29: [0, 40, 10, 950, 0], 30: [20, 880, 0, 100, 0],
  31: [10, 10, 10, 960, 10], 32: [40, 80, 50, 810, 20], 34: [0, 950, 10, 20, 20], 35: [5, 5, 5, 980, 5],
  36: [0, 980, 10, 10, 0], 37: [0, 10, 980, 10, 0], 38: [0, 1000, 0, 0, 0], 39: [100, 5, 0, 880, 15],
};

module.exports = { NICKNAMES, ETHNICITY_SHARES };
