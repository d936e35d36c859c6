// One recipe per sound effect. A layer is [start in seconds, sound, gain in dB].
// What recipes share belongs in foley.mjs: a change to a helper in this file would go unnoticed.
import {
  BELL, GLASS, METAL, PLASTIC, WOOD, beep, blast, boing, bubble, click, creak, dropped, glugs, hiss, jingle, knock, latch,
  motor, pop, press, ratchet, rustle, shatter, slide, snap, solved, spark, squeak, strike, thud, wail, water, whistle, whoosh,
} from '../../tools/audio/foley.mjs';
import { play } from '../../tools/audio/sampler.mjs';
import {
  atTimes, bandpass, bouncing, decay, evenly, fade, flutter, lowpass, mix, noise, random, room, scattered, shape, tone,
  vibrato,
} from '../../tools/audio/signal.mjs';

// How loud an effect's loudest moment is, in LUFS. A line of speech averages -17.
const KEY = -29;
const HANDLING = -26;
const UNDER_SPEECH = -24;
const ACTION = -22;
const SPECTACLE = -19;

export const EFFECTS = {
  // Keys, wheels and switches: heard hundreds of times.

  // A little plank is laid between two islands.
  BtnPubridges: [KEY, () => mix([0, knock(520)], [0.045, knock(690), -6])],
  // A fat arcade button over a microswitch.
  BtnPuclawPustaffmachine: [KEY, () => mix([0, press(1500, 0.08)], [0.005, beep(0.07, [520, 700]), -11])],
  // A till's long-travel key.
  BtnPuelectrocashPucomiccash: [KEY, () => mix([0, click(1900), -5], [0.025, knock(340)], [0.025, strike(METAL, 1250, 0.02), -9])],
  // A small brass number wheel.
  BtnPuicecreamPumarioPusuitcase: [KEY, () => mix([0, ratchet(2, 0.028, 2100), -5], [0.06, click(1300)], [0.06, knock(600), -6])],
  // A sweet wrapper is flicked open.
  BtnPunurikabe: [KEY, () => mix([0, rustle(0.07, 3600), -5], [0.04, pop(520)])],
  // A heavy tumbler.
  BtnPuofficedrawerPubsafePugreensafe: [KEY, () => mix([0, click(2200), -8], [0.035, strike(METAL, 760, 0.016)], [0.035, thud(170, 0.018), -5])],
  // A film reel lands on the stack.
  BtnPupcabinet: [KEY, () => mix([0, strike(METAL, 560, 0.03)], [0.04, ratchet(3, 0.025, 1700), -11])],
  // A telephone key and its two tones.
  BtnPuphone: [KEY, () => mix([0, click(1400), -2], [0.008, beep(0.12, 770), -6], [0.008, beep(0.12, 1336), -8])],
  // A live toggle in the service box.
  BtnPuphonebox: [KEY, () => mix([0, click(1800)], [0, knock(450), -5], [0.01, spark(0.06), -12])],
  // A split-flap letter turns over.
  BtnPusdoor: [KEY, () => mix([0, atTimes(evenly(3, 0.03), () => click(random(950, 1200)), [-9, 0])], [0.06, knock(300), -6])],
  // A wet finger on a waterproof pad.
  BtnPuspacontrol: [KEY, () => mix([0, knock(380), -8], [0.005, bubble(740, 0.022)], [0.06, bubble(1250), -13])],
  // An old brass button, with a lamp behind it.
  BtnPustairsPuelevator: [KEY, () => mix([0, press(1150, 0.05)], [0.004, strike(BELL, 1175, 0.035), -11])],
  // A tuning knob clunks on to more static.
  BtnPutv: [KEY, () => mix([0, knock(290)], [0, click(1500), -5], [0.015, hiss(0.13, 1800, [0, 1, 0.5, 0]), -13])],

  // Things in the hand.

  // Into the coat.
  Pickup: [HANDLING, () => mix(
    [0, whoosh(0.16, [700, 2600]), -7], [0.09, pop(430), -5], [0.1, play('pizzicato', 'A4 D5', { step: 0.08, hold: 0.1 })],
    [0.18, play('celesta', 'D6', { hold: 0.1 }), -9],
  )],
  PickupPufridge: [KEY, () => mix([0, slide(0.13, 520), -3], [0, rustle(0.09, 4200), -8], [0.07, pop(260), -6])],
  DropPufridge: [HANDLING, () => mix([0, thud(130, 0.03)], [0, knock(270), -3], [0.01, rustle(0.1, 3400), -13], [0.01, strike(METAL, 610, 0.04), -18])],
  PickupPutornphoto: [KEY, () => mix([0, rustle(0.12, 3000)], [0.02, whoosh(0.12, [1500, 4200]), -4])],
  DropPutornphoto: [KEY, () => mix([0, whoosh(0.07, [3200, 1300]), -9], [0.05, snap(950, 0.012)], [0.05, knock(240), -7], [0.055, rustle(0.06, 2600), -10])],
  // Ivory on a table, then against its neighbour.
  DropPudomino: [HANDLING, () => mix([0, strike(WOOD, 1450, 0.009)], [0, knock(260), -4], [0.055, strike(WOOD, 2050, 0.007), -5], [0.085, strike(WOOD, 2000, 0.005), -14])],
  // The map unfolds and a pin goes in.
  MapReveal: [UNDER_SPEECH, () => room(mix(
    [0, rustle(0.25, 2400), -6], [0.1, play('harp', 'D4 A4 D5 F5 A5 B5', { step: 0.05 }), -2], [0.42, pop(600), -7],
    [0.42, play('vibraphone', 'A5+E6', { hold: 0.5 })],
  ), 0.9, -16)],

  // Using things.

  // The bunch jingles, the key goes in and turns, and the door swings.
  UseKey: [ACTION, () => room(mix(
    [0, jingle(6, 0.16, 3100), -10], [0.14, ratchet(5, 0.022, 2500), -9], [0.34, latch(880)], [0.52, creak(0.55, [60, 170, 240, 150], 620), -7],
  ), 0.4, -18)],
  // Two slashes, and the ribbon lets go.
  UseKnife: [ACTION, () => mix(
    [0, strike(METAL, 3300, 0.11), -13], [0, whoosh(0.16, [2500, 7000], 4), -4], [0.12, slide(0.13, 1500), -2], [0.27, whoosh(0.14, [6000, 2200], 4), -4],
    [0.36, slide(0.11, 1800), -2], [0.47, snap(2200, 0.008)], [0.47, boing(0.35, 260), -7], [0.55, rustle(0.4, 3000), -11],
  )],
  // The tap fills the cup, and the bottle gulps.
  UsePapercup: [ACTION, () => mix(
    [0, strike(WOOD, 430, 0.014), -5], [0.1, click(1300), -7], [0.14, water(1, 900, 3400, 170), -7],
    [0.14, shape(bandpass(noise(1.05), [650, 1700], 7), [0, 1, 1, 1, 1, 0], flutter(19, 0.5)), -8],
    [0.45, glugs(4, 0.19, 170, 240)], [1.16, click(1500), -9], [1, hiss(0.5, 4000, [0, 1, 0]), -22],
  )],
  // Through the slot, down the chute and on to the others.
  UseQuarterStokenGtokenGumcoin: [ACTION, () => mix(
    [0, strike(METAL, 2900, 0.04), -5], [0.03, slide(0.1, 2100), -13],
    [0.16, atTimes([0, 0.11, 0.19, 0.3], (progress) => strike(METAL, 2500 - 700 * progress, 0.025)), -5],
    [0.56, dropped(METAL, 2350, 0.06, 0.08)], [0.56, strike(METAL, 410, 0.04), -6], [0.58, jingle(6, 0.2, 3000), -8], [0.9, latch(620), -5],
  )],
  // Four screws, and the grille comes off.
  UseSd: [ACTION, () => room(mix(
    [0, atTimes(evenly(4, 0.2), (progress) => mix([0, ratchet(4, 0.02, 1900)], [0.05, squeak(0.11, [1300 + 400 * progress, 1900 + 500 * progress]), -3])), -6],
    [0.78, dropped(METAL, 3900, 0.025, 0.09), -10], [0.92, dropped(METAL, 310, 0.09, 0.13)],
  ), 0.6, -14)],
  // The card clicks home, and a dot-matrix printer does three lines.
  UseSdcard: [ACTION, () => mix(
    [0, slide(0.08, 1700), -11], [0.08, press(2100), -2], [0.2, beep(0.06, 1175), -13], [0.28, beep(0.09, 1760), -13],
    [0.42, atTimes(evenly(3, 0.33), () => mix([0, shape(bandpass(motor(0.23, 410), 2200, 1), flutter(38, 0.8))], [0.22, motor(0.1, [130, 170]), -4])), -3],
    [1.44, rustle(0.18, 3200), -7],
  )],
  // The cork, and the whole bottle.
  UseSoy: [UNDER_SPEECH, () => mix([0, squeak(0.09, [900, 1400]), -14], [0.09, pop(380)], [0.22, glugs(7, 0.115, 340, 200), -2], [0.25, water(0.85, 700, 2400, 70), -13])],
  // The roll spins, and a plank scrapes out over the tiles.
  UseTp: [ACTION, () => room(mix(
    [0, atTimes([0, 0.05, 0.11, 0.18, 0.27], () => knock(random(400, 460)), [0, -8]), -9], [0, rustle(0.32, 2600), -8],
    [0.36, slide(0.6, 330), -2], [0.97, dropped(WOOD, 210, 0.035, 0.09)],
  ), 0.8, -12)],
  // Hot water on ice: it cracks, fizzes and lets go of a key.
  UseWarmwaterIce: [ACTION, () => mix(
    [0, water(0.55, 700, 3000, 150), -5], [0.12, hiss(1, 3800, [0, 1, 0.6, 0.25, 0]), -10],
    [0.25, atTimes([0, 0.17, 0.26, 0.42, 0.47], () => mix([0, snap(2800, 0.005)], [0, strike(GLASS, random(1300, 2400), 0.014), -3]))],
    [0.88, dropped(METAL, 2700, 0.05, 0.1), -3], [1.2, bubble(1100, 0.018), -9],
  )],
  // The hammer asks its question.
  UseWhammer: [SPECTACLE, () => room(mix(
    [0, whoosh(0.14, [400, 1500]), -11], [0.11, thud(150, 0.03), -4], [0.11, shatter(0.8)],
    [0.55, dropped(GLASS, 3100, 0.035, 0.14), -12], [0.75, dropped(GLASS, 4300, 0.03, 0.1), -16],
  ), 0.5, -15)],
  // Weather, cooking, football.
  TryUseRemote: [ACTION, () => mix(
    [0, atTimes(evenly(4, 0.45), () => mix([0, press(1700, 0.04)], [0.02, hiss(0.12, 1600, [1, 1, 0.8, 0]), -5])), -2],
    [0.12, bandpass(shape(play('vibraphone', 'F5 A5 C6', { step: 0.08, hold: 0.1 }), decay(0.2)), 1100, 0.8), -4],
    [0.57, fade(mix([0, rustle(0.33, 4500)], [0, atTimes(evenly(4, 0.08), () => knock(520))]), 0.005, 0.03), -5],
    [1.02, shape(whistle(0.2, vibrato(2500, 38, 0.04)), flutter(38, 0.6)), -11], [1.02, whoosh(0.36, 900, 1.5), -7], [1.42, spark(0.22), -8],
  )],

  // Tapping things.

  // The wrong wires: the machine races, gulps the cook, dings, and fires him up the flue.
  ClickBreakglass: [SPECTACLE, () => room(mix(
    [0, press(900), -3], [0.04, spark(0.2), -9], [0.08, shape(motor(0.85, [55, 110, 190]), flutter(13, 0.5)), -6], [0.2, ratchet(11, 0.06, 700), -10],
    [0.78, glugs(2, 0.13, 220, 130)], [1.1, strike(BELL, 1760, 0.25), -6], [1.25, pop(180)], [1.27, whistle(0.6, [520, 1000, 2300]), -9],
    [1.4, atTimes([0, 0.14, 0.25, 0.34], (progress) => strike(METAL, 280 + 240 * progress, 0.06), [0, -12]), -5],
    [1.95, slide(0.22, 480), -13], [2.16, thud(150, 0.03), -8],
  ), 0.5, -17)],
  // The hot tap squeaks open and the steam rises.
  ClickMirror: [ACTION, () => room(mix(
    [0, squeak(0.13, [1150, 1650]), -7], [0.17, squeak(0.16, [1300, 1900]), -7], [0.28, shape(water(1.3, 800, 3800, 260), [0.3, 1, 1, 0.7, 0]), -2],
    [0.28, whoosh(1.3, 1400, 0.6), -9], [0.5, hiss(1.3, 3600, [0, 0.6, 1, 0.5, 0]), -7], [1.35, play('celesta', 'A5 D6', { hold: 0.2 }), -12],
  ), 0.8, -13)],
  // The handle, the flush, a man going round the bend, and the last gurgle.
  ClickToiletguy: [SPECTACLE, () => room(mix(
    [0, latch(640), -5], [0.14, shape(bandpass(noise(1.9), [500, 1500, 1100, 700, 380], 0.9), [0, 1, 1, 0.8, 0.5, 0], flutter(4.5, 0.35))],
    [0.16, shape(water(1.8, 280, 2400, 190), [0.4, 1, 1, 0.3]), -2],
    [0.5, whistle(1.1, (time) => vibrato(1250 - 750 * time, 4.5, 0.1)(time)), -15], [1.6, pop(170), -1], [1.72, glugs(5, 0.13, 130, 260), -3],
    [2, hiss(0.9, 2800, [0, 1, 0.6, 0]), -23],
  ), 0.8, -13)],
  // A push bar, and a stairwell that nobody oils.
  ClickTostairs: [ACTION, () => room(mix([0, latch(520)], [0.14, creak(0.85, [35, 90, 210, 260, 120], 470), -3], [1, thud(95, 0.05), -5]), 1.3, -10)],

  // Cut-scenes.

  // The drier spins up and the corn goes off, under the line that follows at once.
  CsHanddrier21: [UNDER_SPEECH, () => room(mix(
    [0, click(900), -6], [0, shape(motor(2.3, [90, 260, 270, 270, 270, 250, 110]), [1, 1, 0.6, 0.5, 0]), -17], [0, hiss(2.3, 700, [0, 1, 0.6, 0.5, 0.4, 0]), -17],
    [0.1, atTimes([0, 0.07, ...scattered(60, 2.2, 1.7).map((time) => time + 0.12)], () => pop(random(330, 900)), [0, -5, -7, -12])],
    [0.2, atTimes(scattered(9, 1.6), () => strike(METAL, random(900, 1100), 0.025)), -16],
  ), 0.6, -16)],
  // The vacuum cleaner takes the room, then Clive; it runs down, and dawn breaks.
  Csexpend: [SPECTACLE, () => room(mix(
    [0, press(800), -3], [0.04, shape(motor(3.2, [50, 210, 260, 280, 300, 330, 380, 470]), [0.4, 0.8, 1, 1]), -7],
    [0.1, shape(bandpass(noise(3.15), [400, 1100, 1500, 2000, 3600], 1.3), [0, 0.7, 0.8, 1, 1, 0.9], (time) => Math.min(1, (3.15 - time) / 0.05)), -3],
    [0.6, atTimes([0, 0.35, 0.6, 0.95, 1.15, 1.4], (_, i) => mix([0, whoosh(0.18, [600, 2600]), -4], [0.14, strike(i % 2 ? METAL : PLASTIC, random(260, 620), 0.04)])), -2],
    [1.6, wail(1.6, (time) => vibrato(210 * 2 ** (time * time * 0.7), 6.5, 0.04)(time)), -1],
    [3.2, pop(150), 2], [3.22, boing(0.45, 110), -7], [3.25, shape(motor(1.2, [380, 170, 80, 35]), [1, 0.5, 0]), -11],
    [4.15, play('harp', 'D4 F#4 A4 B4 E5 F#5 A5', { step: 0.08, hold: 0.6 }), -9],
    [4.7, atTimes([0, 0.13, 0.26, 0.62, 0.73], () => whistle(0.08, [3100, random(3900, 4500), 3500])), -22],
  ), 0.7, -17)],
  // The dispenser strains and bursts; the wave rolls out of the door; one gumball comes back.
  Csgum: [SPECTACLE, () => room(mix(
    [0, creak(0.45, [60, 140, 380], 780), -7], [0.42, pop(160)], [0.42, blast(0.5), -5], [0.43, shatter(0.3), -10],
    [0.48, atTimes(scattered(260, 1.6, 1.3), () => strike(PLASTIC, random(700, 2400), 0.007), [-2, 0, -3, -18]), -2],
    [0.48, whoosh(1.7, [300, 520, 240], 1.2), -7], [1.55, atTimes(evenly(4, 0.07), (_, i) => strike(BELL, i % 2 ? 2640 : 2350, 0.12), [0, -8]), -13],
    [2.25, atTimes(bouncing(8, 0.2, 0.7), () => strike(PLASTIC, 1150, 0.012), [0, -14]), -5],
  ), 0.5, -17)],
  // A face swims up in the glass; the shimmer is nearly gone when it speaks.
  Csmirrortalk: [UNDER_SPEECH, () => room(shape(mix(
    [0, play('harp', 'D4 E4 F#4 G#4 A#4 C5 D5 E5 F#5 G#5', { step: 0.045 })], [0, whoosh(0.7, [900, 5200], 5), -10],
    [0.1, shape(tone(1.5, vibrato(1175, 6, 0.012)), [0, 1, 0.5, 0.2, 0]), -13], [0.45, play('celesta', 'A#5+D6', { hold: 0.5 }), -5],
  ), [1, 1, 0.35, 0.2, 0.1]), 1.4, -11)],

  // Puzzles lost and solved.

  // A short fuse, a cartoon bang and a shower of sweets, out of the way of "Boom!".
  LosePunurikabe: [ACTION, () => room(mix(
    [0, hiss(0.09, 3500, [0.3, 1]), -12], [0.08, blast(0.9)], [0.35, atTimes(scattered(16, 0.8), () => click(random(900, 2200)), [0, -10]), -16],
    [0.5, boing(0.6, 130), -15],
  ), 0.6, -15)],
  // Every bridge is walked over, and the cabinet opens.
  SolvePubridges: [ACTION, () => room(mix(
    [0, atTimes(evenly(5, 0.055), (progress) => knock(430 + 420 * progress)), -4], [0.28, latch(900), -4], [0.38, creak(0.35, [120, 260], 800), -13], [0.36, solved('marimba')],
  ), 0.6, -17)],
  // The claw travels, grips and drops the prize; the machine is delighted.
  SolvePuclaw: [ACTION, () => room(mix(
    [0, motor(0.42, [140, 200, 200]), -8], [0.42, latch(1300), -4], [0.52, motor(0.3, [220, 160]), -9], [0.88, dropped(WOOD, 190, 0.03, 0.12), -1],
    [0.95, play('calliope', 'A4 D5 E5 F#5 D5 F#5+A5', { step: 0.085, hold: 0.25 }), -3],
  ), 0.4, -18)],
  // Ka-ching.
  SolvePuelectrocashPucomiccash: [ACTION, () => room(mix(
    [0, ratchet(4, 0.03, 1100), -5], [0.1, latch(700), -3], [0.2, strike(BELL, 2349, 0.28)], [0.24, slide(0.24, 560), -9],
    [0.47, thud(140, 0.035), -3], [0.48, jingle(14, 0.3, 3300), -5],
  ), 0.4, -19)],
  // The power comes on, the bell rings and the cage rattles open.
  SolvePuelevator: [ACTION, () => room(mix(
    [0, latch(420), -3], [0.06, shape(motor(0.7, [45, 95, 110]), [0.5, 1, 0]), -9], [0.45, strike(BELL, 1175, 0.33)],
    [0.8, slide(0.6, 640), -11], [0.8, atTimes(evenly(10, 0.06), () => strike(METAL, random(800, 1300), 0.02)), -10], [1.42, strike(METAL, 340, 0.06), -5],
  ), 0.9, -14)],
  // The seal gives, ice tumbles, and the van's tune plays.
  SolvePuicecream: [ACTION, () => room(mix(
    [0, latch(1000), -4], [0.1, hiss(0.5, 2800, [0, 1, 0.3, 0]), -12],
    [0.2, atTimes(scattered(12, 0.4), () => strike(GLASS, random(1100, 2300), 0.012)), -5], [0.58, knock(300), -4], [0.5, solved('musicBox')],
  ), 0.6, -16)],
  // A toy box: the crank, the spring, the fanfare.
  SolvePumario: [ACTION, () => room(mix([0, ratchet(5, 0.05, 1400), -7], [0.28, pop(330), -2], [0.29, boing(0.6, 190), -1], [0.55, solved('xylophone')]), 0.4, -18)],
  // The padlock drops and a wooden drawer runs out, with a hammer in it.
  SolvePuofficedrawer: [ACTION, () => room(mix(
    [0, latch(1400), -2], [0.18, slide(0.4, 300), -4], [0.57, knock(190)], [0.6, strike(METAL, 690, 0.03), -10], [0.62, solved('vibraphone'), -3],
  ), 0.5, -18)],
  // A projector picks up speed and the studio's brass comes in.
  SolvePupcabinet: [ACTION, () => room(mix(
    [0, latch(950), -3], [0.12, shape(ratchet(26, 1 / 24, 950), [0.4, 1, 1, 0]), -9], [0.12, shape(motor(1.1, [50, 96, 96, 96]), [1, 1, 0]), -17],
    [0.4, play('brass', 'A3 D4 E4 D4+F#4+A4', { step: 0.12, hold: 0.45 })], [0.76, play('timpani', 'D3'), -6],
  ), 0.8, -15)],
  // A spark, a trill of the bell, and the dialling tone.
  SolvePuphonebox: [ACTION, () => room(mix(
    [0, spark(0.25), -4], [0.22, latch(1200), -6], [0.32, atTimes(evenly(10, 0.042), (_, i) => strike(BELL, i % 2 ? 1480 : 1175, 0.13))],
    [0.9, beep(0.6, 350), -17], [0.9, beep(0.6, 440), -17],
  ), 0.5, -17)],
  // A buzzer, three bolts and a sigh of stale air; what lies behind is not good news.
  SolvePusdoor: [ACTION, () => room(mix(
    [0, motor(0.22, 150), -8], [0.25, atTimes(evenly(3, 0.15), (progress) => latch(560 - 160 * progress))], [0.68, hiss(0.7, 2200, [0, 1, 0.4, 0.1, 0]), -10],
    [0.7, play('vibraphone', 'A4 D5 E5 F5+G#5', { step: 0.11, hold: 0.5 }), -3], [1.03, play('bass', 'D2'), -7],
  ), 0.9, -14)],
  // Ten steps upwards, and the lock at the top.
  SolvePustairs: [ACTION, () => room(mix(
    [0, play('pizzicato', 'D3 E3 F#3 G3 A3 B3 C#4 D4 E4 F#4', { step: 0.065, hold: 0.1 })], [0.68, latch(820), -2], [0.76, play('glockenspiel', 'A5+D6', { hold: 0.3 }), -7],
  ), 1, -13)],
  // Two catches, a leather lid, and one lonely coin.
  SolvePusuitcase: [ACTION, () => room(mix(
    [0, latch(1500)], [0.15, latch(1650)], [0.3, lowpass(creak(0.35, [45, 120, 70], 380), 2200), -6], [0.66, thud(130, 0.03), -6],
    [0.68, strike(METAL, 3100, 0.12), -12], [0.68, solved('celesta'), -2],
  ), 0.7, -16)],
};
