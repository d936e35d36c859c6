// The outside programs and data that the generator stands on, and how to run them.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, isAbsolute, join } from 'node:path';

export const SOUND_FONT = '/usr/share/sounds/sf2/FluidR3_GM.sf2';
export const HTS_VOICE = '/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice';
export const RECOGNISER_MODEL = '/usr/share/pocketsphinx/model/en-us';

/** For each kind of job: Debian package, and the program or file by which it is recognised. */
const NEEDS = {
  voice: {
    flite: 'flite', festival: 'festival', 'festvox-us-slt-hts': HTS_VOICE, htsengine: 'hts_engine',
    praat: 'praat', sox: 'sox', 'opus-tools': 'opusenc',
  },
  effect: { fluidsynth: 'fluidsynth', 'fluid-soundfont-gm': SOUND_FONT, 'vorbis-tools': 'oggenc' },
  music: {
    abcmidi: 'abc2midi', fluidsynth: 'fluidsynth', 'fluid-soundfont-gm': SOUND_FONT, 'vorbis-tools': 'oggenc',
  },
  listen: { pocketsphinx: 'pocketsphinx_batch', 'pocketsphinx-en-us': RECOGNISER_MODEL, 'opus-tools': 'opusdec' },
  measure: { sox: 'sox', 'opus-tools': 'opusdec' },
};

const isInstalled = (name) =>
  isAbsolute(name) ? existsSync(name) : process.env.PATH.split(delimiter).some((dir) => existsSync(join(dir, name)));

export function requirePackages(kinds) {
  const needs = Object.assign({}, ...kinds.map((kind) => NEEDS[kind]));
  const missing = Object.keys(needs).filter((name) => !isInstalled(needs[name]));
  if (missing.length) throw new Error(`missing Debian packages; run: apt install ${missing.join(' ')}`);
}

/** Returns what the program printed; throws with the end of its complaints if it fails. */
export function run(program, args, input) {
  const { status, stdout, stderr, error } = spawnSync(program, args.map(String), { input, maxBuffer: 1 << 28 });
  if (status !== 0) throw new Error(`${program} failed: ${stderr?.toString().slice(-600) || error?.message}`);
  return stdout;
}

export function withScratchDirectory(work) {
  const directory = mkdtempSync(join(tmpdir(), 'quellbrook-audio-'));
  try {
    return work(directory);
  } finally {
    rmSync(directory, { recursive: true });
  }
}
