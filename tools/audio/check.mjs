// Judges the finished files: a recogniser listens to the voices, and every clip is measured.
import { readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { wordsOf } from './lines.mjs';
import { loudestMoment, loudness } from './mastering.mjs';
import { RECOGNISER_MODEL, run, withScratchDirectory } from './programs.mjs';
import { RATE, duration, fromBytes, peak, toDecibels } from './signal.mjs';

const MOST_WORD_ERRORS = 0.15;
const MOST_BYTES = 12 * 2 ** 20;
const HIGHEST_PEAK = -1;
const LOUDEST_EDGE = -45;
const EDGE = RATE / 1000;

/** What the recogniser, with its general English vocabulary, hears in each clip. */
export function listen({ clips }) {
  return withScratchDirectory((directory) => {
    const list = join(directory, 'list'), heard = join(directory, 'heard');
    clips.forEach(({ file }, i) => run('opusdec', ['--quiet', '--rate', 16000, file, join(directory, `${i}.raw`)]));
    writeFileSync(list, clips.map((_, i) => `${i}\n`).join(''));
    run('pocketsphinx_batch', [
      '-hmm', `${RECOGNISER_MODEL}/en-us`, '-lm', `${RECOGNISER_MODEL}/en-us.lm.bin`,
      '-dict', `${RECOGNISER_MODEL}/cmudict-en-us.dict`,
      '-adcin', 'yes', '-cepdir', directory, '-cepext', '.raw', '-ctl', list, '-hyp', heard,
    ]);
    return readFileSync(heard, 'utf8').trimEnd().split('\n').map((row) => wordsOf(row.replace(/\(.*/, '')));
  });
}

function decode({ kind, file }) {
  if (kind === 'voice') return [fromBytes(run('opusdec', ['--quiet', '--float', '--rate', RATE, file, '-']))];
  const channel = (number) => fromBytes(run('sox', [file, '-t', 'f32', '-', 'remix', number]));
  return (kind === 'music' ? [1, 2] : [1]).map(channel);
}

export function measure({ clip }) {
  const channels = decode(clip);
  const highest = (part) => toDecibels(Math.max(...channels.map((channel) => peak(part(channel)))));
  return {
    seconds: duration(channels[0]),
    peak: highest((channel) => channel),
    edge: Math.max(highest((channel) => channel.subarray(0, EDGE)), highest((channel) => channel.subarray(-EDGE))),
    loudness: loudness(...channels),
    loudest: loudestMoment(...channels),
  };
}

/** The fewest words substituted, dropped or added that turn one list into the other. */
function wordErrors(meant, heard) {
  let row = Array.from({ length: heard.length + 1 }, (_, i) => i);
  for (const word of meant) {
    const next = [row[0] + 1];
    heard.forEach((other, i) => next.push(Math.min(row[i] + (word === other ? 0 : 1), row[i + 1] + 1, next[i] + 1)));
    row = next;
  }
  return row.at(-1);
}

/** Takes `{ line, heard }` for every voice; prints the figures and returns the faults. */
export function reportWords(results) {
  const sum = (rows, count) => rows.reduce((total, row) => total + count(row), 0);
  const words = (rows) => sum(rows, ({ line }) => line.words.length);
  const rate = (rows) => sum(rows, ({ line, heard }) => wordErrors(line.words, heard)) / words(rows);
  const print = (name, rows) => console.log(`${name.padEnd(10)}${(100 * rate(rows)).toFixed(1).padStart(6)}% of ${words(rows)} words`);

  console.log('\nLines with half of their words or more misheard');
  for (const { line, heard } of results.filter((result) => rate([result]) >= 0.5)) {
    console.log(`${line.key}: "${line.words.join(' ')}" heard as "${heard.join(' ')}"`);
  }
  console.log('\nWord errors');
  for (const speaker of new Set(results.map(({ line }) => line.speaker))) {
    print(speaker, results.filter(({ line }) => line.speaker === speaker));
  }
  print('overall', results);
  return rate(results) > MOST_WORD_ERRORS ? [`more than ${100 * MOST_WORD_ERRORS}% of the words are misheard`] : [];
}

/** Takes `{ clip, figures }` for every clip; prints the figures and returns the faults. */
export function reportLevels(results) {
  const columns = ['seconds', 'peak', 'edge', 'loudness', 'loudest'];
  const print = (name, cell) => console.log(name.padEnd(36) + columns.map((column) => cell(column).padStart(10)).join(''));
  const voices = results.filter(({ clip }) => clip.kind === 'voice');

  print('', (column) => column);
  for (const { clip, figures } of results.filter((result) => !voices.includes(result))) {
    print(clip.name, (column) => figures[column].toFixed(2));
  }
  for (const [name, pick] of [['voices, least', Math.min], ['voices, most', Math.max]]) {
    print(name, (column) => pick(...voices.map(({ figures }) => figures[column])).toFixed(2));
  }
  const bytes = results.reduce((total, { clip }) => total + statSync(clip.file).size, 0);
  console.log(`${results.length} clips, ${(bytes / 2 ** 20).toFixed(2)} MiB`);

  return [
    ...results.filter(({ figures }) => figures.peak > HIGHEST_PEAK).map(({ clip }) => `${clip.name} peaks too high`),
    ...results.filter(({ figures }) => figures.edge > LOUDEST_EDGE).map(({ clip }) => `${clip.name} starts or ends with a click`),
    ...(bytes > MOST_BYTES ? [`the clips take more than ${MOST_BYTES / 2 ** 20} MiB`] : []),
  ];
}
