// Who speaks with which voice. Speakers who share a scene have different base voices, and as everybody
// shares a scene with Zodida, `rms` is his alone.
//
// voice  flite's rms, awb or kal16, or hts (Festival's slt, a woman unless `size` makes a man of her)
// size   scale of the formants: below 1 is a bigger body
// pace   above 1 is faster
// hz     pitch, and swing its spread in Hz (for hts a weight: 1 is normal); rms ignores both
// pause  seconds between sentences
// fx     sox effects

const TELEPHONE = 'highpass 280 lowpass 4200 equalizer 1800 1q 3';
const TILES = 'pad 0 0.3 reverb 40 20 35 0 18 -9';
const DUST_BAG = 'lowpass -1 2600 equalizer 420 1.5q 4';
/** Deepens the gaps between sounds, which this voice blurs. */
const CRISP = 'compand 0.002,0.015 -75,-90,-34,-34,0,0 0 -90 0.006';
const GAG = 'lowpass 1500 equalizer 300 1q 5';

const CLIVE = { voice: 'awb', size: 1, pace: 0.88, hz: 118, swing: 12, pause: 0.5 };

export const CAST = {
  zodida: { voice: 'rms', size: 1.05, pace: 1.03, pause: 0.33, fx: CRISP },
  david: { voice: 'kal16', size: 1.04, pace: 0.9, hz: 104, swing: 10, pause: 0.55 },
  fat: { voice: 'hts', size: 0.79, pace: 0.92, hz: 88, swing: 2.2, pause: 0.4 },
  burger: { voice: 'awb', size: 1.05, pace: 1, hz: 145, swing: 24, pause: 0.26 },
  gifty: { voice: 'hts', size: 0.9, pace: 0.9, hz: 150, swing: 2.5, pause: 0.34, fx: 'tremolo 6 25' },
  comic: { voice: 'hts', size: 0.88, pace: 1.1, hz: 142, swing: 3, pause: 0.18 },
  cinema: { voice: 'kal16', size: 1, pace: 0.97, hz: 95, swing: 11, pause: 0.36 },
  manager: { voice: 'hts', size: 0.83, pace: 0.94, hz: 112, swing: 3.2, pause: 0.34 },
  murderer: CLIVE,
  rep: { voice: 'hts', size: 0.98, pace: 1.03, hz: 195, swing: 2.4, pause: 0.22, fx: TELEPHONE },
  cop: { voice: 'hts', size: 0.82, pace: 0.86, hz: 92, swing: 0.9, pause: 0.55, fx: TELEPHONE },
  chinese: { voice: 'hts', size: 0.85, pace: 0.85, hz: 104, swing: 1.6, pause: 0.5, fx: 'tremolo 5 15' },
  fortune: { voice: 'hts', size: 0.95, pace: 0.96, hz: 165, swing: 1.8, pause: 0.48 },
  china: { voice: 'hts', size: 0.95, pace: 0.88, hz: 90, swing: 0.6, pause: 0.45 },
  sit: { voice: 'hts', size: 0.88, pace: 0.98, hz: 116, swing: 3.2, pause: 0.38 },
  chef: { voice: 'hts', size: 0.85, pace: 1.18, hz: 126, swing: 2.8, pause: 0.12 },
  restroom: { voice: 'hts', size: 0.87, pace: 1, hz: 120, swing: 1.8, pause: 0.4, fx: TILES },
  candy: { voice: 'hts', size: 0.91, pace: 0.92, hz: 135, swing: 3, pause: 0.36 },
  unknown: { ...CLIVE, swing: 17, fx: DUST_BAG },
};

/** Single lines that depart from their speaker's row. */
export const DELIVERY = {
  gifty1: { fx: GAG },

  // Second takes, of lines that the recogniser stumbled over at the speaker's usual pace.
  burger3: { pace: 0.91 },
  chinese2: { pace: 0.91 },
  chinese3: { pace: 0.81 },
  cinema2: { pace: 1.03 },
  david4: { pace: 0.86 },
  rep2: { pace: 0.99 },
  zodida64: { pace: 0.94 },
  zodida79: { pace: 0.99 },
  zodida81: { pace: 0.99 },
  zodida88: { pace: 0.94 },
  zodida107: { pace: 1.09 },
  zodida115: { pace: 1.09 },
  zodida119: { pace: 0.94 },
  zodida126: { pace: 0.94 },
  zodida158: { pace: 1.09 },
  zodida188: { pace: 0.94 },
};
