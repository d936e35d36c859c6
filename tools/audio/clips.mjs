// Which clips there should be, and the ledgers that remember what each was made from.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { EFFECTS } from '../../assets/audio/effects.mjs';
import { STAGE_DIRECTIONS } from '../../assets/audio/spoken.mjs';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const CLIPS = join(ROOT, 'assets/audio/clips');
const SCORE = join(ROOT, 'assets/audio/theme.abc');

const md5 = (...pieces) => createHash('md5').update(pieces.join('\n')).digest('hex');
const sources = (...names) => md5(...names.map((name) => readFileSync(join(ROOT, `tools/audio/${name}.mjs`))));

/** A folder of clips with its ledger beside it. A clip's `row` is the ledger row that it should have. */
class Shelf {
  constructor(name, clips) {
    this.directory = join(CLIPS, name);
    this.ledger = `${this.directory}.tsv`;
    this.clips = clips.map((clip) => ({ ...clip, file: join(this.directory, `${clip.name}_MP3.ogg`) }));
    mkdirSync(this.directory, { recursive: true });
  }

  stale() {
    const rows = new Set(existsSync(this.ledger) ? readFileSync(this.ledger, 'utf8').split('\n') : []);
    return this.clips.filter(({ row, file }) => !rows.has(row) || !existsSync(file));
  }

  /** Records every clip but the failed ones as up to date, and removes the files that nothing asks for. */
  settle(failed) {
    writeFileSync(this.ledger, this.clips.filter((clip) => !failed.includes(clip)).map(({ row }) => `${row}\n`).join(''));
    for (const file of readdirSync(this.directory).map((name) => join(this.directory, name))) {
      if (!this.clips.some((clip) => clip.file === file)) rmSync(file);
    }
  }
}

export function voiceShelf(lines) {
  const generator = sources('speech', 'signal', 'mastering'), props = sources('foley');
  return new Shelf('voices', lines.map((line) => {
    const parts = line.parts.map(({ sentence, direction }) => sentence ?? props + STAGE_DIRECTIONS[direction]);
    const row = [line.key, md5(line.text), md5(generator, JSON.stringify(line.role), ...parts)].join('\t');
    return { kind: 'voice', name: line.key, line, row };
  }));
}

export function effectShelf() {
  const generator = sources('sampler', 'signal', 'mastering'), props = sources('foley');
  return new Shelf('effects', [
    { kind: 'music', name: 'Music', score: SCORE, row: `Music\t${md5(generator, sources('music'), readFileSync(SCORE))}` },
    ...Object.entries(EFFECTS).map(([name, entry]) => ({ kind: 'effect', name, row: `${name}\t${md5(generator, props, ...entry)}` })),
  ]);
}
