// Renders the score.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { limit, loudness, writeVorbis } from './mastering.mjs';
import { run, withScratchDirectory } from './programs.mjs';
import { renderMidi } from './sampler.mjs';
import { RATE, equalise, fade, fromDecibels, highpass, shape } from './signal.mjs';

const LOUDNESS = -28;
const CLUB = { 'synth.reverb.room-size': 0.62, 'synth.reverb.damp': 0.4, 'synth.reverb.level': 0.7, 'synth.reverb.width': 1 };

/** Speech is understood around 2 kHz, so the band keeps out of its way there. */
const makeRoomForSpeech = (channel) => equalise(highpass(channel, 38), 2200, 0.6, -4);

/** Long enough to meet the beginning without a click, short enough to keep the beat. */
const SEAM = 0.04;

/** When a MIDI file's last track ends, in seconds, by its changes of tempo. */
function lengthOf(midi) {
  const division = midi.readUInt16BE(12);
  const tempos = [], ends = [];
  for (let chunk = 14; chunk < midi.length; chunk += 8 + midi.readUInt32BE(chunk + 4)) {
    const end = chunk + 8 + midi.readUInt32BE(chunk + 4);
    let at = chunk + 8, tick = 0, status = 0;
    const number = () => {
      let value = 0, byte;
      do value = (value << 7) | ((byte = midi[at++]) & 0x7f); while (byte & 0x80);
      return value;
    };
    while (at < end) {
      tick += number();
      if (midi[at] === 0xff) {
        const type = midi[at + 1];
        at += 2;
        const length = number();
        if (type === 0x51) tempos.push([tick, midi.readUIntBE(at, 3)]);
        if (type === 0x2f) ends.push(tick);
        at += length;
      } else if (midi[at] === 0xf0 || midi[at] === 0xf7) {
        at += 1;
        at += number();
      } else {
        if (midi[at] & 0x80) status = midi[at++];
        at += (status & 0xf0) === 0xc0 || (status & 0xf0) === 0xd0 ? 1 : 2;
      }
    }
  }
  const last = Math.max(...ends);
  let seconds = 0, tick = 0, tempo = 500000;
  for (const [change, next] of tempos.sort((a, b) => a[0] - b[0]).filter(([change]) => change <= last)) {
    seconds += ((change - tick) * tempo) / division / 1e6;
    [tick, tempo] = [change, next];
  }
  return seconds + ((last - tick) * tempo) / division / 1e6;
}

/**
 * The last bar leads back into the first, so the loop must come round on its beat: the synthesiser goes on rendering
 * the ring of the room after the score ends, and the music would restart that much late.
 */
const endOnTheBar = (channels, seconds) => channels.map((channel) => channel.slice(0, Math.round(seconds * RATE)));

/** Written as Vorbis, because Mix_LoadMUS takes any file named .ogg for that. */
export function makeMusic({ score, file }) {
  const channels = withScratchDirectory((directory) => {
    const midi = join(directory, 'score.mid');
    const complaints = run('abc2midi', [score, '-o', midi]).toString().match(/^(Error|Warning).*/gm);
    if (complaints) throw new Error(complaints.join('\n'));
    return endOnTheBar(renderMidi(midi, CLUB).map(makeRoomForSpeech), lengthOf(readFileSync(midi)));
  });
  const gain = fromDecibels(LOUDNESS - loudness(...channels));
  writeVorbis(file, channels.map((channel) => limit(fade(shape(channel, gain), 0.02, SEAM))), 4);
}
