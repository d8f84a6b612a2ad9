#!/usr/bin/env python3
"""The client's benchmark, run by ./dev bench once the release build and the dev server are up.

The client (build/release/caldmere) and a bare Qt Quick window (caldmere-bare-window) run in the same real
window system (a private Xvfb when there is no display), on the same renderer, their starts taken in turn, so
that both meet the machine as it is. Each start has a QML disk cache of its own (QML_DISK_CACHE_PATH): an
empty one for a cold start, the device's own for a warm one. Both log their frames with the system's
monotonic clock (CALDMERE_BENCH_LOG, see src/platform/BenchProbe.h); the dev server logs each call as it
leaves for the broker. Every figure is read from those logs and from the kernel:

  first_frame_ratio    a new device's process start to its first frame, cold, over the bare window's (the
                       median of all its starts); *_warm the same device started again
  login_screen_ratio   process start to the first frame that shows the login screen's labels, cold, over the
                       same; *_warm again
  login_taps_ratio     process start to the moment the login buttons take taps, over the same
  lobby_ratio          a stored guest's process start to the first frame of the lobby, the player's whole
                       wait, over the same; lobby_cpu_ratio the main thread's processor time to that frame
  room_memory_ratio    resident memory in a four-card round, over the bare window's; the round is the stored
                       guest's first of the run, before any slot machine (a machine once visited stays made
                       for the run), and the round's other figures are taken in it too
  round_frame_p99      the work of every thread of the process in each 1/24 s of that round (their run time
                       from the kernel's schedstat, sampled every 1/24 s), as a share of 1/24 s, from the
                       round's start to its end as the player sees it: the round over and the end-of-round
                       popup's first two frames drawn (the first frame after the round is over when no
                       result comes); round_main_frame_p99 the main thread's alone
  ball_latency_p99     broker publish of a call to the first frame after the ball strip has taken it, in 1/24 s;
                       a call the strip did not show, or with no frame before the next call, was never shown
                       (balls_unshown), and more than 1 % of those leaves the figure empty
  daub_latency_p99     the press on a called square to the first frame after its daub, in 1/24 s
  idle_cpu             share of one core the client takes in the lobby
  slots_frame_p99      the work of every thread in each 1/30 s of three big wins in a row on the first slot
                       machine (sampled as round_frame_p99 is, every 1/30 s), as a share of 1/30 s, the frames
                       of the three pooled; slots_main_frame_p99 the main thread's alone; each big win is the
                       client's own, of 25 bets, started through the probe so that it does not wait on the
                       reels' luck; taken after the round, in a fresh start of the client as the stored
                       guest; with --slots, a new guest and the big wins alone, the median of --runs starts
                       (and slots_frame_p99_all each start's)
  before_*             (--slots --compare CLIENT) the slot figures of another client binary, started in
                       turn with this one's, each after the bare window
  memory_growth        (--growth, a run of its own against a dev server whose rounds are sped up) resident
                       memory as the 100th round with cards begins, over that as the 10th begins, less one:
                       what a long stay in a room keeps; four cards are bought for every round through the
                       room's buy button, and the end-of-round frames are gone through with their buttons,
                       as a player would; with no earlier run in the work folder, as a new guest (and with
                       --compare, before_memory_growth the other client's, its hundred rounds after this one's)

The bars are in bench/bars.txt: the bench exits 1 when a figure is over its bar or could not be measured, and
2 when it could not run. The figures of a busy machine are busy figures.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time

FRAME = 1 / 24
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def now_ns():
    return time.monotonic_ns()


def say(text):
    print("bench: " + text, flush=True)


class Log:
    """A probe's log file, read as it grows: frames, presses, marks and answers."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.frames = []  # (t, cpu)
        self.presses = []  # (t, x, y)
        self.marks = []  # (t, name, value)
        self.answers = []  # (t, question, answer)

    def read(self):
        if not os.path.exists(self.path):
            return
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        end = data.rfind(b"\n")
        if end < 0:
            return
        self.offset += end + 1
        for line in data[: end + 1].decode("utf-8", "replace").splitlines():
            words = line.split(" ")
            kind, t = words[0], int(words[1])
            if kind == "frame":
                self.frames.append((t, int(words[2])))
            elif kind == "press":
                self.presses.append((t, int(words[2]), int(words[3])))
            elif kind == "mark":
                self.marks.append((t, words[2], int(words[3])))
            elif kind == "answer":
                question, _, answer = " ".join(words[2:]).partition(" -> ")
                self.answers.append((t, question, answer))

    def first_mark(self, name):
        return next((m for m in self.marks if m[1] == name), None)

    def frame_after(self, t):
        return next((f[0] for f in self.frames if f[0] >= t), None)


class Program:
    """One run of the client or of the bare window, its start taken just before it is made."""

    def __init__(self, argv, log_path, env):
        if os.path.exists(log_path):
            os.remove(log_path)
        self.log = Log(log_path)
        env = dict(env, CALDMERE_BENCH_LOG=log_path)
        self.started = now_ns()
        self.process = subprocess.Popen(argv, env=env, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=open(log_path + ".err", "w"))

    def wait_for(self, test, limit_s, what):
        deadline = time.monotonic() + limit_s
        while time.monotonic() < deadline:
            self.log.read()
            found = test()
            if found:
                return found
            if self.process.poll() is not None:
                raise RuntimeError("%s: the program ended (see %s.err)" % (what, self.log.path))
            time.sleep(0.01)
        raise RuntimeError("%s: not within %d s" % (what, limit_s))

    def shown(self, name, limit_s=60):
        """The first frame after the mark, waited for."""
        def test():
            mark = self.log.first_mark(name)
            return mark and self.log.frame_after(mark[0])
        return self.wait_for(test, limit_s, name)

    def ask(self, question, limit_s=10):
        count = len(self.log.answers)
        self.process.stdin.write((question + "\n").encode())
        self.process.stdin.flush()
        found = self.wait_for(lambda: next((a[2] for a in self.log.answers[count:] if a[1] == question), None),
                              limit_s, question)
        return found

    def place(self, question):
        """The screen point of a shown item and whether it is enabled, or None."""
        answer = self.ask(question)
        if answer == "none":
            return None
        x, y, enabled = answer.split()
        return int(x), int(y), enabled == "1"

    def cpu_s(self):
        with open("/proc/%d/stat" % self.process.pid) as f:
            fields = f.read().rpartition(")")[2].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def rss_kb(self):
        with open("/proc/%d/status" % self.process.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Sampler(threading.Thread):
    """The process's run time every frame (1/24 s unless told), from the kernel, every thread counted (the
    main thread, the renderer's pool, the sound and network threads) and the main thread apart; the client is
    not disturbed."""

    def __init__(self, pid, frame=FRAME):
        super().__init__(daemon=True)
        self.pid = pid
        self.tasks = "/proc/%d/task" % pid
        self.frame = frame
        self.samples = []  # (t, {thread id: run time}), in ns
        self.running = True

    def read(self):
        times = {}
        for tid in os.listdir(self.tasks):
            try:
                with open("%s/%s/schedstat" % (self.tasks, tid)) as f:
                    times[int(tid)] = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass  # a thread that ended meanwhile
        return times

    def run(self):
        while self.running:
            try:
                times = self.read()
            except OSError:
                return
            self.samples.append((now_ns(), times))
            time.sleep(self.frame)

    def windows(self, start, end):
        """Each frame inside START..END as (its start, its end, every thread's work as a share of it, the
        main thread's): the run time every thread alive at both ends of it spent inside it (a thread born
        inside a frame counts from zero)."""
        inside = [s for s in self.samples if start <= s[0] <= end]
        result = []
        for (ta, a), (tb, b) in zip(inside, inside[1:]):
            if tb <= ta:
                continue
            work = sum(run - a.get(tid, 0) for tid, run in b.items())
            result.append((ta, tb, work / (tb - ta), (b.get(self.pid, 0) - a.get(self.pid, 0)) / (tb - ta)))
        return result

    def shares(self, start, end, main_only=False):
        """Each frame's work as a share of the frame, every thread's or the main thread's alone."""
        return [w[3] if main_only else w[2] for w in self.windows(start, end)]


def wait_state(program, test, limit_s, what):
    def check():
        time.sleep(0.25)
        return test(program.ask("state")) or None
    return program.wait_for(check, limit_s, what)


def tap(x, y):
    # No --sync: it waits for good when the pointer is already there.
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "click", "1"], check=True)


def tap_item(program, name, limit_s=30):
    place = program.wait_for(lambda: (lambda p: p if p and p[2] else None)(program.place("where " + name)),
                             limit_s, "the " + name)
    tap(place[0], place[1])


def settled_place(program, question, pause=0.3):
    """The place of an item once it stands still: two answers alike, a moment apart, as a player waits for a
    sliding room to come to rest before tapping. A moving item counts as not ready (shown, disabled)."""
    first = program.place(question)
    if not first or not first[2]:
        return first
    time.sleep(pause)
    second = program.place(question)
    return second if second == first else (first[0], first[1], False)


def percentile(values, share):
    if not values:
        return None
    ordered = sorted(values)
    index = min(len(ordered) - 1, max(0, int(round(share * (len(ordered) - 1)))))
    return ordered[index]


def start_display(work):
    """A private X server when there is no display; its process, or None."""
    if os.environ.get("DISPLAY"):
        return None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                              stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start (see %s/xvfb.log)" % work)
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--settings", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--server-log", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--runs", type=int, default=3, help="start-ups of each kind; their medians count")
    parser.add_argument("--growth", action="store_true",
                        help="measure memory_growth alone, with the stored guest of an earlier run in the same "
                        "work folder (with none there, a new guest registered first), and add it to the figures "
                        "in --out")
    parser.add_argument("--growth-limit", type=int, default=5400, help="seconds the rounds of --growth may take")
    parser.add_argument("--slots", action="store_true",
                        help="the big win alone: a new guest, then --runs starts of the client at the slot machine, "
                        "each after a start of the bare window")
    parser.add_argument("--round", action="store_true",
                        help="the four-card round alone: a new guest, then --runs starts of the client, each after a "
                        "start of the bare window, playing a round")
    parser.add_argument("--login", action="store_true",
                        help="the start-up alone: --runs starts of the client on a new device (an empty data folder "
                        "and QML cache), each after a start of the bare window, to its login screen")
    parser.add_argument("--compare", metavar="CLIENT",
                        help="with --slots, --round or --login, another client binary (an earlier build) started in turn "
                        "with this one, and with --growth its hundred rounds after this one's; its figures are named "
                        "with before_ in front")
    args = parser.parse_args()
    if args.compare:
        # A client finds its sounds beside itself (assets/ or content/assets/); a binary copied out of its
        # build folder alone plays none, and does less work than the client it is compared with.
        here = os.path.dirname(os.path.abspath(args.compare))
        if not any(os.path.isfile(os.path.join(here, folder, "SoundEffects", "SoundEffectsManifest.xml"))
                   for folder in ("assets", os.path.join("content", "assets"))):
            say("%s has no sounds beside it (assets/ or content/assets/): compare a client in its build folder, "
                "or link the folder's content/ beside the copy" % args.compare)
            return 2

    display = start_display(args.work)
    # The same renderer for both: Qt Quick's software renderer, which everything of the game draws on.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software")
    client = os.path.join(args.build, "caldmere")
    bare = os.path.join(args.build, "caldmere-bare-window")
    figures = {}
    programs = []

    def run(argv, name, cache):
        """A start with its own QML disk cache: a fresh folder is a cold start, one used before a warm one."""
        os.makedirs(cache, exist_ok=True)
        program = Program(argv, os.path.join(args.work, name + ".log"), dict(env, QML_DISK_CACHE_PATH=cache))
        programs.append(program)
        return program

    def cache_dir(name):
        return os.path.join(args.work, "qmlcache", name)

    try:
        if args.growth:
            figures = growth_run(args, run, cache_dir)
            return report(figures, args.out, ("memory_growth",))

        # The yardstick, the bare window's first frame and resident memory, taken in turn with the client's
        # starts, so that both meet the machine as it is at that moment.
        bare_first, bare_rss = [], []

        def bare_start(name, cache):
            program = run([bare], name, cache)
            first = program.wait_for(lambda: program.log.frames and program.log.frames[0][0], 30, "bare frame")
            bare_first.append(first - program.started)
            time.sleep(1)
            bare_rss.append(program.rss_kb())
            program.stop()
            say("bare window: first frame %.0f ms" % (bare_first[-1] / 1e6))

        if args.slots or args.round or args.login:
            if args.slots:
                alone_run(args, run, cache_dir, bare_start, figures, "slots", slots_figures, ("slots_frame_p99",))
            elif args.login:
                alone_run(args, run, cache_dir, bare_start, figures, "login", lambda program, one: one.update(
                    login_figures(program)), LOGIN_FIGURES, guest=False)
                yardstick = statistics.median(bare_first) / 1e6
                figures["bare_first_ms"] = yardstick
                for prefix in ("", "before_") if args.compare else ("",):
                    for figure, key in zip(("first_frame_ratio", "login_screen_ratio", "login_taps_ratio"),
                                           LOGIN_FIGURES):
                        value = figures.get(prefix + key)
                        figures[prefix + figure] = None if value is None else value / yardstick
            else:
                alone_run(args, run, cache_dir, bare_start, figures, "round",
                          lambda program, one: round_figures(program, one, bare_rss, args.server_log),
                          ("room_memory_ratio", "round_frame_p99", "ball_latency_p99", "daub_latency_p99"))
            judged = [name for name in figures if name in read_bars()]
            return report(figures, args.out, judged)

        # A new device: its first frame, the login screen with its labels, and the moment its buttons take
        # taps; first with an empty QML cache (cold), then again on the same device (warm).
        starts = {kind: {"first": [], "labels": [], "taps": []} for kind in ("cold", "warm")}
        program = None
        for i in range(args.runs):
            data, cache = os.path.join(args.work, "new-%d" % i), cache_dir("new-%d" % i)
            for kind in ("cold", "warm"):
                bare_start("bare-%s-%d" % (kind, i), cache_dir("bare-%d" % i))
                program = run([client, "--settings", args.settings, "--data-dir", data], "login-%s-%d" % (kind, i),
                              cache)
                one = login_figures(program)
                for key, values in starts[kind].items():
                    values.append(one[key + "_ms"] * 1e6)  # in ns, as the bare window's
                say("client, %s: %s" % (kind, login_text(one)))
                if i < args.runs - 1 or kind == "cold":
                    program.stop()

        def ratio(values):
            return statistics.median(values) / statistics.median(bare_first)

        for kind, suffix in (("cold", ""), ("warm", "_warm")):
            figures["first_frame_ratio" + suffix] = ratio(starts[kind]["first"])
            figures["login_screen_ratio" + suffix] = ratio(starts[kind]["labels"])
            figures["login_taps_ratio" + suffix] = ratio(starts[kind]["taps"])

        # The last of them becomes the stored guest: a guest name, as a new player gives it.
        guest_data = os.path.join(args.work, "new-%d" % (args.runs - 1))
        guest_cache = cache_dir("new-%d" % (args.runs - 1))
        register_guest(program, "Bench")
        program.shown("lobby", 120)
        time.sleep(2)  # the local store is written after each change
        program.stop()

        # A stored guest, on the device it signed in on: start to the lobby's first frame, the whole wait
        # a player has, pauses and all, and the main thread's processor time to that frame.
        lobbies, lobby_cpu = [], []
        for i in range(args.runs):
            bare_start("bare-lobby-%d" % i, cache_dir("bare-lobby-%d" % i))
            program = run([client, "--settings", args.settings, "--data-dir", guest_data], "lobby-%d" % i,
                          guest_cache)
            shown = program.shown("lobby", 120)
            lobbies.append(shown - program.started)
            lobby_cpu.append(next(f[1] for f in program.log.frames if f[0] == shown))
            say("lobby: %.0f ms, %.0f ms of the main thread's processor time" % (lobbies[-1] / 1e6,
                                                                                 lobby_cpu[-1] / 1e6))
            if i < args.runs - 1:
                program.stop()
        figures["lobby_ratio"] = ratio(lobbies)
        figures["lobby_cpu_ratio"] = ratio(lobby_cpu)
        yardstick = statistics.median(bare_first)
        say("bare window: first frame %.0f ms over %d starts, %d kB resident" %
            (yardstick / 1e6, len(bare_first), statistics.median(bare_rss)))

        # Idle in the lobby, once its first moments are over.
        time.sleep(5)
        cpu, start = program.cpu_s(), time.monotonic()
        time.sleep(10)
        figures["idle_cpu"] = (program.cpu_s() - cpu) / (time.monotonic() - start)

        # The round first: the slot machine's screen, once made, stays for the whole run, and a round is
        # measured as a player has it who has not played a machine yet.
        round_figures(program, figures, bare_rss, args.server_log)
        program.stop()

        # The slot machine in a start of its own, as the same stored guest.
        program = run([client, "--settings", args.settings, "--data-dir", guest_data], "slots", guest_cache)
        program.shown("lobby", 120)
        time.sleep(2)
        try:
            slots_figures(program, figures)
        except RuntimeError as error:
            say("slot machine: " + str(error))
            figures.setdefault("slots_frame_p99", None)
    finally:
        for program in programs:
            program.stop()
        if display:
            display.terminate()
            display.wait()

    return report(figures, args.out, [name for name in read_bars() if name != "memory_growth"])


BARS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bench", "bars.txt")


def read_bars():
    """The bars of bench/bars.txt: a figure's name and the most it may be, a line each."""
    bars = {}
    with open(BARS) as f:
        for line in f:
            words = line.split("#")[0].split()
            if words:
                bars[words[0]] = float(words[1])
    return bars


def report(figures, out, judged):
    """Prints the figures, writes them to OUT, and judges those named against their bars: 1 when one is
    over its bar or was not measured."""
    bars = read_bars()
    over = []
    for name, value in figures.items():
        text = "n/a" if value is None else "%.3f" % value if isinstance(value, float) else str(value)
        if name in judged:
            if value is None or value > bars[name]:
                over.append(name)
                text += "  over its bar of %g" % bars[name]
            else:
                text += "  (bar %g)" % bars[name]
        print("%-22s %s" % (name, text))
    over += [name for name in judged if name not in figures]
    with open(out, "w") as f:
        json.dump(figures, f, indent=1)
        f.write("\n")
    say("figures in " + out)
    if over:
        say("over their bars (or not measured): " + ", ".join(sorted(set(over))))
        return 1
    return 0


def close_popups(program, limit=4):
    """The popups that open over the screen after a login (the daily prize game, the welcome offer), closed
    as a player would before going on; each may bring the next."""
    for _ in range(limit):
        time.sleep(2)
        close = settled_place(program, "popup closeButton")
        if not close or not close[2]:
            return
        tap(close[0], close[1])


def leave_slots_hint(program):
    """The slot machines' first-run hint shades the lobby, taps and all, until its exit button is tapped."""
    leave = program.place("where exitButton")
    if leave and leave[2]:
        tap(leave[0], leave[1])
        time.sleep(1)


def close_advert(program, limit_s=15):
    """A full-screen advert (one opens as a room is entered) stands over everything until its close button
    is tapped, once it offers it; True when one was closed."""
    if program.place("where testAdvertCloseButton") is None:
        return False
    tap_item(program, "testAdvertCloseButton", limit_s)
    time.sleep(1)
    return True


SLOTS_FRAME = 1 / 30
SLOTS_BIG_WINS = 3


def slots_figures(program, figures):
    """The first slot machine from the lobby and a big win on it."""
    collect_bonus(program)
    close_popups(program)
    tap_item(program, "classicSlotsLobbyButton")
    time.sleep(1)
    # The slot tab opens its billboard over the machines, and a player who never played a slot machine
    # finds its hint there too: they close the one and leave the other by its exit button before
    # choosing a machine.
    machine = settled_place(program, "where item0")
    if machine and not machine[2] and close_advert(program):
        machine = settled_place(program, "where item0")
    if machine and not machine[2]:
        close_popups(program, 2)
        machine = settled_place(program, "where item0")
    if machine and not machine[2]:
        leave_slots_hint(program)
    machine = settled_place(program, "where item0")
    if machine and not machine[2]:
        raise RuntimeError("the first machine is covered by " + program.ask("under %d %d" % machine[:2]))
    tap_item(program, "item0")
    program.wait_for(lambda: program.ask("slots ready") == "1" or None, 60, "the slot machine")
    time.sleep(2)  # the reels' first moments
    say("at the slot machine")
    # One big win is about 150 frames, so its p99 is its second worst frame, and one start's luck (the
    # machine's tournament sending its standing in that frame) moves it by a third: the figure pools the
    # frames of several big wins in a row.
    shares, main, frames = [], [], 0
    for _ in range(SLOTS_BIG_WINS):
        sampler = Sampler(program.process.pid, SLOTS_FRAME)
        sampler.start()
        start = now_ns()
        seconds = program.ask("slots bigwin")
        if seconds == "none":
            sampler.running = False
            figures["slots_frame_p99"] = None
            return
        # Its own length, and no more: what follows it is the next spin's wait.
        program.wait_for(lambda: program.ask("slots playing") == "0" or None, int(seconds) + 10, "the big win's end")
        end = now_ns()
        sampler.running = False
        shares += sampler.shares(start, end)
        main += sampler.shares(start, end, main_only=True)
        frames += len([f for f in program.log.frames if start <= f[0] <= end])
        time.sleep(1)
    # Each frame's share, every thread's and the main thread's, for whoever looks into the figure.
    with open(program.log.path + ".shares", "w") as f:
        f.write("".join("%.3f %.3f\n" % pair for pair in zip(shares, main)))
    figures["slots_frame_p99"] = percentile(shares, 0.99)
    figures["slots_main_frame_p99"] = percentile(main, 0.99)
    figures["slots_frames"] = frames


# A start to the login screen, in ms from the process's start: its first frame, the first frame that shows the
# login screen's labels, and the moment its buttons take taps.
LOGIN_FIGURES = ("first_ms", "labels_ms", "taps_ms")


def login_figures(program):
    """A new device's start, waited for until the login buttons take taps."""
    labels = program.shown("login_labels")
    taps = program.wait_for(lambda: program.log.first_mark("login_taps"), 30, "login taps")[0]
    return {key: (t - program.started) / 1e6 for key, t in zip(LOGIN_FIGURES, (program.log.frames[0][0], labels, taps))}


def login_text(one):
    return "first frame %.0f ms, login screen with its labels %.0f ms, taps taken at %.0f ms" % tuple(
        one[key] for key in LOGIN_FIGURES)


def alone_run(args, run, cache_dir, bare_start, figures, what, measure, judged, guest=True):
    """A new guest, then one part of the bench again and again (WHAT: "slots", the big wins, or "round", a
    four-card round), each time in a fresh start of the client as that guest after a start of the bare window;
    with --compare, the other client's starts in turn with this one's. The medians count. Without a GUEST
    (WHAT: "login", the start-up), each start is a new device of its own, its data folder and QML cache
    empty, measured from its process's start."""
    client = os.path.join(args.build, "caldmere")
    clients = [("", client)] + ([("before_", args.compare)] if args.compare else [])
    data, cache = os.path.join(args.work, what + "-guest"), cache_dir(what + "-guest")
    if guest:
        bare_start("bare-%s-guest" % what, cache_dir("bare-%s-guest" % what))
        new_guest(run([client, "--settings", args.settings, "--data-dir", data], what + "-guest", cache),
                  what.capitalize())
    found = {prefix: {} for prefix, _ in clients}
    for i in range(args.runs):
        for prefix, binary in clients:
            name = "%s-%s%d" % (what, prefix, i)
            bare_start("bare-" + name, cache_dir("bare-" + name))
            device = data if guest else os.path.join(args.work, name)
            program = run([binary, "--settings", args.settings, "--data-dir", device], name, cache_dir(name))
            if guest:
                program.shown("lobby", 120)
                time.sleep(2)
            one = {}
            try:
                measure(program, one)
            except RuntimeError as error:
                say("%s: %s" % (what, error))
            program.stop()
            say("%s%s, start %d: %s" % (prefix, what, i, ", ".join(
                "%s %s" % (key, "n/a" if value is None else "%.3f" % value if isinstance(value, float) else value)
                for key, value in one.items())))
            for key, value in one.items():
                found[prefix].setdefault(key, []).append(value)
    for prefix, _ in clients:
        for key, values in found[prefix].items():
            if not all(isinstance(v, (int, float)) or v is None for v in values):
                continue  # a word, such as how the cards were bought
            measured = [v for v in values if v is not None]
            figures[prefix + key] = statistics.median(measured) if len(measured) == len(values) else None
            if key in judged:
                figures[prefix + key + "_all"] = " ".join("n/a" if v is None else "%.3f" % v for v in values)
        for key in judged:
            figures.setdefault(prefix + key, None)


def to_bingo_lobby(program):
    """The bingo rooms' tab of the lobby, when another tab (the slot machines') is open."""
    if program.place("where playButton") is None:
        normal = program.place("where normalLobbyButton")
        if normal and normal[2]:
            tap(normal[0], normal[1])
            time.sleep(1)


# The room states in which the buy buttons offer the coming round's cards.
BUYING_STATES = ("waitingForRoundWithoutCardsState", "countdownWithoutCardsState",
                 "roundRunningWithoutCardsNoBingosState", "roundRunningWithoutCardsWithBingosState")


def buy_cards(program, count=4):
    """One try at buying cards with the room's buy button, as a player would: tapped where a press reaches
    it (the probe answers a point no panel, shade or popup covers), once the room stands still; "tap" when
    the room took it, None when there was no button ready or the tap was not taken."""
    question = "buy %d" % count
    button = settled_place(program, question)
    if not button or not button[2]:
        # An advert or a popup that opened over the room takes the taps: close it first.
        if button and not close_advert(program):
            close_popups(program, 2)
        return None
    tap(button[0], button[1])
    # A tap the room did not take (a frame late) leaves the button as it was; the player taps again.
    taken_by = time.monotonic() + 5
    while time.monotonic() < taken_by:
        time.sleep(0.25)
        if program.place(question) != button:
            return "tap"
    return None


def register_guest(program, prefix):
    """From the login screen, a new guest of a name made of the prefix, as a player types it."""
    tap_item(program, "guestButton")
    tap_item(program, "userName")
    subprocess.run(["xdotool", "type", "--delay", "30", "%s_%d" % (prefix, os.getpid() % 10000)], check=True)
    tap_item(program, "loginButton")


def new_guest(program, prefix):
    """A start on a new device, once its login buttons take taps: a new guest (see register_guest), kept in
    the device's local store when the start ends at the lobby."""
    program.shown("login_labels")
    program.wait_for(lambda: program.log.first_mark("login_taps"), 30, "login taps")
    register_guest(program, prefix)
    program.shown("lobby", 120)
    time.sleep(2)  # the local store is written after each change
    program.stop()


def collect_bonus(program):
    """A bonus that was ready at login opens over the lobby: collected, as a player would."""
    bonus = program.place("where collectButton")
    if bonus and bonus[2]:
        tap(bonus[0], bonus[1])
        time.sleep(3)


def enter_room(program):
    """From the lobby, PLAY in the first city, once what stands over it is cleared, until the room opens."""
    collect_bonus(program)
    close_popups(program)
    to_bingo_lobby(program)
    # What may still stand over PLAY, cleared as a player would: a bonus that came late, an advert, a popup,
    # or (for a player who has never played a slot machine) the slot machines' hint shading the lobby.
    for _ in range(6):
        play = settled_place(program, "where playButton")
        if play and play[2]:
            break
        collect_bonus(program)
        if not close_advert(program):
            close_popups(program, 1)
            leave_slots_hint(program)
    tap_item(program, "playButton")
    wait_state(program, lambda state: state != "enteredLobbyState", 30, "the room")


def round_figures(program, figures, bare_rss, server_log_path):
    """PLAY, four cards, and a round with a daub on every call that lands on a card."""
    log = program.log
    enter_room(program)
    bought_by = None
    deadline = time.monotonic() + 240
    while time.monotonic() < deadline and bought_by is None:
        if program.ask("state") in BUYING_STATES:
            bought_by = buy_cards(program)
            if bought_by is None and program.place("buy 4") is None:
                # No buy buttons on the round screen yet: the request they lead to.
                program.ask("purchase 4")
                bought_by = "request"
        time.sleep(0.5)
    figures["cards_bought_by"] = bought_by or "none"
    if not bought_by:
        return
    wait_state(program, lambda state: state == "roundRunningWithCards", 300, "a round with cards")
    say("in a round with four cards")
    # Where each square is, asked once before the round is measured: the probe's search through the items
    # for a square is its own work on the main thread, and would land in the frames of the calls. A number
    # on two cards is daubed on both, one tap after the other at a player's pace.
    squares = {}
    for cell in program.ask("cells").split(";"):
        if cell:
            number, x, y, taken = cell.split()
            if taken == "1":
                squares.setdefault(int(number), []).append((int(x), int(y)))
    # What the renderer walks each frame in a round with cards, and what a press's search goes through
    # there, counted before the round is measured.
    for suffix, verb in ((".nodes", "nodes"), (".searched", "searched")):
        with open(log.path + suffix, "w") as f:
            f.write(program.ask(verb) + "\n")

    sampler = Sampler(program.process.pid)
    sampler.start()
    round_start = now_ns()
    rss, daubed = [], set()
    while program.ask("state") == "roundRunningWithCards":
        rss.append(program.rss_kb())
        if rss[-1] == max(rss):
            # Where the memory lies at the round's peak, for whoever looks into the figure (read by the
            # kernel: the client's main thread does no work for it).
            shutil.copyfile("/proc/%d/smaps" % program.process.pid, log.path + ".smaps")
        for t, name, number in list(log.marks):
            if name in ("ball", "ball_unseen") and t >= round_start and number not in daubed:
                daubed.add(number)
                for i, (x, y) in enumerate(squares.get(number, ())):
                    if i:
                        time.sleep(0.3)  # a player's next tap, not a machine's
                    tap(x, y)
        time.sleep(0.2)
    seen = now_ns()
    round_end = end_of_round(program, round_start, seen)
    # The sampler runs on a frame past the end, so that the window holding it is whole.
    while now_ns() < round_end + FRAME * 1e9:
        time.sleep(FRAME)
    sampler.running = False
    # What the client holds, told by its probe once the round's frames are counted: the probe walks every
    # item on the main thread, which would show in the round's own figure.
    for suffix, verbs in ((".painted", ("painted",)), (".heap", ("heap",)), (".trees", ("trees", "pictures"))):
        with open(log.path + suffix, "w") as f:
            f.write("\n".join(program.ask(verb) for verb in verbs) + "\n")
    log.read()
    figures["room_memory_ratio"] = max(rss) / statistics.median(bare_rss) if rss else None

    frames = [f for f in log.frames if round_start <= f[0] <= round_end]
    # Each frame's share, every thread's and the main thread's, from the round's start in ms, with what the
    # client marked or was pressed inside it, for whoever looks into the figure.
    with open(log.path + ".shares", "w") as f:
        for ta, tb, share, main in sampler.windows(round_start, round_end):
            inside = ["%s:%s" % (m[1], m[2]) for m in log.marks if ta <= m[0] < tb]
            inside += ["press" for p in log.presses if ta <= p[0] < tb]
            inside += ["seen"] if ta <= seen < tb else []
            f.write("%.0f %.3f %.3f %s\n" % ((ta - round_start) / 1e6, share, main, " ".join(inside)))
    figures["round_frame_p99"] = percentile(sampler.shares(round_start, round_end), 0.99)
    figures["round_main_frame_p99"] = percentile(sampler.shares(round_start, round_end, main_only=True), 0.99)
    figures["round_frames"] = len(frames)

    server = Log(server_log_path)
    server.read()
    # A call the ball strip did not show (none on screen) is unseen; a shown one counts to the first frame
    # after it, as long as that comes before the next call.
    calls = [m for m in log.marks if m[1] in ("ball", "ball_unseen") and round_start <= m[0] <= round_end]
    latencies, unshown = [], 0
    for i, (t, name, number) in enumerate(calls):
        published = [p[0] for p in server.marks if p[1] == "publish" and p[2] == number and p[0] <= t]
        if not published:
            continue
        shown = log.frame_after(t) if name == "ball" else None
        following = calls[i + 1][0] if i + 1 < len(calls) else round_end
        if shown is None or shown > following:
            unshown += 1
        else:
            latencies.append((shown - max(published)) / 1e9 / FRAME)
    counted = len(latencies) + unshown
    figures["ball_latency_p99"] = percentile(latencies, 0.99) if counted and unshown <= 0.01 * counted else None
    figures["balls"] = counted
    figures["balls_unshown"] = unshown

    daubs = []
    for t, _, number in (m for m in log.marks if m[1] == "daub" and round_start <= m[0] <= round_end):
        pressed = [p[0] for p in log.presses if p[0] <= t]
        shown = log.frame_after(t)
        if pressed and shown:
            daubs.append((shown - max(pressed)) / 1e9 / FRAME)
    figures["daub_latency_p99"] = percentile(daubs, 0.99)
    figures["daubs"] = len(daubs)


def end_of_round(program, round_start, seen, limit_s=5):
    """The moment a round's end has been shown, on the client's own clock: the end-of-round popup, which the
    round's result opens, has drawn its first two frames (the popup is made in the first, its frame placed in
    the second); the first frame after the round is over when no result comes within LIMIT_S. It does not
    hang on when the bench's poll saw the room's state leave the round (SEEN), which stands in only for a
    client that does not mark its round's end (an earlier build)."""
    log = program.log
    deadline = time.monotonic() + limit_s
    while True:
        log.read()
        ended = next((m[0] for m in log.marks if m[1] == "end" and m[0] >= round_start), None)
        result = next((m[0] for m in log.marks if m[1] == "results" and ended and m[0] >= ended), None)
        if result is not None:
            after = [f[0] for f in log.frames if f[0] > result]
            if len(after) >= 2:
                return after[1]
        if time.monotonic() >= deadline:
            if ended is None:
                say("the client marks no round's end: the round counted to the state's change as polled")
                return seen
            shown = log.frame_after(ended)
            if shown is not None:
                return shown
        time.sleep(0.1)


GROWTH_ROUNDS = (10, 100)


def end_frames(program):
    """One step through the end-of-round frames, by the button a frame offers (its chest opened when it
    offers that, as a player opens what is free); True when one was tapped."""
    for name in ("openChestsButton", "continueButton"):
        button = program.place("popup " + name)
        if button and button[2]:
            tap(button[0], button[1])
            time.sleep(0.5)
            return True
    return False


def buy_tokens(program):
    """The payment sheet's buy button, when the sheet is open; True when it was tapped."""
    button = program.place("where sheetBuyButton")
    if not button or not button[2]:
        return False
    tap(button[0], button[1])
    time.sleep(2)
    close_popups(program, 2)
    return True


def growth_figures(program, figures, limit_s, prefix=""):
    """Round after round in one room, four cards bought for each: resident memory as the 10th and the 100th
    round with cards begin (the figures' names after PREFIX)."""
    enter_room(program)
    early, late = GROWTH_ROUNDS
    rss, played, previous = {}, 0, None
    deadline = time.monotonic() + limit_s
    while played < late and time.monotonic() < deadline:
        state = program.ask("state")
        if state == "roundRunningWithCards":
            if previous != state:
                played += 1
                rss[played] = program.rss_kb()
                if played in GROWTH_ROUNDS or played % 10 == 0:
                    say("%sround %d with cards: %d kB resident; heap kB: %s" %
                        (prefix, played, rss[played], program.ask("heap")))
                    # The item trees the window holds (in it and out of it) and the views of many items,
                    # with their items: what a long stay keeps beside the heap's total.
                    say("%sround %d items: %s" % (prefix, played, program.ask("trees")))
        elif state in BUYING_STATES:
            # The end-of-round frames stand over the room until they are gone through. Four cards a round
            # soon spend a guest's tokens: the buy button then leads to the store's payment sheet, where
            # the player buys more (the dev server's test purchase) and goes on.
            if not end_frames(program) and not buy_tokens(program):
                buy_cards(program)
        elif state in ("roundEndingWithCardsState", "roundEndingWithoutCardsState"):
            end_frames(program)
        previous = state
        time.sleep(0.2)
    figures[prefix + "growth_rounds"] = played
    figures[prefix + "memory_round%d_kb" % early] = rss.get(early)
    figures[prefix + "memory_round%d_kb" % late] = rss.get(late)
    figures[prefix + "memory_growth"] = rss[late] / rss[early] - 1 if late in rss and early in rss else None


def growth_run(args, run, cache_dir):
    """The stored guest of the main run, on its own device, in a room of a dev server that runs its rounds
    fast. With no main run before it in the work folder (the hundred rounds alone), a new guest registered
    first; with --compare, the other client's hundred rounds after this one's, as a guest of its own, its
    figures named before_*."""
    figures = {}
    if os.path.exists(args.out):
        with open(args.out) as f:
            figures = json.load(f)
    stored = os.path.join(args.work, "new-%d" % (args.runs - 1))
    clients = [("", os.path.join(args.build, "caldmere"))] + ([("before_", args.compare)] if args.compare else [])
    for prefix, client in clients:
        if os.path.isdir(stored) and not prefix:
            name, guest_data, cache = "growth", stored, cache_dir("new-%d" % (args.runs - 1))
        else:
            name = "growth-" + prefix + "guest"
            guest_data, cache = os.path.join(args.work, name), cache_dir(name)
            new_guest(run([client, "--settings", args.settings, "--data-dir", guest_data], name + "-login", cache),
                      "Growth")
        program = run([client, "--settings", args.settings, "--data-dir", guest_data], name, cache)
        program.shown("lobby", 120)
        time.sleep(2)
        growth_figures(program, figures, args.growth_limit, prefix)
        program.stop()
    return figures


if __name__ == "__main__":
    try:
        sys.exit(main())
    except RuntimeError as error:
        print("bench: " + str(error), file=sys.stderr)
        sys.exit(2)
