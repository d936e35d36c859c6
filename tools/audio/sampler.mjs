// Real instruments, played from the sound font.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { SOUND_FONT, run, withScratchDirectory } from './programs.mjs';
import { RATE, fade, fromBytes } from './signal.mjs';

/** General MIDI programs. */
const INSTRUMENTS = {
  celesta: 8, glockenspiel: 9, musicBox: 10, vibraphone: 11, marimba: 12, xylophone: 13, bass: 32, pizzicato: 45,
  harp: 46, timpani: 47, brass: 61, calliope: 82,
};
const NOTE = /^([A-G])([#b]?)(\d)$/;
const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11, '#': 1, b: -1, '': 0 };
const RELEASE = 1.2;

/** Returns the left and right channels. */
export function renderMidi(midiFile, settings) {
  const raw = `${midiFile}.raw`;
  const options = Object.entries({ 'synth.dynamic-sample-loading': 1, 'synth.chorus.active': 0, ...settings })
    .flatMap(([name, value]) => ['-o', `${name}=${value}`]);
  run('fluidsynth', ['-niq', ...options, '-r', RATE, '-T', 'raw', '-O', 'float', '-F', raw, SOUND_FONT, midiFile]);
  const both = fromBytes(readFileSync(raw));
  return [0, 1].map((channel) => new Float32Array(both.length / 2).map((_, i) => both[2 * i + channel]));
}

function noteNumber(name) {
  const [, letter, accidental, octave] = NOTE.exec(name);
  return 12 * (Number(octave) + 1) + SEMITONES[letter] + SEMITONES[accidental];
}

/** A one-track MIDI file whose ticks are milliseconds. Events are [seconds, ...bytes]. */
function midiBytes(events) {
  let now = 0;
  const track = events.sort((a, b) => a[0] - b[0]).flatMap(([time, ...bytes]) => {
    const wait = Math.round(time * 1000) - now;
    now += wait;
    return [0x80 | wait >> 7, wait & 0x7f, ...bytes];
  });
  const header = Buffer.from('MThd\0\0\0\x06\0\0\0\x01\x01\xf4MTrk\0\0\0\0', 'latin1');
  header.writeUInt32BE(track.length, header.length - 4);
  return Buffer.concat([header, Buffer.from(track)]);
}

/**
 * Plays a phrase such as 'C5 E5 - C5+G5': one step each, '-' a rest, '+' a chord.
 * The last step is held for `hold` seconds.
 */
export function play(instrument, phrase, { step = 0.1, hold = 0.4 } = {}) {
  const steps = phrase.split(' '), end = (steps.length - 1) * step + hold;
  const events = [[0, 0xc0, INSTRUMENTS[instrument]], [end + RELEASE, 0xff, 0x2f, 0]];
  steps.forEach((chord, i) => {
    if (chord === '-') return;
    const off = i === steps.length - 1 ? end : (i + 0.9) * step;
    for (const note of chord.split('+').map(noteNumber)) events.push([i * step, 0x90, note, 96], [off, 0x80, note, 0]);
  });
  return withScratchDirectory((directory) => {
    const file = join(directory, 'phrase.mid');
    writeFileSync(file, midiBytes(events));
    const [left, right] = renderMidi(file, { 'synth.reverb.active': 0 });
    return fade(left.subarray(0, Math.round((end + RELEASE) * RATE)).map((x, i) => x + right[i]), 0.001, RELEASE);
  });
}
