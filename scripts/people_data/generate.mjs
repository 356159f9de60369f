// Writes the shipped people data from the pinned packages of package.json and our own tables:
//   data/database/first_names.txt, names.txt, nick_names.txt, ethnicities.txt, injuries.txt and
//   off_field_injuries.txt, with the package licences in data/licenses/.
// Run by hand after the world generator (it reads the languages of world_default.xml):
// npm ci && node generate.mjs. Every check below stops the run before a file is written.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as faker from '@faker-js/faker';
import anyAscii from 'any-ascii';
import text_lib from '../world_data/lib/text.js';
import languages_lib from '../world_data/lib/languages.js';
import hand from './lib/hand_names.js';
import injury_tables from './lib/injuries.js';
import tables from './lib/tables.js';

const { fold_to_cp1252 } = text_lib;
const { LANGUAGES } = languages_lib;
const { INJURIES, CAREER_ENDING, OFF_FIELD } = injury_tables;
const { NICKNAMES, ETHNICITY_SHARES } = tables;

const HERE = path.dirname(fileURLToPath(import.meta.url));
const REPO = path.resolve(HERE, '..', '..');
const OUT = path.join(REPO, 'data', 'database');
const OUT_LICENSES = path.join(REPO, 'data', 'licenses');
const WORLD_XML = path.join(OUT, 'world_default.xml');

const NAME_WEIGHT = 10;
const MIN_MAIN = { first: 300, last: 600 }; // sets 0 and 1
const MIN_USED = { first: 40, last: 60 }; // every set a nation uses
const MIN_INJURIES = 120;
const MIN_OFF_FIELD = 40;
const MIN_NICKNAMES = 80;
const KIND_LONGEST = { 1: 420, 2: 365, 3: 365, 4: 365, 5: 365 };

const failures = [];
function check(condition, message) { if (!condition) failures.push(message); }

// ---------------------------------------------------------------------------------------------
// Name sources per name set (language id): package locales, then lists of our own.

const NAME_SOURCES = {
  0: { locales: ['en'], last_locales: ['en', 'en_AU', 'en_ZA'] },
  1: { locales: ['es', 'es_MX'], compound_heads: hand.hispanic_compound_heads },
  2: { first: hand.japanese.first, last: hand.japanese.last },
  3: { first: hand.korean.first, last: hand.korean.last },
  4: { locales: ['zh_CN'] },
  5: { locales: ['pt_BR', 'pt_PT'] },
  6: { locales: ['nl', 'nl_BE'] },
  7: { locales: ['de', 'de_CH'] },
  8: { locales: ['fr', 'fr_BE', 'fr_CH'] },
  9: { locales: ['it'] },
  10: { locales: ['nb_NO', 'da', 'sv'] },
  11: { locales: ['fi'], last: hand.finnish_last },
  12: { locales: ['sv'] },
  13: { locales: ['ru'] },
  14: { locales: ['cs_CZ'] },
  15: { locales: ['pl'] },
  16: { first: hand.scottish.first, last: hand.scottish.last },
  17: { first: hand.arabic.first, last: hand.arabic.last },
  18: { first: hand.irish.first, last: hand.irish.last },
  19: { locales: ['yo_NG', 'zu_ZA', 'en_NG', 'en_GH'] },
  20: { locales: ['en'] },
  21: { first: hand.albanian.first, last: hand.albanian.last },
  22: { locales: ['sr_RS_latin', 'hr'] },
  23: { locales: ['el'], first: hand.greek_first, drop_female_forms: true },
  24: { locales: ['tr'] },
  25: { locales: ['da'] },
  26: { locales: ['hy'], last: hand.armenian_last },
  27: { locales: ['en_IN'] },
  28: { locales: ['en_AU'] },
  29: { locales: ['az'], first: hand.azerbaijani_first, last: hand.azerbaijani_last },
  30: { first: hand.polynesian.first, last: hand.polynesian.last },
  31: { locales: ['de_AT'] },
  32: { locales: ['en'] },
  34: { first: hand.filipino.first, last: hand.filipino.last },
  35: { locales: ['ro'] },
  36: { locales: ['id_ID'] },
  37: { first: hand.pakistani.first, last: hand.pakistani.last },
  38: { locales: ['vi'], last: hand.vietnamese_last, plain_letters: true },
  39: { same_as: 0 },
};

// Men's given names where the locale tells them apart, else its common list; family names in
// their men's form where the locale has one.
function locale_names(locale, kind) {
  const person = (faker[locale] && faker[locale].person) || {};
  const entry = kind === 'first' ? person.first_name : person.last_name;
  if (!entry) return [];
  if (Array.isArray(entry)) return entry;
  return entry.male ? [...entry.male] : [...(entry.generic || [])];
}

let dropped_names = 0;
const dropped_examples = [];

// Greek letter pairs written as one Latin sound in the usual spellings of names.
const GREEK_PAIRS = [['ου', 'ou'], ['ού', 'ou'], ['Ου', 'Ou'], ['Ού', 'Ou'], ['γγ', 'ng'], ['γκ', 'gk'], ['μπ', 'mp'], ['ντ', 'nt']];

// A name as the program can hold it, or null. Names in other scripts (and every name of a set
// written in plain letters) go through the transliterator.
function clean_name(raw, transliterated_ok, plain_letters) {
  let name = plain_letters ? null : fold_to_cp1252(raw);
  if (name === null && (transliterated_ok || plain_letters)) {
    let source = raw;
    for (const [from, to] of GREEK_PAIRS) source = source.split(from).join(to);
    // The transliterator marks aspirates and soft signs with apostrophes the usual spellings lack.
    name = fold_to_cp1252(anyAscii(source).replace(/'/g, ''));
    // Syllables the transliterator joins in capitals ("ZhiYuan") are written as one word.
    if (name && /^[A-Z][a-z]+(?:[A-Z][a-z]+)+$/.test(name)) name = name[0] + name.slice(1).toLowerCase();
  }
  if (!name || /[,"]/.test(name) || /^\d/.test(name) || /\d/.test(name)) return null;
  return name;
}

function collect(set, kind) {
  const source = NAME_SOURCES[set];
  const raw = [];
  const locales = (kind === 'last' && source.last_locales) || source.locales || [];
  for (const locale of locales) {
    check(faker[locale], `name set ${set}: no locale ${locale}`);
    raw.push(...locale_names(locale, kind).map((n) => [n, true]));
  }
  for (const n of source[kind] || []) raw.push([n, false]);
  const seen = new Set();
  const names = [];
  const female_forms = source.drop_female_forms ? new Set(raw.map(([t]) => t)) : null;
  for (const [text, from_package] of raw) {
    // A family name in its women's form ("...ου" beside "...ος") is left out.
    if (female_forms && kind === 'last' && text.endsWith('ου') && female_forms.has(`${text.slice(0, -2)}ος`)) continue;
    const name = clean_name(text, from_package, source.plain_letters);
    if (name === null) {
      dropped_names += 1;
      if (dropped_examples.length < 10) dropped_examples.push(`${text} (set ${set})`);
      continue;
    }
    const key = name.toLowerCase();
    if (seen.has(key)) continue;
    seen.add(key);
    names.push(name);
  }
  if (kind === 'first' && source.compound_heads) {
    const singles = names.filter((n) => !n.includes(' ')).slice(0, 30);
    for (const head of source.compound_heads) {
      for (const second of singles) {
        const compound = `${head} ${second}`;
        if (head === second || seen.has(compound.toLowerCase())) continue;
        seen.add(compound.toLowerCase());
        names.push(compound);
      }
    }
  }
  return names;
}

const name_sets = new Map();
for (const set of Object.keys(NAME_SOURCES).map(Number)) {
  if (NAME_SOURCES[set].same_as !== undefined) continue;
  name_sets.set(set, { first: collect(set, 'first'), last: collect(set, 'last') });
}
for (const set of Object.keys(NAME_SOURCES).map(Number)) {
  if (NAME_SOURCES[set].same_as !== undefined) name_sets.set(set, name_sets.get(NAME_SOURCES[set].same_as));
}

// The languages the shipped world's nations use.
const used_sets = new Set();
for (const match of fs.readFileSync(WORLD_XML, 'utf8').matchAll(/<ETHNICITY lid="(\d+)"/g)) used_sets.add(Number(match[1]));
for (const match of fs.readFileSync(WORLD_XML, 'utf8').matchAll(/<CONTINENT [^>]*lid="(\d+)"/g)) used_sets.add(Number(match[1]));
check(used_sets.size > 0, 'world_default.xml names no languages');

for (const l of LANGUAGES) {
  const sets = name_sets.get(l.id);
  check(sets, `language ${l.id} ${l.name} has no name set`);
  if (!sets) continue;
  const min = l.id <= 1 ? MIN_MAIN : (used_sets.has(l.id) ? MIN_USED : { first: 1, last: 1 });
  check(sets.first.length >= min.first, `name set ${l.id} has ${sets.first.length} first names, needs ${min.first}`);
  check(sets.last.length >= min.last, `name set ${l.id} has ${sets.last.length} last names, needs ${min.last}`);
}

function names_file(kind) {
  const lines = [];
  for (const set of [...name_sets.keys()].sort((a, b) => a - b)) {
    const names = [...name_sets.get(set)[kind]].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    for (const name of names) lines.push(`${name},${NAME_WEIGHT},${set}`);
  }
  return lines;
}
const first_lines = names_file('first');
const last_lines = names_file('last');
for (const line of [...first_lines, ...last_lines]) {
  check(line.split(',').length === 3, `names line ${line} does not have three fields`);
}

// ---------------------------------------------------------------------------------------------
// Nicknames and ethnicities

check(NICKNAMES.length >= MIN_NICKNAMES, `${NICKNAMES.length} nicknames, needs ${MIN_NICKNAMES}`);
check(new Set(NICKNAMES).size === NICKNAMES.length, 'nicknames repeat');
for (const n of NICKNAMES) check(fold_to_cp1252(n) === n && n !== '', `nickname ${n} is no plain 8-bit text`);

const ethnicity_lines = [];
for (const l of [...LANGUAGES].sort((a, b) => a.id - b.id)) {
  const shares = ETHNICITY_SHARES[l.id];
  check(shares && shares.length === 5, `ethnicity ${l.id} has no five shares`);
  if (!shares) continue;
  const sum = shares.reduce((s, v) => s + v, 0);
  check(sum === 1000, `ethnicity shares of ${l.id} sum to ${sum}`);
  ethnicity_lines.push([l.id, l.name, ...shares].join(','));
}

// ---------------------------------------------------------------------------------------------
// Injuries

function kind_flags(kinds) { return [1, 2, 3, 4, 5].map((k) => (kinds.includes(String(k)) ? 1 : 0)); }
const injury_rows = [];
for (const [name, category, kinds, shortest, longest, dtd, weight, description] of INJURIES) {
  injury_rows.push({ name, category, kinds, shortest, longest, dtd, career: 0, weight, description });
}
for (const [name, category, kinds, weight, description] of CAREER_ENDING) {
  injury_rows.push({ name, category, kinds, shortest: 500, longest: 500, dtd: 0, career: 1, weight, description });
}

check(injury_rows.length >= MIN_INJURIES, `${injury_rows.length} injuries, needs ${MIN_INJURIES}`);
check(new Set(injury_rows.map((r) => r.name)).size === injury_rows.length, 'injury names repeat');
for (const r of injury_rows) {
  const where = `injury "${r.name}"`;
  check(r.name === r.name.toLowerCase() && fold_to_cp1252(r.name) === r.name, `${where} is not lower-case 8-bit text`);
  check(!/[,"]/.test(r.name + r.description), `${where} holds a comma or a double quote`);
  check(/^[A-Z][^.]*\.$/.test(r.description), `${where}: the description is not one sentence`);
  check([1, 2, 3, 4].includes(r.category), `${where} has category ${r.category}`);
  check(/^[1-5]+$/.test(r.kinds), `${where} has kinds ${r.kinds}`);
  check(r.shortest >= 1 && r.shortest <= r.longest, `${where} has lengths ${r.shortest} to ${r.longest}`);
  check(r.dtd === 0 || r.longest <= 14, `${where} is day-to-day but lasts up to ${r.longest} days`);
  check(r.weight >= 0 && r.weight <= 32767, `${where} has weight ${r.weight}`);
}
const undisclosed = injury_rows.filter((r) => r.name === 'undisclosed injury');
check(undisclosed.length === 1, 'there is no injury named "undisclosed injury"');
if (undisclosed.length === 1) {
  const u = undisclosed[0];
  check(u.kinds === '12345' && u.shortest === 1 && u.longest === 420 && !u.career && u.weight > 0,
    '"undisclosed injury" does not cover every kind from 1 to 420 days');
}
// Every kind and length the engine and the daily update ask for is met by an injury of its own,
// not only by the undisclosed one.
for (const kind of [1, 2, 3, 4, 5]) {
  for (let days = 1; days <= KIND_LONGEST[kind]; days += 1) {
    const found = injury_rows.some((r) => !r.career && r.weight > 0 && r.name !== 'undisclosed injury'
      && r.kinds.includes(String(kind)) && r.shortest <= days && days <= r.longest);
    check(found, `no injury of kind ${kind} lasts ${days} days`);
  }
}
for (const kind of [1, 3]) {
  check(injury_rows.some((r) => r.career && r.weight > 0 && r.kinds.includes(String(kind))),
    `no career-ending injury of kind ${kind}`);
}

const injury_lines = ['/ shortest days, longest days, day-to-day base, career ending, pitching and throwing, '
  .replace(/,/g, ';') + 'running; defence and collisions; hit by pitch; other and illness; category; name; description; weight'];
for (const r of injury_rows) {
  injury_lines.push([r.shortest, r.longest, r.dtd, r.career, ...kind_flags(r.kinds), r.category,
    r.name, r.description, r.weight].join(','));
}
for (const line of injury_lines.slice(1)) check(line.split(',').length === 13, `injury line ${line} does not have 13 fields`);

check(OFF_FIELD.length >= MIN_OFF_FIELD, `${OFF_FIELD.length} off-field incidents, needs ${MIN_OFF_FIELD}`);
const off_field_lines = [];
for (const [kind, short_only, first_year, text] of OFF_FIELD) {
  check(kind >= 1 && kind <= 6 && (short_only === 0 || short_only === 1), `off-field incident "${text}" has bad flags`);
  check(!/[,"]/.test(text) && /^[a-z]/.test(text) && !text.endsWith('.') && fold_to_cp1252(text) === text,
    `off-field incident "${text}" does not fit a news line`);
  off_field_lines.push([kind, short_only, first_year, text].join(','));
}
check(new Set(OFF_FIELD.map((o) => o[3])).size === OFF_FIELD.length, 'off-field incidents repeat');

// ---------------------------------------------------------------------------------------------

if (failures.length > 0) {
  for (const f of failures.slice(0, 40)) console.error(`check failed: ${f}`);
  if (failures.length > 40) console.error(`... and ${failures.length - 40} more`);
  process.exit(1);
}

const write = (file, lines) => fs.writeFileSync(path.join(OUT, file), `${lines.join('\n')}\n`);
fs.mkdirSync(OUT, { recursive: true });
write('first_names.txt', first_lines);
write('names.txt', last_lines);
write('nick_names.txt', NICKNAMES);
write('ethnicities.txt', ethnicity_lines);
write('injuries.txt', injury_lines);
write('off_field_injuries.txt', off_field_lines);

fs.mkdirSync(OUT_LICENSES, { recursive: true });
const sources = [
  ['@faker-js/faker', 'faker-js.txt', 'given and family names of its locales'],
  ['any-ascii', 'any-ascii.txt', 'Latin spellings of the names written in other scripts'],
];
const attribution = [
  'Shipped people data: data/database/first_names.txt, names.txt, nick_names.txt, ethnicities.txt,',
  'injuries.txt and off_field_injuries.txt are made by scripts/people_data/generate.mjs from these',
  'packages (licence texts beside this file):', '',
];
for (const [name, file, use] of sources) {
  const folder = path.join(HERE, 'node_modules', name);
  const info = JSON.parse(fs.readFileSync(path.join(folder, 'package.json'), 'utf8'));
  attribution.push(`${name} ${info.version} (${info.license}): ${use}.`);
  fs.copyFileSync(path.join(folder, 'LICENSE'), path.join(OUT_LICENSES, file));
}
attribution.push('', 'The name lists of scripts/people_data/lib/hand_names.js, the nicknames, the ethnicity shares,',
  'the injuries and the off-field incidents are our own.');
fs.writeFileSync(path.join(OUT_LICENSES, 'people_data_sources.txt'), `${attribution.join('\n')}\n`);

console.log('name set: first / last names');
for (const l of [...LANGUAGES].sort((a, b) => a.id - b.id)) {
  const sets = name_sets.get(l.id);
  console.log(`  ${String(l.id).padStart(2)} ${l.name.padEnd(18)} ${String(sets.first.length).padStart(5)} / ${sets.last.length}`
    + `${used_sets.has(l.id) ? '' : '  (no nation uses it)'}`);
}
console.log(`first names ${first_lines.length}, last names ${last_lines.length}, dropped names ${dropped_names}`
  + `${dropped_examples.length ? ` (e.g. ${dropped_examples.join(', ')})` : ''}`);
const per_kind = [1, 2, 3, 4, 5].map((k) => `${k}: ${injury_rows.filter((r) => r.kinds.includes(String(k))).length}`);
console.log(`injuries ${injury_rows.length} (career-ending ${CAREER_ENDING.length}); per kind ${per_kind.join(', ')}`);
console.log('rules checked: every kind and length covered, career-ending kinds 1 and 3, day-to-day only up to 14 days, "undisclosed injury" present');
console.log(`off-field incidents ${OFF_FIELD.length}, nicknames ${NICKNAMES.length}, ethnicities ${ethnicity_lines.length}`);
