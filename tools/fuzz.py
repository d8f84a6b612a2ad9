#!/usr/bin/env python3
"""Runs the fuzz targets of the fuzz build, several at once, and stops at the first crash.

  fuzz.py --build DIR --corpus DIR --work DIR SECONDS [NAME...] [--jobs N]
                                    fuzz every target (or those named) for SECONDS
  fuzz.py --build DIR --corpus DIR --work DIR --merge              minimise the corpus kept in the tree

Each target reads its seeds from CORPUS/NAME and keeps what it finds in WORK/NAME. A crash (or a
leak, a time-out, running out of memory) ends the run: its input is copied into CORPUS/NAME, so that
the replay test of the normal build keeps it, and the sanitizer's report says where.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# What turns the sanitizers' addresses into files and lines.
SYMBOLIZER = next((p for p in ("/usr/lib/llvm-16/bin/llvm-symbolizer", shutil.which("llvm-symbolizer") or "")
                   if p and os.access(p, os.X_OK)), "")
ARTIFACT = re.compile(r"^(crash|leak|timeout|oom)-")


def targets(build, corpus, names=()):
    folder = os.path.join(build, "tests", "fuzz")
    found = []
    for name in names or sorted(os.listdir(corpus)):
        binary = os.path.join(folder, "fuzz_" + name)
        if os.path.isdir(os.path.join(corpus, name)) and os.access(binary, os.X_OK):
            found.append((name, binary))
        elif names:
            sys.exit("fuzz: no fuzz target %s" % name)
    if not found:
        sys.exit("fuzz: no fuzz targets in %s" % folder)
    return found


def report(log):
    """The sanitizer's or libFuzzer's own report out of a target's output."""
    with open(log, errors="replace") as f:
        lines = f.read().splitlines()
    start = next((i for i, line in enumerate(lines) if re.match(r"^==\d+==|^(ERROR|WARNING): |.*runtime error:", line)),
                 max(0, len(lines) - 40))
    return "\n".join(lines[start:start + 60])


def run(args):
    found = targets(args.build, args.corpus, args.names)
    jobs = max(1, min(args.jobs, 6, len(found)))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               ASAN_OPTIONS="abort_on_error=1:detect_leaks=1",
               ASAN_SYMBOLIZER_PATH=SYMBOLIZER,
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    waiting = list(found)
    running = {}
    print("fuzz: %d targets, %d at once, %d s each" % (len(found), jobs, args.seconds), flush=True)
    try:
        while waiting or running:
            while waiting and len(running) < jobs:
                name, binary = waiting.pop(0)
                work = os.path.join(args.work, name)
                crashes = os.path.join(args.work, "crashes", name)
                os.makedirs(work, exist_ok=True)
                shutil.rmtree(crashes, ignore_errors=True)
                os.makedirs(crashes)
                log = os.path.join(args.work, name + ".log")
                command = [binary, "-max_total_time=%d" % args.seconds, "-timeout=30", "-rss_limit_mb=2048",
                           "-max_len=65536", "-print_final_stats=1", "-artifact_prefix=" + crashes + "/",
                           work, os.path.join(args.corpus, name)]
                with open(log, "w") as out:
                    process = subprocess.Popen(command, stdout=out, stderr=subprocess.STDOUT, env=env,
                                               stdin=subprocess.DEVNULL)
                running[name] = (process, log, crashes)
                print("fuzz: %s started (its output: %s)" % (name, log), flush=True)
            time.sleep(1)
            for name, (process, log, crashes) in list(running.items()):
                status = process.poll()
                if status is None:
                    continue
                del running[name]
                inputs = sorted(f for f in os.listdir(crashes) if ARTIFACT.match(f))
                if status == 0 and not inputs:
                    print("fuzz: %s: nothing found (%s)" % (name, summary(log)), flush=True)
                    continue
                print("fuzz: %s FAILED (status %d)" % (name, status), flush=True)
                print(report(log), flush=True)
                for each in inputs:
                    kept = os.path.join(args.corpus, name, each)
                    shutil.copyfile(os.path.join(crashes, each), kept)
                    print("fuzz: the input is kept as %s; replay it with %s %s" % (kept, process.args[0], kept),
                          flush=True)
                return 1
    finally:
        for process, _, _ in running.values():
            process.terminate()
        for process, _, _ in running.values():
            process.wait()
    print("fuzz: every target ran %d s: nothing found" % args.seconds, flush=True)
    return 0


def summary(log):
    with open(log, errors="replace") as f:
        text = f.read()
    runs = re.findall(r"stat::number_of_executed_units: (\d+)", text)
    cover = re.findall(r" cov: (\d+) ft: (\d+)", text)
    parts = []
    if runs:
        parts.append("%s runs" % runs[-1])
    if cover:
        parts.append("coverage %s, features %s" % cover[-1])
    return ", ".join(parts) or "no statistics"


# The name libFuzzer gives what it finds: the SHA-1 of the input. Any other name was given by hand
# (a seed written for a case, or a crash kept), and the merge keeps it as it is.
FOUND = re.compile(r"^[0-9a-f]{40}$")


def merge(args):
    for name, binary in targets(args.build, args.corpus):
        kept = os.path.join(args.corpus, name)
        named = [f for f in os.listdir(kept) if not FOUND.match(f)]
        with tempfile.TemporaryDirectory() as fresh:
            # What is already in the first folder counts as covered: the named inputs go there, and of the
            # rest only those that reach an edge none of them reaches are taken, as few as cover them all
            # (edges, not how often each is run: the tree keeps the small set, the work folder the rest).
            for f in named:
                shutil.copyfile(os.path.join(kept, f), os.path.join(fresh, f))
            sources = [kept] + ([os.path.join(args.work, name)] if os.path.isdir(os.path.join(args.work, name)) else [])
            subprocess.run([binary, "-set_cover_merge=1", "-use_counters=0", "-max_len=65536", fresh] + sources,
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
            for f in os.listdir(kept):
                if f not in named:
                    os.remove(os.path.join(kept, f))
            for f in os.listdir(fresh):
                if f not in named:
                    shutil.copyfile(os.path.join(fresh, f), os.path.join(kept, f))
        size = sum(os.path.getsize(os.path.join(kept, f)) for f in os.listdir(kept))
        print("fuzz: %s: %d inputs (%d named), %d bytes" % (name, len(os.listdir(kept)), len(named), size),
              flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--merge", action="store_true")
    parser.add_argument("seconds", type=int, nargs="?", default=60)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()
    return merge(args) if args.merge else run(args)


if __name__ == "__main__":
    sys.exit(main())
