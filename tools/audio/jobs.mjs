// Runs jobs on a few threads. The same file is the pool and, on each thread, its worker.
import { once } from 'node:events';
import { availableParallelism } from 'node:os';
import { Worker, isMainThread, parentPort } from 'node:worker_threads';
import { EFFECTS } from '../../assets/audio/effects.mjs';
import { listen, measure } from './check.mjs';
import { masterEffect, writeVorbis } from './mastering.mjs';
import { makeMusic } from './music.mjs';
import { requirePackages } from './programs.mjs';
import { seed } from './signal.mjs';
import { makeVoice } from './speech.mjs';

const THREADS = Math.min(4, availableParallelism());

function makeEffect({ name, file }) {
  const [level, recipe] = EFFECTS[name];
  seed(name);
  writeVorbis(file, [masterEffect(recipe(), level)], 5);
}

const KINDS = { voice: makeVoice, effect: makeEffect, music: makeMusic, listen, measure };

/** A job is `{ kind, name, ... }`. Each outcome is `{ job, result }` or `{ job, error }`, in the jobs' order. */
export async function runJobs(jobs) {
  requirePackages(jobs.map(({ kind }) => kind));
  const outcomes = [];
  let next = 0;
  async function work() {
    const worker = new Worker(new URL(import.meta.url));
    while (next < jobs.length) {
      const index = next++;
      worker.postMessage(jobs[index]);
      const [outcome] = await once(worker, 'message');
      outcomes[index] = { job: jobs[index], ...outcome };
    }
    await worker.terminate();
  }
  await Promise.all(jobs.slice(0, THREADS).map(work));
  return outcomes;
}

if (!isMainThread) {
  parentPort.on('message', (job) => {
    try {
      parentPort.postMessage({ result: KINDS[job.kind](job) });
    } catch (error) {
      parentPort.postMessage({ error: `${job.name}: ${error.message}` });
    }
  });
}
