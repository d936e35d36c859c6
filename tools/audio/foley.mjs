// The prop box: small physical sounds from which the recipes are layered.
import { play } from './sampler.mjs';
import {
  atTimes, bandpass, bouncing, decay, evenly, fade, flutter, highpass, lowpass, mix, noise, pulses, random, resonate,
  scattered, shape, tone, vibrato,
} from './signal.mjs';

/** The overtones of a struck thing, as multiples of its lowest. */
export const WOOD = [1, 1.72, 2.63, 3.9];
export const PLASTIC = [1, 1.45, 2.3, 3.4, 4.7];
export const METAL = [1, 1.59, 2.14, 2.65, 3.5, 4.15, 5.4];
export const GLASS = [1, 2.32, 4.25];
export const BELL = [1, 1.004, 2.71, 2.72, 5.1];

const HIGHEST_HZ = 16000;

const dying = (hz, seconds) => shape(tone(7 * seconds, hz), decay(seconds));
export const snap = (hz, seconds) => shape(bandpass(noise(7 * seconds), hz, 0.9), decay(seconds));

/** Something hit once, ringing for about `ring` seconds. */
export function strike(material, hz, ring) {
  const overtones = material.filter((ratio) => ratio * hz < HIGHEST_HZ)
    .map((ratio, i) => [0, dying(ratio * hz, ring / Math.sqrt(ratio)), -3 * i + random(-2, 2)]);
  return mix(...overtones, [0, snap(Math.min(3 * hz, 6000), 0.002), -2]);
}

export const click = (hz) => strike(PLASTIC, hz, 0.005);
export const knock = (hz) => strike(WOOD, hz, 0.022);

/** The knock on top keeps it audible on a telephone's loudspeaker. */
export const thud = (hz, seconds = 0.06) =>
  mix([0, dying((time) => hz * (1 + Math.exp(-time / 0.02)), seconds)], [0, snap(5 * hz, seconds / 3), -4]);

/** A button going down and coming up. */
export const press = (hz, travel = 0.06) => mix([0, click(hz)], [0, knock(hz / 4), -6], [travel, click(hz * 1.3), -8]);

export const latch = (hz) =>
  mix([0, strike(METAL, hz * 1.7, 0.008), -5], [0.05, strike(METAL, hz, 0.025)], [0.05, knock(hz / 4), -3]);

export const ratchet = (count, gap, hz) =>
  atTimes(evenly(count, gap), (progress) => strike(METAL, hz * (1 + 0.15 * progress) * random(0.97, 1.03), 0.005));

export const dropped = (material, hz, ring, firstGap) =>
  atTimes(bouncing(7, firstGap, 0.68), () => strike(material, hz * random(0.99, 1.01), ring), [0, -18]);

export const jingle = (count, seconds, hz) =>
  atTimes(scattered(count, seconds, 1.5), () => strike(METAL, hz * random(0.8, 1.4), 0.04), [0, -12]);

export const whoosh = (seconds, hz, q = 1.5) => shape(bandpass(noise(seconds), hz, q), [0, 0.3, 1, 0.5, 0.15, 0]);

export const hiss = (seconds, hz, envelope) => shape(lowpass(highpass(noise(seconds), hz), 2.5 * hz), envelope);

/** Paper, cloth or foil: a crowd of tiny snaps. */
export const rustle = (seconds, hz) => mix(
  [0, atTimes(scattered(Math.round(160 * seconds), seconds), () => snap(hz * random(0.6, 1.6), 0.002), [-8, 0, -3, -14])],
  [0, whoosh(seconds, hz, 0.7), -9],
);

/** A drawer, a bolt or a plank, dragged along. */
export const slide = (seconds, hz) => shape(mix(
  [0, resonate(pulses(seconds, [50, 110, 80], 0.6), [hz, 1.9 * hz, 3.3 * hz], 5)],
  [0, bandpass(noise(seconds), [2 * hz, 3 * hz], 1.2), -6],
), [0, 0.8, 1, 0.9, 0.7, 0]);

/** `slips` is the curve of how often a second the hinge lets go. */
export const creak = (seconds, slips, hz) =>
  shape(resonate(pulses(seconds, slips, 0.06), [hz, 1.63 * hz, 2.4 * hz, 3.7 * hz], 14), [0, 1, 0.6, 1, 0.8, 0]);

export const squeak = (seconds, hz) => shape(tone(seconds, hz, [1, 0.5, 0.3, 0.1]), [0, 1, 0.8, 0], flutter(45, 0.4));

export const bubble = (hz, seconds = 9 / hz) => dying((time) => hz * (1 + 0.22 * time / seconds), seconds);

export const water = (seconds, lowest, highest, perSecond) => atTimes(
  scattered(Math.round(perSecond * seconds), seconds),
  () => bubble(lowest * (highest / lowest) ** random(0, 1)),
  () => random(-14, 0),
);

/** Air gulping into a bottle or a drain, from one pitch to another. */
export const glugs = (count, gap, from, to) => atTimes(
  evenly(count, gap).map((time) => time + random(0, gap / 4)),
  (progress) => mix([0, bubble(from + (to - from) * progress, 0.03)], [0.02, bubble(from * random(2.4, 3.4)), -9]),
);

export const pop = (hz) => mix([0, dying((time) => hz * (1 + 2 * Math.exp(-time / 0.004)), 0.012)], [0, snap(4 * hz, 0.004), -3]);

export const motor = (seconds, hz) => fade(mix(
  [0, lowpass(tone(seconds, hz, [1, 0.8, 0.7, 0.4, 0.5, 0.3, 0.35, 0.2, 0.15, 0.2]), 3000)],
  [0, resonate(pulses(seconds, hz, 0.4), [900, 1700, 2900], 4), -5],
), 0.03, 0.06);

export const spark = (seconds) => fade(mix(
  [0, shape(highpass(pulses(seconds, 120, 0.15), 900), flutter(17, 0.7))],
  [0, tone(seconds, 120, [0.5, 1, 0.7, 0.6, 0.4, 0.4]), -12],
  [0, rustle(seconds, 5500), -3],
), 0.003, seconds / 2);

export const beep = (seconds, hz) => fade(tone(seconds, hz, [1, 0.08, 0.16, 0, 0.04]), 0.005, seconds / 2);

export const boing = (seconds, hz) => {
  const wobble = vibrato(hz, 17, 0.14);
  const spring = tone(seconds, (time) => wobble(time) * (1 + 0.6 * time / seconds), [1, 0.7, 0.6, 0.5, 0.3, 0.2]);
  return shape(bandpass(spring, [2 * hz, 5 * hz, 3 * hz], 2), decay(seconds / 4), [1, 1, 0]);
};

export const whistle = (seconds, hz) =>
  fade(mix([0, tone(seconds, hz, [1, 0.06, 0.03])], [0, bandpass(noise(seconds), hz, 12), -12]), 0.025, seconds / 4);

export const shatter = (seconds) => mix(
  [0, snap(4500, 0.05)],
  [0, atTimes(scattered(70, seconds, 2.6), () => strike(GLASS, random(1900, 7000), random(0.01, 0.06)), [0, -8, -20])],
);

export const blast = (seconds) => mix(
  [0, shape(lowpass(noise(seconds), (time) => 220 + 5000 * Math.exp(-time / 0.09)), decay(seconds / 5), [1, 1, 0])],
  [0, thud(62, seconds / 7), -3],
);

/** A ghost, or anyone else saying "oo". */
export const wail = (seconds, hz) =>
  shape(resonate(pulses(seconds, hz, 0.02), [420, 850, 2500], 6), [0, 1, 1, 0.8, 0], flutter(6.5, 0.35));

/** The first four notes of the theme, turned to the major: the game's way of saying "solved". */
export const solved = (instrument) => play(instrument, 'A4 D5 E5 F#5+A5', { step: 0.09, hold: 0.35 });
