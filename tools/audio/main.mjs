// Remakes the clips that are out of date; docs/audio.md explains the sources.
import { existsSync, readFileSync } from 'node:fs';
import { getPriority, setPriority } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { reportLevels, reportWords } from './check.mjs';
import { ROOT, effectShelf, voiceShelf } from './clips.mjs';
import { runJobs } from './jobs.mjs';
import { dialogueLines } from './lines.mjs';
import { run } from './programs.mjs';

const USAGE = `usage: tools/audio/make [--texts FILE] [--check]
  --texts FILE  take the texts from FILE instead of "build/export-texts English"
  --check       afterwards, measure every clip and count the words that a recogniser mishears`;
const NICENESS = 10;
/** The recogniser is slow to start, so it is given several clips at a time. */
const BATCH = 24;

function readTexts(file) {
  if (file) return JSON.parse(readFileSync(file, 'utf8'));
  const exporter = join(ROOT, 'build/export-texts');
  if (!existsSync(exporter)) throw new Error('build/export-texts is missing: build the game, or pass --texts FILE');
  return JSON.parse(run(exporter, ['English']));
}

async function make(shelves) {
  const stale = shelves.flatMap((shelf) => shelf.stale());
  console.log(`${stale.length} of ${shelves.flatMap(({ clips }) => clips).length} clips to make`);
  const failures = (await runJobs(stale)).filter(({ error }) => error);
  for (const shelf of shelves) shelf.settle(failures.map(({ job }) => job));
  return failures.map(({ error }) => error);
}

async function resultsOf(jobs) {
  const outcomes = await runJobs(jobs), failure = outcomes.find(({ error }) => error);
  if (failure) throw new Error(failure.error);
  return outcomes.flatMap(({ result }) => result);
}

async function check(clips) {
  const voices = clips.filter(({ kind }) => kind === 'voice');
  const heard = await resultsOf(Array.from({ length: Math.ceil(voices.length / BATCH) }, (_, i) => (
    { kind: 'listen', name: 'recogniser', clips: voices.slice(i * BATCH, (i + 1) * BATCH) }
  )));
  const figures = await resultsOf(clips.map((clip) => ({ kind: 'measure', name: clip.name, clip })));
  return [
    ...reportLevels(clips.map((clip, i) => ({ clip, figures: figures[i] }))),
    ...reportWords(voices.map(({ line }, i) => ({ line, heard: heard[i] }))),
  ];
}

async function main() {
  const options = { texts: { type: 'string' }, check: { type: 'boolean' }, help: { type: 'boolean' } };
  const { values } = parseArgs({ options });
  if (values.help) return console.log(USAGE);
  // The threads and programs started from here inherit it.
  setPriority(Math.max(getPriority(), NICENESS));
  const shelves = [effectShelf(), voiceShelf(dialogueLines(readTexts(values.texts)))];
  const faults = await make(shelves);
  if (values.check && !faults.length) faults.push(...await check(shelves.flatMap(({ clips }) => clips)));
  if (faults.length) throw new Error(faults.join('\n'));
}

main().catch(({ message }) => {
  console.error(message);
  process.exitCode = 1;
});
