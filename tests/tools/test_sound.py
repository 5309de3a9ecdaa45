import ctypes
import shutil

import numpy as np

from project import ProjectTest

import loudness as meter
from job import ASSETS

RATE = 44100
TONE = '''instr Tone
  aWave = poscil(p4, p5) * linen:a(1, .01, p3, .01)
  outs aWave, aWave
endin'''


class SoundTest(ProjectTest):
    def setUp(self):
        super().setUp()
        shutil.copytree(ASSETS / 'kit/sound', self.assets / 'kit/sound')

    def cue(self, finish, *events, instrument=TONE):
        """The instrument starts on line 4, the finish is line 10 and the events follow it."""
        self.write('sounds/a.csd', '\n'.join([
            '<CsoundSynthesizer>', '<CsInstruments>', '#include "foley.inc"', instrument, '</CsInstruments>',
            '<CsScore>', f'; finish: {finish}', *events, '</CsScore>', '</CsoundSynthesizer>', '']))

    def score(self, finish, *lines):
        """Two seconds to the bar; the music starts on line 8."""
        self.write('sounds/a.abc', '\n'.join(
            ['X:1', 'T:Test', f'% finish: {finish}', 'M:4/4', 'L:1/4', 'Q:1/4=120', 'K:C', *lines, '']))

    def heard(self, name='a.mp3'):
        """Builds, and returns the left channel as the game's own decoder reads it."""
        self.assertEqual(self.build(), [])
        library = ctypes.CDLL('libsndfile.so.1')
        library.sf_open.restype = ctypes.c_void_p
        read_mode, info = 0x10, (ctypes.c_int64 * 4)()
        file = ctypes.c_void_p(library.sf_open(bytes(self.out / 'sounds' / name), read_mode, info))
        samples = np.zeros((20 * RATE, 2), np.float32)
        frames = library.sf_readf_float(file, ctypes.c_void_p(samples.ctypes.data), ctypes.c_int64(len(samples)))
        library.sf_close(file)
        return samples[:frames, 0]

    def assert_fault(self, pattern):
        faults = self.build()
        self.assertEqual((len(faults), self.built()), (1, []))
        self.assertRegex(faults[0], pattern)

    def test_a_bed_comes_out_at_its_loudness_however_loud_it_was_played(self):
        # By definition a stereo tone of 1 kHz has as many LUFS as its peak has dB.
        for kind, played, loudness in (('music', .01, -20), ('music', .9, -20), ('ambience', .5, -30)):
            with self.subTest(kind=kind, played=played):
                self.cue(f'{kind} wav', f'i "Tone" 0 2 {played} 1000')
                self.assertAlmostEqual(20 * np.log10(self.heard('a.wav').max()), loudness, delta=.3)

    def test_a_sharp_sound_stops_at_its_peak_and_loses_its_silence(self):
        for kind, peak in (('effect', -3), ('click', -12)):
            with self.subTest(kind):
                self.cue(f'{kind} wav', 'i "Room" 0 3 .3 5000 .05', 'i "Knock" 1 1 1 7 900 9000 .5')
                samples = self.heard('a.wav')
                self.assertAlmostEqual(20 * np.log10(np.abs(samples).max()), peak, delta=.1)
                self.assertLess(len(samples), RATE / 2)

    def test_a_one_shot_reaches_its_peak_and_anything_else_is_held_by_its_loudness(self):
        # A steady tone is far louder for its peak than a knock: only a one-shot may be that loud.
        for kind, peak in (('effect', -3), ('click', -12), ('sustained', -19), ('soft', -22)):
            with self.subTest(kind):
                self.cue(f'{kind} wav', 'i "Tone" 0 1 .5 1000')
                self.assertAlmostEqual(20 * np.log10(np.abs(self.heard('a.wav')).max()), peak, delta=.3)

    def test_a_note_across_the_end_of_a_loop_plays_through_the_seam(self):
        self.cue('sustained loop=1', 'i "Tone" .7 .6 .5 221')
        samples = self.heard()
        self.assertEqual(len(samples), RATE)
        seam = np.concatenate([samples[-2000:], samples[:2000]])
        self.assertGreater(min(seam[:2000].max(), seam[2000:].max()), .1)
        self.assertLess(np.abs(np.diff(seam, 2)).max(), .002)

    def test_a_score_loops_on_its_bar_line_and_is_in_tune_on_either_band(self):
        for band, program in (('', 73), ('console', 3)):
            with self.subTest(band):
                self.score(f'music loop {band}', f'%%MIDI program {program}', 'A4 | e2 z2 |')
                samples = self.heard()
                self.assertEqual(len(samples), 4 * RATE)
                for start, pitch in ((0, 440), (2, 659)):
                    second = samples[start * RATE:(start + 1) * RATE]
                    self.assertAlmostEqual(np.abs(np.fft.rfft(second)).argmax(), pitch, delta=3)

    def test_noise_is_the_same_at_every_build_and_follows_the_kit(self):
        self.cue('effect', 'i "Room" 0 .5 .5 5000 .2', 'i "Swish" 0 .3 1 500 900 .5 .5')
        first = self.heard()
        shutil.rmtree(self.root / 'cache')
        self.assertTrue(np.array_equal(self.heard(), first))
        bus = self.assets / 'kit/sound/bus.inc'
        bus.write_text(bus.read_text().replace('seed 1947', 'seed 7'))
        self.assertFalse(np.array_equal(self.heard(), first))

    def test_the_measure_finds_each_level_on_target_and_a_click_or_a_gap_at_a_seam(self):
        for finish, events, lufs, peak in (('music loop=2', ['i "Tone" 0 2 .5 1000'], -20, None),
                                           ('effect', ['i "Room" 0 3 .3 5000 .05', 'i "Knock" 1 1 1 7 900 9000 .5'],
                                            None, -3)):
            with self.subTest(finish):
                self.cue(finish, *events)
                self.assertEqual(self.build(), [])
                found = meter.measure(self.out / 'sounds/a.mp3', self.out, self.assets)
                self.assertEqual(found.faults(), [])
                if lufs:
                    self.assertAlmostEqual(found.lufs, lufs, delta=.5)
                    self.assertEqual(found.frames, 2 * RATE)
                else:
                    self.assertAlmostEqual(found.peak, peak, delta=.5)
        frames = np.arange(RATE)

        def loop(pitch, silent=0):
            samples = np.repeat(.5 * np.sin(2 * np.pi * pitch * frames / RATE)[:, None], 2, axis=1)
            samples[len(samples) - silent:] = 0
            return samples

        for name, samples, clicks, gap_ms in (('whole periods', loop(441), False, 0),
                                              ('cut mid-period', loop(437.3), True, 0),
                                              ('a silent end', loop(441, RATE // 50), False, 20)):
            with self.subTest(name):
                step, gap = meter.seam(samples)
                self.assertEqual(step > meter.SEAM_STEP, clicks)
                self.assertAlmostEqual(gap, gap_ms, delta=1)

    def test_a_bad_cue_is_refused_with_its_line(self):
        tone = 'i "Tone" 0 1 .5 440'
        for finish, events, fault in (
                ('loud', [tone], '10: "loud" is not one of'),
                ('effect ogg', [tone], '10: unknown option'),
                ('ambience loop', [tone], '10: .*loop=SECONDS'),
                ('effect', [tone, 'i "Tune" 0 1 .5 440'], '12: no instrument is called Tune'),
                ('effect', ['i "Tone" 0 1 .5'], '11: Tone takes 4 numbers, not 3'),
                ('effect', ['i "Tone" 0 1 .5 44O'], '11: expected'),
                ('effect', ['i "Knock" 0 1 1 7 900 9000 .5'], '10: .*silent'),
                ('effect', ['i "Tone" 0 1 1.2 440'], '10: .*clips'),
                ('music', ['i "Room" 0 2 .3 5000 0', 'i "Drop" 0 .003 1 2000 .5'], '10: it clips at -20 LUFS')):
            with self.subTest(fault):
                self.cue(finish, *events)
                self.assert_fault('^sounds/a.csd:' + fault)
        self.cue('effect', tone, instrument=TONE.replace('outs aWave,', 'outs aWave,,'))
        self.assert_fault('^sounds/a.csd:6: csound')

    def test_a_bad_score_is_refused(self):
        for lines, fault in (
                (['C4 |', 'C4 | D3 | E4 |'], '9: abc2midi'),
                (['V:1', 'C4 | D4 |', 'V:2', 'E4 |'], '12: abc2midi.*Track 2'),
                (['C4 |', 'Q:1/4=90', 'D4 |'], '1: .*one tempo'),
                (['z4 |'], '1: .*no notes')):
            with self.subTest(fault):
                self.score('music loop', *lines)
                self.assert_fault('^sounds/a.abc:' + fault)
