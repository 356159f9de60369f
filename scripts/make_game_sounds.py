#!/usr/bin/python3
"""Makes the shipped game sounds, data/sounds/*.wav: the two crowd loops, the
crowd's cheers, boos, gasp and rally, the ball and bat effects and the three
umpire calls. Everything is synthesised here from a fixed seed with the
standard library (the `wave` module writes the files); the umpire calls are
spoken by espeak-ng and then trimmed, given a ballpark echo and levelled by
this script. Output: 22,050 Hz, 16-bit mono. The output is the same bytes on
every run, so run it again after a change and commit the files.

  make_game_sounds.py [FOLDER]   writes into FOLDER (default data/sounds)"""
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_FOLDER = os.path.join(HERE, '..', 'data', 'sounds')
RATE = 22050
SEED = 1301


# ---- building blocks ---------------------------------------------------------

class Biquad:
    """One second-order section (the audio cookbook's forms), run in place."""

    def __init__(self, kind, frequency, q):
        w = 2 * math.pi * frequency / RATE
        alpha = math.sin(w) / (2 * q)
        cos_w = math.cos(w)
        if kind == 'lowpass':
            b = ((1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2)
        elif kind == 'highpass':
            b = ((1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2)
        else:   # bandpass, 0 dB at the centre
            b = (alpha, 0.0, -alpha)
        a0 = 1 + alpha
        self.b0, self.b1, self.b2 = b[0] / a0, b[1] / a0, b[2] / a0
        self.a1, self.a2 = -2 * cos_w / a0, (1 - alpha) / a0

    def run(self, samples):
        b0, b1, b2, a1, a2 = self.b0, self.b1, self.b2, self.a1, self.a2
        x1 = x2 = y1 = y2 = 0.0
        out = []
        append = out.append
        for x in samples:
            y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2 = x1
            x1 = x
            y2 = y1
            y1 = y
            append(y)
        return out


def filtered(samples, *stages):
    for kind, frequency, q in stages:
        samples = Biquad(kind, frequency, q).run(samples)
    return samples


# The loops below are written for speed, but every sum and product is
# the one the plain form would make, in the same order, so the output's
# bytes stay the same.

def noise(rng, count):
    random = rng.random   # rng.uniform(-1.0, 1.0), without its call
    return [-1.0 + 2.0 * random() for _ in range(count)]


def mix_into(target, source, start=0, gain=1.0):
    first, end = max(start, 0), min(len(target), start + len(source))
    if first < end:
        target[first:end] = [t + gain * s for t, s in zip(target[first:end],
                                                           source[first - start:end - start])]


def smooth_step(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def swell(count, attack, release, shape=1.0):
    """Rises over attack seconds, holds, falls over the last release seconds."""
    out = [0.0] * count
    rise, fall = attack * RATE, release * RATE
    for i in range(count):
        if rise:
            t = i / rise
            level = t * t * (3 - 2 * t) if t < 1.0 else 1.0   # smooth_step(t)
        else:
            level = 1.0
        left = count - i
        if left < fall:
            level *= smooth_step(left / fall) ** shape
        out[i] = level
    return out


def decaying_tone(frequency, tau, seconds, drop=0.0, phase=0.0):
    """A damped sine; drop lowers the pitch by that share over the sound."""
    count = int(seconds * RATE)
    out = [0.0] * count
    step = 2 * math.pi / RATE
    for i in range(count):
        t = i / RATE
        f = frequency * (1 - drop * min(t / seconds, 1.0))
        phase += step * f
        out[i] = math.exp(-t / tau) * math.sin(phase)
    return out


def burst(rng, seconds, tau, *stages):
    count = int(seconds * RATE)
    raw = [rng.uniform(-1.0, 1.0) * math.exp(-(i / RATE) / tau) for i in range(count)]
    return filtered(raw, *stages) if stages else raw


def syllables(rng, count, rate_low, rate_high):
    """A talker's loudness: syllables of random length and weight with gaps."""
    out = [0.0] * count
    sin, pi = math.sin, math.pi
    i = 0
    while i < count:
        length = int(RATE / rng.uniform(rate_low, rate_high))
        weight = rng.uniform(0.2, 1.0) if rng.random() > 0.15 else 0.0
        if weight:   # a gap stays the zeros it starts as
            out[i:i + min(length, count - i)] = [weight * sin(pi * j / length) ** 2
                                                 for j in range(min(length, count - i))]
        i += length
    return out


def voices(rng, count, number, f0_low, f0_high, formants, onset, glide=None):
    """A group of voices singing one vowel: a few harmonics of each voice's
    pitch weighted by the vowel's formants, with vibrato and a random start.
    glide(t) scales the pitch at t seconds."""
    out = [0.0] * count
    step = 2 * math.pi / RATE
    sin, cos = math.sin, math.cos
    for _ in range(number):
        f0 = rng.uniform(f0_low, f0_high)
        vibrato_rate = rng.uniform(4.0, 6.5)
        vibrato_depth = rng.uniform(0.005, 0.02)
        start = int(rng.uniform(0, onset) * RATE)
        level = rng.uniform(0.5, 1.0)
        weights = []
        for k in range(1, 9):
            weight = sum(g / (1 + ((k * f0 - fc) / bw) ** 2) for fc, bw, g in formants)
            weights.append(weight / k ** 0.5 if weight > 0.02 else 0.0)
        # A harmonic of no weight adds nothing: the recurrence runs up to
        # the last one that counts, and only those that count are summed.
        while weights and not weights[-1]:
            weights.pop()
        phase = rng.uniform(0, 2 * math.pi)
        attack = 0.12 * RATE
        vibrato_step = 2 * math.pi * vibrato_rate
        for i in range(start, count):
            t = i / RATE
            pitch = f0 * (1 + vibrato_depth * sin(vibrato_step * t))
            if glide:
                pitch *= glide(t)
            phase += step * pitch
            # sin(k x) by the recurrence sin((k+1)x) = 2 cos(x) sin(kx) - sin((k-1)x)
            twice_cos = 2 * cos(phase)
            previous, current = 0.0, sin(phase)
            value = 0.0
            for weight in weights:
                if weight:
                    value += weight * current
                previous, current = current, twice_cos * current - previous
            rise = (i - start) / attack
            if rise < 1.0:
                out[i] += level * (rise * rise * (3 - 2 * rise)) * value   # smooth_step(rise)
            else:
                out[i] += level * value
    return out


def roar(rng, count, centre, width):
    """The broad noise of a crowd, centred on a frequency."""
    return filtered(noise(rng, count), ('bandpass', centre, width), ('lowpass', 5000, 0.7))


def claps(rng, count, times, people, spread):
    out = [0.0] * count
    for at in times:
        for _ in range(people):
            clap = burst(rng, 0.03, 0.004, ('highpass', 900, 0.7), ('bandpass', rng.uniform(1400, 2600), 1.2))
            mix_into(out, clap, int((at + rng.gauss(0, spread)) * RATE), rng.uniform(0.4, 1.0))
    return out


def whistle(rng, seconds):
    count = int(seconds * RATE)
    low = rng.uniform(1800, 2600)
    high = low * rng.uniform(1.15, 1.35)
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / count
        frequency = low + (high - low) * math.sin(math.pi * min(t * 1.6, 1.0))
        phase += 2 * math.pi * frequency / RATE
        out[i] = math.sin(phase) * math.sin(math.pi * t) ** 0.5
    return out


def echo(samples, delays_and_gains):
    """Reflections from the stands: each later copy quieter and duller."""
    longest = max(delay for delay, _ in delays_and_gains)
    out = samples + [0.0] * int(longest * RATE)
    for delay, gain in delays_and_gains:
        mix_into(out, filtered(samples, ('lowpass', 2500, 0.7)), int(delay * RATE), gain)
    return out


def seamless(samples, seconds, overlap):
    """Cross-fades the tail beyond seconds into the head, so the loop has
    no seam."""
    length, fade = int(seconds * RATE), int(overlap * RATE)
    out = samples[:length]
    for i in range(fade):
        weight = i / fade
        out[i] = samples[i] * weight + samples[length + i] * (1 - weight)
    return out


def fade_out(samples, seconds):
    count = int(seconds * RATE)
    for i in range(1, min(count, len(samples)) + 1):
        samples[-i] *= (i - 1) / count
    return samples


# ---- the sounds --------------------------------------------------------------

def crowd_loop(rng, seconds, talkers, brightness):
    overlap = 0.5
    count = int((seconds + overlap) * RATE)
    out = [0.0] * count
    mix_into(out, filtered(noise(rng, count), ('lowpass', 500 * brightness, 0.7)), 0, 0.6)
    for _ in range(talkers):
        voice = filtered(noise(rng, count), ('bandpass', rng.uniform(350, 1300) * brightness, 2.5))
        loudness = syllables(rng, count, 3.0, 6.0)
        mix_into(out, [v * l for v, l in zip(voice, loudness)], 0, rng.uniform(0.5, 1.0))
    # The crowd breathes: a slow swell that repeats within the loop.
    cycle = rng.uniform(0.5, 1.0)
    sin, cycle_step, period = math.sin, 2 * math.pi * cycle, seconds * RATE
    out = [value * (0.85 + 0.15 * sin(cycle_step * i / period * 3)) for i, value in enumerate(out)]
    return seamless(out, seconds, overlap)


def cheer(rng, seconds, heavy):
    count = int(seconds * RATE)
    out = roar(rng, count, 1300 if heavy else 1100, 0.6)
    mix_into(out, voices(rng, count, 14 if heavy else 7, 220, 420,
                         [(750, 180, 1.0), (1700, 260, 0.6)], 0.3), 0, 0.25)
    for _ in range(5 if heavy else 2):
        mix_into(out, whistle(rng, rng.uniform(0.4, 0.9)), int(rng.uniform(0.1, seconds * 0.5) * RATE), 0.2)
    if heavy:
        times = [rng.uniform(0.2, seconds - 0.5) for _ in range(45)]
        mix_into(out, claps(rng, count, times, 1, 0.0), 0, 0.5)
    envelope = swell(count, 0.35 if heavy else 0.25, seconds * 0.55, 1.5)
    return [v * e for v, e in zip(out, envelope)]


def boo(rng, seconds, heavy):
    count = int(seconds * RATE)
    out = voices(rng, count, 22 if heavy else 10, 85, 160,
                 [(320, 90, 1.0), (800, 140, 0.5)], 0.35)
    mix_into(out, roar(rng, count, 450, 0.8), 0, 0.5)
    envelope = swell(count, 0.4, seconds * 0.45, 1.2)
    return [v * e for v, e in zip(out, envelope)]


def ooh(rng):
    seconds = 1.6
    count = int(seconds * RATE)

    def glide(t):
        return 1 + 0.25 * smooth_step(t / 0.45) - 0.45 * smooth_step((t - 0.45) / 1.1)

    out = voices(rng, count, 16, 130, 260, [(450, 110, 1.0), (850, 150, 0.6)], 0.12, glide)
    mix_into(out, roar(rng, count, 600, 0.8), 0, 0.3)
    envelope = swell(count, 0.12, 1.1, 1.3)
    return [v * e for v, e in zip(out, envelope)]


def rally(rng):
    seconds = 3.2
    count = int(seconds * RATE)
    out = roar(rng, count, 1000, 0.7)
    beats = []
    for bar in (0.15, 1.75):
        beats += [bar + offset for offset in (0.0, 0.4, 0.8, 1.0, 1.2)]
    mix_into(out, claps(rng, count, beats, 30, 0.018), 0, 0.45)
    envelope = swell(count, 0.3, 0.6)
    return [v * e for v, e in zip(out, envelope)]


def catch_ball(rng):
    seconds = 0.3
    out = decaying_tone(170, 0.025, seconds, drop=0.3)
    mix_into(out, decaying_tone(720, 0.012, seconds), 0, 0.5)
    mix_into(out, burst(rng, 0.02, 0.003, ('bandpass', 2600, 0.9)), 0, 1.2)
    return out


def bunt(rng):
    seconds = 0.3
    out = decaying_tone(430, 0.02, seconds)
    mix_into(out, decaying_tone(1150, 0.01, seconds), 0, 0.4)
    mix_into(out, burst(rng, 0.02, 0.003, ('lowpass', 1800, 0.7)), 0, 0.6)
    return out


def hit(rng, hard):
    seconds = 0.65 if hard else 0.4
    tau = 0.05 if hard else 0.03
    out = decaying_tone(230, tau, seconds)
    for frequency, gain in ((1350, 0.8), (2420, 0.6), (3650, 0.35 if hard else 0.2)):
        mix_into(out, decaying_tone(frequency * rng.uniform(0.97, 1.03), tau * 0.8, seconds), 0, gain)
    mix_into(out, burst(rng, 0.01, 0.0015, ('highpass', 1500, 0.7)), 0, 2.5 if hard else 1.6)
    if hard:
        out = echo(out, [(0.09, 0.25), (0.19, 0.12)])[:int(seconds * RATE)]
    return fade_out(out, 0.05)


def slide(rng):
    seconds = 0.85
    count = int(seconds * RATE)
    grit = filtered(noise(rng, count), ('lowpass', 30, 0.7))
    peak = max(abs(g) for g in grit) or 1.0
    dirt = filtered(noise(rng, count), ('bandpass', 900, 0.8), ('lowpass', 3000, 0.7))
    envelope = swell(count, 0.08, 0.3)
    out = [d * e * (0.6 + 0.4 * abs(g) / peak) for d, e, g in zip(dirt, envelope, grit)]
    mix_into(out, decaying_tone(115, 0.04, 0.25), int(0.55 * RATE), 0.5)
    return out


# The umpire's calls: what he says and how espeak-ng says it.
CALLS = {
    'out_call': ('Yer out!', ['-v', 'en-us+m3', '-s', '125', '-p', '30', '-a', '180']),
    'safe_call': ('Safe!', ['-v', 'en-us+m3', '-s', '115', '-p', '32', '-a', '180']),
    'strike_three': ('Strike three!', ['-v', 'en-us+m3', '-s', '130', '-p', '28', '-a', '180']),
}


def spoken(text, options):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'call.wav')
        subprocess.run(['espeak-ng', *options, '-w', path, text], check=True)
        with wave.open(path, 'rb') as speech:
            if speech.getsampwidth() != 2 or speech.getnchannels() != 1:
                raise SystemExit('espeak-ng gave an unexpected format')
            rate = speech.getframerate()
            frames = array.array('h', speech.readframes(speech.getnframes()))
    if sys.byteorder == 'big':
        frames.byteswap()
    samples = [value / 32768.0 for value in frames]
    if rate != RATE:   # the voice data decides the rate; bring it to ours
        samples = [samples[min(int(i * rate / RATE), len(samples) - 1)]
                   for i in range(int(len(samples) * RATE / rate))]
    return samples


def umpire_call(text, options):
    samples = spoken(text, options)
    loud = [i for i, value in enumerate(samples) if abs(value) > 0.02]
    if not loud:
        raise SystemExit('espeak-ng said nothing for "%s"' % text)
    samples = samples[max(loud[0] - 100, 0):loud[-1] + 1]
    # A shout through a ballpark: a little body and two reflections.
    samples = filtered(samples, ('highpass', 120, 0.7))
    return fade_out(echo(samples, [(0.11, 0.3), (0.23, 0.15)]), 0.08)


# ---- writing -----------------------------------------------------------------

def write_wav(folder, name, samples, peak):
    top = max(abs(value) for value in samples) or 1.0
    frames = array.array('h', (max(-32767, min(32767, round(value / top * peak * 32767))) for value in samples))
    if sys.byteorder == 'big':
        frames.byteswap()
    with wave.open(os.path.join(folder, name + '.wav'), 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FOLDER
    os.makedirs(folder, exist_ok=True)
    # Each sound has its own generator, so changing one leaves the others.
    makers = [
        ('crowd1', 0.45, lambda rng: crowd_loop(rng, 8.0, 14, 1.0)),
        ('crowd2', 0.45, lambda rng: crowd_loop(rng, 8.0, 22, 1.25)),
        ('cheer_light', 0.8, lambda rng: cheer(rng, 2.2, False)),
        ('cheer_heavy', 0.9, lambda rng: cheer(rng, 3.2, True)),
        ('boo_light', 0.8, lambda rng: boo(rng, 2.2, False)),
        ('boo_heavy', 0.9, lambda rng: boo(rng, 3.2, True)),
        ('ooh', 0.85, ooh),
        ('rally', 0.85, rally),
        ('catch_ball', 0.9, catch_ball),
        ('bunt', 0.85, bunt),
        ('hit_normal', 0.9, lambda rng: hit(rng, False)),
        ('hit_hard', 0.95, lambda rng: hit(rng, True)),
        ('slide', 0.8, slide),
    ]
    for number, (name, peak, make) in enumerate(makers):
        write_wav(folder, name, make(random.Random(SEED * 100 + number)), peak)
    for name, (text, options) in CALLS.items():
        write_wav(folder, name, umpire_call(text, options), 0.9)


if __name__ == '__main__':
    main()
