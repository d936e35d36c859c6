// Building blocks for sound. A sound is a mono Float32Array at RATE; times are in seconds and gains in dB.
// A curve is a number, a list of values spread evenly over the sound, or a function of time.

export const RATE = 48000;
const TAU = 2 * Math.PI;

const samples = (seconds) => Math.round(seconds * RATE);
export const duration = (sound) => sound.length / RATE;
export const fromDecibels = (gain) => 10 ** (gain / 20);
export const toDecibels = (ratio) => 20 * Math.log10(ratio);
export const peak = (sound) => sound.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0);
export const fromBytes = (bytes) => new Float32Array(Uint8Array.from(bytes).buffer);
export const toBytes = (sound) => Buffer.from(sound.buffer, sound.byteOffset, sound.byteLength);

let randomState = 1;

/** Chance is seeded by the clip's name, so that a clip comes out the same every time. */
export function seed(name) {
  randomState = [...name].reduce((state, letter) => Math.imul(state, 31) + letter.charCodeAt(0) | 0, 7) || 1;
}

export function random(low, high) {
  randomState ^= randomState << 13;
  randomState ^= randomState >>> 17;
  randomState ^= randomState << 5;
  return low + (high - low) * (randomState >>> 0) / 2 ** 32;
}

function follow(curve, seconds) {
  if (typeof curve === 'function') return curve;
  if (!Array.isArray(curve)) return () => curve;
  return (time) => {
    const position = time / seconds * (curve.length - 1);
    const index = Math.min(Math.floor(position), curve.length - 2);
    return curve[index] + (curve[index + 1] - curve[index]) * (position - index);
  };
}

const generate = (seconds, sampleAt) => new Float32Array(samples(seconds)).map((_, i) => sampleAt(i / RATE));

export const decay = (seconds) => (time) => Math.min(1, time / 0.0005) * Math.exp(-time / seconds);
export const flutter = (hz, depth) => (time) => 1 - depth * (0.5 + 0.5 * Math.cos(TAU * hz * time));
export const vibrato = (centre, hz, depth) => (time) => centre * (1 + depth * Math.sin(TAU * hz * time));

export const noise = (seconds) => generate(seconds, () => random(-1, 1));

/** `harmonics` lists the strength of each overtone, the fundamental first. */
export function tone(seconds, hz, harmonics = [1]) {
  const pitch = follow(hz, seconds);
  let phase = 0;
  return generate(seconds, (time) => {
    phase += TAU * pitch(time) / RATE;
    return harmonics.reduce((sum, strength, i) => sum + strength * Math.sin(phase * (i + 1)), 0);
  });
}

/** A train of uneven impulses: the stick and slip of friction, before anything resonates with it. */
export function pulses(seconds, hz, unevenness = 0.1) {
  const rate = follow(hz, seconds);
  let phase = 0;
  return generate(seconds, (time) => {
    phase += rate(time) / RATE;
    if (phase < 1) return 0;
    phase = random(-unevenness, unevenness);
    return random(1 - unevenness, 1);
  });
}

/** Multiplies the sound by each of the envelope curves. */
export function shape(sound, ...envelopes) {
  const curves = envelopes.map((envelope) => follow(envelope, duration(sound)));
  return sound.map((sample, i) => curves.reduce((value, curve) => value * curve(i / RATE), sample));
}

export function fade(sound, fadeIn, fadeOut) {
  const end = duration(sound);
  return shape(sound, (time) => Math.min(1, time / fadeIn, (end - time) / fadeOut));
}

/** A state-variable filter, which stays stable while its frequency sweeps. */
function filter(sound, hz, q, output) {
  const centre = follow(hz, duration(sound));
  let first = 0, second = 0;
  return sound.map((sample, i) => {
    const g = Math.tan(Math.PI * Math.min(centre(i / RATE) / RATE, 0.45));
    const band = (first + g * (sample - second)) / (1 + g * (g + 1 / q));
    const low = second + g * band;
    first = 2 * band - first;
    second = 2 * low - second;
    return output(low, band / q, sample - low - band / q);
  });
}

export const lowpass = (sound, hz, q = 0.7) => filter(sound, hz, q, (low) => low);
export const bandpass = (sound, hz, q = 1) => filter(sound, hz, q, (_, band) => band);
export const highpass = (sound, hz, q = 0.7) => filter(sound, hz, q, (_, __, high) => high);

export const equalise = (sound, hz, q, gain) =>
  filter(sound, hz, q, (low, band, high) => low + band * fromDecibels(gain) + high);

/** Layers are [start, sound, gain]. Each is first brought to full scale, so gains compare peaks. */
export function mix(...layers) {
  const result = new Float32Array(Math.max(...layers.map(([start, sound]) => samples(start) + sound.length)));
  for (const [start, sound, gain = 0] of layers) {
    const scale = fromDecibels(gain) / peak(sound), offset = samples(start);
    sound.forEach((sample, i) => { result[offset + i] += sample * scale; });
  }
  return result;
}

/** Passes the sound through a body with these resonances, each weaker than the one before. */
export const resonate = (sound, resonances, q) =>
  mix(...resonances.map((hz, i) => [0, bandpass(sound, hz, q), -3 * i]));

/** One sound at each of the times; `make` gets its progress from 0 to 1 and its index. */
export function atTimes(times, make, gains = 0) {
  const gain = follow(gains, 1);
  return mix(...times.map((time, i) => {
    const progress = i / Math.max(1, times.length - 1);
    return [time, make(progress, i), gain(progress) + random(-2, 0)];
  }));
}

export const evenly = (count, gap) => Array.from({ length: count }, (_, i) => i * gap);

/** Random times, crowded towards the start when `crowding` is above 1. */
export const scattered = (count, seconds, crowding = 1) =>
  Array.from({ length: count }, () => seconds * random(0, 1) ** crowding).sort((a, b) => a - b);

/** The times at which a dropped thing lands, each gap a fraction of the last. */
export const bouncing = (count, firstGap, fraction) =>
  Array.from({ length: count }, (_, i) => firstGap * (1 - fraction ** i) / (1 - fraction));

/** Adds reverberation that dies away in `seconds`; `wet` is its level against the sound. */
export function room(sound, seconds, wet) {
  let tail = new Float32Array(sound.length + samples(seconds));
  for (const delay of [1013, 1201, 1427, 1637, 1871, 2083, 2311, 2549]) {
    const line = new Float32Array(delay), feedback = 0.001 ** (delay / samples(seconds));
    let damped = 0;
    for (let i = 0; i < tail.length; i++) {
      const echo = line[i % delay];
      damped += 0.7 * (echo - damped);
      line[i % delay] = (sound[i] ?? 0) + damped * feedback;
      tail[i] += echo;
    }
  }
  for (const delay of [557, 241, 83]) {
    const line = new Float32Array(delay);
    tail = tail.map((sample, i) => {
      const echo = line[i % delay];
      line[i % delay] = sample + 0.6 * echo;
      return echo - 0.6 * line[i % delay];
    });
  }
  return mix([0, sound], [0, tail, wet]);
}
