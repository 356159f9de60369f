'use strict';
// Folding of Unicode text to the program's internal 8-bit text (Windows-1252), shared by the
// world and the people generators.

const CP1252_EXTRA = '€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ';

function is_cp1252(ch) {
  const c = ch.codePointAt(0);
  if (c >= 0x20 && c <= 0x7e) return true;
  if (c >= 0xa0 && c <= 0xff) return true;
  return CP1252_EXTRA.includes(ch);
}

// Letters that carry no combining mark to drop, written with their usual Latin stand-in.
const LETTER_TABLE = {
  'ł': 'l', 'Ł': 'L', 'đ': 'd', 'Đ': 'D', 'ı': 'i', 'ə': 'e', 'Ə': 'E', 'ħ': 'h', 'Ħ': 'H',
  'ŧ': 't', 'Ŧ': 'T', 'ŋ': 'ng', 'Ŋ': 'Ng', 'ſ': 's', 'ĸ': 'k', 'ŀ': 'l', 'Ŀ': 'L', 'ɨ': 'i',
  'ʻ': "'", 'ʼ': "'", 'ʿ': "'", 'ʾ': "'", '′': "'", '`': "'", 'ǝ': 'e', 'Ɛ': 'E', 'ɛ': 'e',
  'Ɔ': 'O', 'ɔ': 'o', 'ƙ': 'k', 'Ƙ': 'K', 'ɓ': 'b', 'Ɓ': 'B', 'ɗ': 'd', 'Ɗ': 'D', 'ƴ': 'y',
  'Ƴ': 'Y', 'ǧ': 'g', 'Ǧ': 'G', '‐': '-', '‑': '-', 'ĳ': 'ij', 'Ĳ': 'IJ', 'ǀ': '|',
};

// The text as the program can hold it, or null when some character cannot be written.
function fold_to_cp1252(text) {
  let out = '';
  for (const ch of text.normalize('NFC')) {
    if (is_cp1252(ch)) { out += ch; continue; }
    if (/\p{M}/u.test(ch)) continue; // a mark the composed form could not take
    if (LETTER_TABLE[ch] !== undefined) { out += LETTER_TABLE[ch]; continue; }
    const bare = ch.normalize('NFKD').replace(/\p{M}/gu, '');
    let ok = bare.length > 0;
    let mapped = '';
    for (const b of bare) {
      if (is_cp1252(b)) mapped += b;
      else if (LETTER_TABLE[b] !== undefined) mapped += LETTER_TABLE[b];
      else { ok = false; break; }
    }
    if (!ok) return null;
    out += mapped;
  }
  return out.replace(/\s+/g, ' ').trim();
}

function xml_escape(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

module.exports = { fold_to_cp1252, is_cp1252, xml_escape };
