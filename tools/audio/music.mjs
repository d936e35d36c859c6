// Renders the score.
import { join } from 'node:path';
import { limit, loudness, writeVorbis } from './mastering.mjs';
import { run, withScratchDirectory } from './programs.mjs';
import { renderMidi } from './sampler.mjs';
import { equalise, fade, fromDecibels, highpass, shape } from './signal.mjs';

const LOUDNESS = -28;
const CLUB = { 'synth.reverb.room-size': 0.62, 'synth.reverb.damp': 0.4, 'synth.reverb.level': 0.7, 'synth.reverb.width': 1 };

/** Speech is understood around 2 kHz, so the band keeps out of its way there. */
const makeRoomForSpeech = (channel) => equalise(highpass(channel, 38), 2200, 0.6, -4);

/** Written as Vorbis, because Mix_LoadMUS takes any file named .ogg for that. */
export function makeMusic({ score, file }) {
  const channels = withScratchDirectory((directory) => {
    const midi = join(directory, 'score.mid');
    const complaints = run('abc2midi', [score, '-o', midi]).toString().match(/^(Error|Warning).*/gm);
    if (complaints) throw new Error(complaints.join('\n'));
    return renderMidi(midi, CLUB).map(makeRoomForSpeech);
  });
  const gain = fromDecibels(LOUDNESS - loudness(...channels));
  writeVorbis(file, channels.map((channel) => limit(fade(shape(channel, gain), 0.02, 1))), 4);
}
