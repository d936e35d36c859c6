// Loudness, and the last steps from samples to an Ogg file.
import { run } from './programs.mjs';
import { RATE, fade, fromDecibels, highpass, peak, shape } from './signal.mjs';

/** Leaves room for the overshoot of the codecs, and for music and speech underneath. */
const CEILING = fromDecibels(-3);
const WINDOW = 0.4 * RATE;
const HOP = 0.05 * RATE;

/** The two stages of the ITU-R BS.1770 weighting at 48 kHz: b0, b1, b2, a1, a2. */
const WEIGHTING = [
  [1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585],
  [1, -2, 1, -1.99004745483398, 0.99007225036621],
];

function biquad(sound, [b0, b1, b2, a1, a2]) {
  let first = 0, second = 0;
  return sound.map((sample) => {
    const output = b0 * sample + first;
    first = b1 * sample - a1 * output + second;
    second = b2 * sample - a2 * output;
    return output;
  });
}

/** The weighted power of each 0.4 s. A mono clip plays on both loudspeakers, and is counted so. */
function powers(channels) {
  const weighted = channels.map((channel) => WEIGHTING.reduce(biquad, channel));
  const energy = (sound, start) => sound.subarray(start, start + WINDOW).reduce((sum, x) => sum + x * x, 0);
  const count = 1 + Math.max(0, Math.floor((channels[0].length - WINDOW) / HOP));
  return Array.from({ length: count }, (_, i) => 2 * mean(weighted.map((sound) => energy(sound, i * HOP))) / WINDOW);
}

const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
const toLufs = (power) => 10 * Math.log10(power) - 0.691;

/** Loudness in LUFS over the whole clip, leaving out its pauses. */
export function loudness(...channels) {
  const all = powers(channels), gate = mean(all) / 10;
  return toLufs(mean(all.filter((power) => power > gate)));
}

/** Loudness in LUFS of the loudest 0.4 s. */
export const loudestMoment = (...channels) => toLufs(Math.max(...powers(channels)));

/** Turns the sound down smoothly around each peak that is above the ceiling. */
export function limit(sound) {
  const gains = sound.map((sample) => Math.min(1, CEILING / Math.abs(sample)));
  const attack = 1 / (0.004 * RATE), release = 1 / (0.04 * RATE);
  for (let i = gains.length - 2; i >= 0; i--) gains[i] = Math.min(gains[i], gains[i + 1] + attack);
  for (let i = 1; i < gains.length; i++) gains[i] = Math.min(gains[i], gains[i - 1] + release);
  return sound.map((sample, i) => sample * gains[i]);
}

/** Drops the inaudible tail, starts and ends on silence, and brings the loudest moment to `level`. */
export function masterEffect(sound, level) {
  const clean = highpass(sound, 45), floor = peak(clean) * fromDecibels(-54);
  const audible = clean.subarray(0, clean.findLastIndex((sample) => Math.abs(sample) > floor));
  const lead = 0.008 * RATE, padded = new Float32Array(audible.length + 2 * lead);
  padded.set(fade(audible, 0.001, 0.02), lead);
  return limit(shape(padded, fromDecibels(level - loudestMoment(padded))));
}

function toPcm16(channels) {
  const pcm = new Int16Array(channels[0].length * channels.length);
  channels.forEach((channel, c) => channel.forEach((sample, i) => {
    pcm[i * channels.length + c] = Math.round(sample * 32767);
  }));
  return Buffer.from(pcm.buffer);
}

// The fixed serial numbers make the same samples give the same file.
export function writeVorbis(file, channels, quality) {
  const format = ['--raw', '--raw-chan', channels.length, '--raw-rate', RATE];
  run('oggenc', ['--quiet', ...format, '--quality', quality, '--serial', 1, '-o', file, '-'], toPcm16(channels));
}

export function writeOpus(file, sound) {
  const format = ['--raw', '--raw-chan', 1, '--raw-rate', RATE];
  run('opusenc', ['--quiet', ...format, '--bitrate', 48, '--serial', 1, '--padding', 0, '-', file], toPcm16([sound]));
}
