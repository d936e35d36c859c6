// Where what is said differs from what is written.
import { METAL, glugs, knock, strike, whistle } from '../../tools/audio/foley.mjs';
import { atTimes, evenly, flutter, mix, noise, pulses, random, resonate, shape, vibrato } from '../../tools/audio/signal.mjs';

/** Written form and the words to say for it, in any line. Four digits or more are read one by one unless listed. */
export const SPOKEN_FORMS = {
  '100°C': 'One hundred degrees Celsius',
};

/** Respellings that lead the synthesisers to the right sounds. They hold for every line; the check still expects the real word. */
export const PRONUNCIATIONS = {
  zodida: 'zo deeda',
  quellbrook: 'quell brook',
  tillwell: 'till well',
  thataway: 'that away',
  lead: 'leed',
  read: 'reed',
  readings: 'reedings',
  refunds: 'reefunds',
  "haven't": 'havvent',
  "isn't": 'izzent',
  "they're": 'there',
  "wouldn't": 'woodent',
};

/** What is heard in place of a [stage direction]; null when the delivery says it all. */
export const STAGE_DIRECTIONS = {
  muffled: null,
  burps: () => mix(
    [0, glugs(1, 0.1, 150, 150), -10],
    [0.1, shape(resonate(pulses(0.65, [62, 88, 74, 66, 42], 0.25), [520, 980, 2300], 7), [0, 1, 0.8, 0.9, 0.5, 0], flutter(11, 0.3))],
  ),
  whistles: () => mix(
    ...[[0, 0.11, 880], [0.14, 0.2, 1175], [0.38, 0.11, 1319]].map(([start, seconds, hz]) => [start, whistle(seconds, [0.96 * hz, hz, hz])]),
    [0.52, whistle(0.42, vibrato(1397, 6, 0.012))],
  ),
  'laughs softly': () => atTimes(evenly(5, 0.19), (progress) => {
    const vowel = [520, 1500, 2450], hz = 165 - 45 * progress;
    return mix(
      [0, shape(resonate(noise(0.15), vowel, 5), [0, 1, 0.5, 0.3, 0]), -9],
      [0.04, shape(resonate(pulses(0.11, [hz, 0.88 * hz], 0.02), vowel, 8), [0, 1, 0.6, 0])],
    );
  }, [0, -1, -8]),
  'chops furiously': () => mix(
    [0, atTimes(evenly(14, 0.062), () => mix([0, knock(random(330, 420))], [0, strike(METAL, 2400, 0.01), -9]))],
    [0.9, strike(METAL, 2900, 0.05), -5],
  ),
};
