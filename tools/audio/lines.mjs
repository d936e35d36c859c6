// Turns the game's table of texts into what each speaker has to say.
import { CAST, DELIVERY } from '../../assets/audio/cast.mjs';
import { PRONUNCIATIONS, SPOKEN_FORMS, STAGE_DIRECTIONS } from '../../assets/audio/spoken.mjs';

/** Numbered keys that are labels, not speech. */
const LABEL_FAMILIES = ['start', 'finalA'];
const RESPELLINGS = new Map(Object.entries(PRONUNCIATIONS));
const DIGITS = 'zero one two three four five six seven eight nine'.split(' ');

function speakerOf(key) {
  if (key.endsWith('_zodida')) return 'zodida';
  const family = /^([A-Za-z]+)\d+$/.exec(key)?.[1];
  return LABEL_FAMILIES.includes(family) ? undefined : family;
}

/** Codes come digit by digit, and a telephone number takes a breath before its last four. */
function spellOut(number) {
  const words = [...number].map((digit) => DIGITS[digit]);
  return [words.slice(0, -4), words.slice(-4)].map((group) => group.join(' ')).filter(Boolean).join(', ');
}

function spokenForm(text) {
  return Object.entries(SPOKEN_FORMS).reduce((result, [written, said]) => result.replaceAll(written, said), text)
    .replaceAll('’', "'").replace(/"|(?<!\w)'|'(?!\w)/g, '').replace(/\d{4,}/g, spellOut);
}

const respell = (sentence) => sentence.replace(/[a-z']+/gi, (word) => RESPELLINGS.get(word.toLowerCase()) ?? word);

function lineOf(key, text, speaker) {
  if (!CAST[speaker]) throw new Error(`${key}: cast.mjs has no speaker "${speaker}"`);
  const pieces = spokenForm(text).split(/(\[.*?\])|(?<=[.!?])\s+/).map((piece) => piece?.trim()).filter(Boolean);
  const parts = [], words = [];
  for (const piece of pieces) {
    if (piece.startsWith('[')) {
      const direction = piece.slice(1, -1);
      if (!(direction in STAGE_DIRECTIONS)) throw new Error(`${key}: spoken.mjs has no stage direction ${piece}`);
      if (STAGE_DIRECTIONS[direction]) parts.push({ direction });
    } else {
      if (/[^A-Za-z ',.!?:;-]/.test(piece)) throw new Error(`${key}: "${piece}" needs a spoken form in spoken.mjs`);
      parts.push({ sentence: respell(piece) });
      words.push(...wordsOf(piece));
    }
  }
  return { key, text, speaker, role: { ...CAST[speaker], ...DELIVERY[key] }, parts, words };
}

export const wordsOf = (text) => text.toLowerCase().match(/[a-z']+/g) ?? [];

/** `parts` are the sentences and stage directions to render; `words` are what a listener should hear. */
export const dialogueLines = (table) =>
  table.filter(({ data }) => speakerOf(data)).map(({ data, English }) => lineOf(data, English, speakerOf(data)));
