'use strict';
// The world's language list: ids and names as the program's world record holds them.
// The ids double as the name sets of the names files and as the ethnicity ids.

const LANGUAGES = [
  [0, 'U.S. (Modern)'], [1, 'Hispanic'], [2, 'Japanese'], [3, 'Korean'], [4, 'Chinese'],
  [5, 'Portugese'], [6, 'Dutch'], [7, 'German'], [8, 'French'], [9, 'Italian'],
  [10, 'Scandinavien'], [11, 'Finnish'], [12, 'Swedish'], [13, 'Russian'], [14, 'Czech'],
  [15, 'Polish'], [16, 'Scottish'], [17, 'Arabic'], [18, 'Irish'], [19, 'African'], [20, 'UK'],
  [21, 'Albanian'], [22, 'Serbian'], [23, 'Greek'], [24, 'Turkish'], [25, 'Danish'],
  [26, 'Armenian'], [27, 'Indian'], [28, 'Australian'], [29, 'Azerbaijan'], [30, 'Polynesian'],
  [31, 'Austrian'], [32, 'Canadian'], [34, 'Filipino'], [35, 'Romanian'], [36, 'Indonesian'],
  [37, 'Pakistani'], [38, 'Vietnamese'], [39, 'U.S. (Historical)'],
].map(([id, name]) => ({ id, name }));

module.exports = { LANGUAGES };
