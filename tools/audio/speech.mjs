// Speaks one line of dialogue.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { STAGE_DIRECTIONS } from '../../assets/audio/spoken.mjs';
import { limit, loudness, writeOpus } from './mastering.mjs';
import { HTS_VOICE, run, withScratchDirectory } from './programs.mjs';
import { RATE, fade, fromBytes, fromDecibels, seed, shape, toBytes } from './signal.mjs';

const LOUDNESS = -17;
const STAGE_DIRECTION_LOUDNESS = -21;
/** Low enough that no sox effect clips. */
const WORKING_GAIN = -12;
const LEAD_IN = 0.03;
const LEAD_OUT = 0.12;
const HTS_HZ = 173;
const YES_NO_QUESTION = /^(?!(who|what|when|where|why|which|how)\b).*\?!?$/i;
const RAW = ['-t', 'f32', '-r', RATE, '-c', 1, '-'];
const TRIM_END = 'reverse silence 1 0.005 -64d fade 0.005';

const sox = (source, effects, input) => fromBytes(run('sox', ['-R', '-V1', ...source, ...RAW, ...effects.split(' ')], input));
const levelled = (sound, level) => shape(sound, fromDecibels(level - loudness(sound)));
const silence = (seconds) => new Float32Array(Math.round(seconds * RATE));

/** Pitch and pace are divided by size here, so that resampling afterwards moves only the formants. */
function synthesise({ voice, size, pace, hz, swing }, text, wav) {
  if (voice === 'hts') {
    // Festival ignores a pitch option, so it only labels the text and hts_engine speaks it.
    const labels = `${wav}.lab`;
    const utterance = `(utt.synth (Utterance Text ${JSON.stringify(text)}))`;
    run('festival', ['-b', '(voice_cmu_us_slt_arctic_hts)', `(hts_dump_feats ${utterance} hts_feats_list "${labels}")`]);
    const semitones = 12 * Math.log2(hz / size / HTS_HZ);
    run('hts_engine', ['-m', HTS_VOICE, '-r', pace / size, '-fm', semitones, '-jf', swing, '-g', -6, '-ow', wav, labels]);
  } else {
    const features = { duration_stretch: (voice === 'kal16' ? 1.1 : 1) * size / pace };
    if (hz) Object.assign(features, { int_f0_target_mean: hz / size, int_f0_target_stddev: swing / size });
    const options = Object.entries(features).flatMap(([name, value]) => ['--setf', `${name}=${value}`]);
    run('flite', ['-voice', voice, ...options, '-t', text, '-o', wav]);
  }
}

/** No engine here reacts to a question mark, so lift the last 0.3 s of voicing by 7 semitones. */
function raiseEnding(wav) {
  writeFileSync(`${wav}.praat`, `
    random_initializeWithSeedUnsafelyButPredictably: 1
    Read from file: "${wav}"
    speech = To Manipulation: 0.01, 55, 400
    Extract pitch tier
    points = Get number of points
    last = Get time from index: points
    Formula: "self * 2 ^ (7 / 12 * max(0, 1 - (last - x) / 0.3))"
    plusObject: speech
    Replace pitch tier
    selectObject: speech
    Get resynthesis (overlap-add)
    Save as WAV file: "${wav}"`);
  run('praat', ['--no-pref-files', '--run', `${wav}.praat`]);
}

function say(role, sentence) {
  return withScratchDirectory((directory) => {
    const wav = join(directory, 'sentence.wav');
    synthesise(role, sentence, wav);
    if (YES_NO_QUESTION.test(sentence)) raiseEnding(wav);
    return sox([wav], `gain -6 speed ${role.size} rate -v ${RATE} highpass 60 ${TRIM_END} ${TRIM_END}`);
  });
}

export function makeVoice({ line: { key, role, parts }, file }) {
  seed(key);
  const sounds = parts.map(({ sentence, direction }) => sentence
    ? levelled(say(role, sentence), LOUDNESS + WORKING_GAIN)
    : levelled(fade(STAGE_DIRECTIONS[direction](), 0.002, 0.02), STAGE_DIRECTION_LOUDNESS + WORKING_GAIN));
  const spaced = [...sounds.flatMap((sound, i) => [silence(i ? role.pause : LEAD_IN), sound]), silence(LEAD_OUT)];
  const dry = Buffer.concat(spaced.map(toBytes));
  const voice = role.fx ? sox(RAW, role.fx, dry) : fromBytes(dry);
  writeOpus(file, limit(levelled(voice, LOUDNESS)));
}
