#!/usr/bin/env python3
"""Breaks one rule at a time in a folder of src/ and lists the breaks that
every test passes: rules that no test holds.

    scripts/break-loop.py [options] <folder of src/>...

For a developer at work, never for CI. Each break (see
scripts/break_loop/source_breaks.py for the kinds) is compiled into a copy
of its own library with the build's commands; the test entries that load
the library then run against that copy on both engines, those that call the
library first and each group cheapest first, six at a time, until the first
one fails. A break that every entry passes is printed with its file, line
and change. The source tree and the build folder are never written: the
copies live in <build>/break-loop/ and are removed at the end, and the loop
ends by checking that `git status` reads as before.

Needs an up-to-date build folder (build/test by default) with ctest's
timings of a run, and the PostgreSQL test server: the one named by
DESPATCHLY_TEST_PG_PORT when it answers, else one started for the loop in
<build>/break-loop-pg and stopped at the end (scripts/pg-test-server.sh).
"""

import argparse
import dataclasses
import os
import queue
import random
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from break_loop.build_tree import BuildFailed, BuildTree  # noqa: E402
from break_loop.source_breaks import KINDS, Break, breaks_of  # noqa: E402
from break_loop.test_runs import BreakRun, TestSuite, run_breaks  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LONG_ENTRY = 15.0  # seconds


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folders", nargs="*", help="folders (or files) of src/, e.g. src/reports/delivery")
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "test"), help="the build folder")
    parser.add_argument("--kinds", default=",".join(KINDS), help="kinds of break, comma-separated: " + ", ".join(KINDS))
    parser.add_argument("--max-breaks", type=int, help="a sample of this many breaks, spread over the files")
    parser.add_argument("--seed", type=int, default=1, help="the sample's seed")
    parser.add_argument("--match", help="only breaks whose 'file:line kind: change' matches this regular expression")
    parser.add_argument("--try", dest="tries", action="append", default=[], metavar="FILE:LINE:TEXT=>NEW",
                        help="a break of your own: the first TEXT of the line made NEW (repeatable); "
                             "the folders are then ignored")
    parser.add_argument("--jobs", type=int, default=6, help="test entries at once (default 6)")
    parser.add_argument("--engines", default="sqlite,postgres", help="engines of the database entries")
    parser.add_argument("--callers-only", action="store_true",
                        help="only the entries whose executables call the library itself (a quick pass)")
    parser.add_argument("--entries", help="only the test entries whose ctest name matches this regular expression")
    parser.add_argument("--list", action="store_true", help="list the breaks, build and run nothing")
    parser.add_argument("--results", help="append each verdict to this tab-separated file")
    return parser.parse_args()


def sources(folders):
    for folder in folders:
        if os.path.isfile(folder):
            yield os.path.abspath(folder)
            continue
        for base, subfolders, files in os.walk(folder):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    yield os.path.abspath(os.path.join(base, name))


def own_breaks(tries):
    found = []
    for spec in tries:
        m = re.match(r"(.+?):(\d+):(.*)=>(.*)$", spec, re.S)
        if not m:
            sys.exit(f"--try {spec!r}: give FILE:LINE:TEXT=>NEW")
        path, line, old, new = os.path.abspath(m.group(1)), int(m.group(2)), m.group(3), m.group(4)
        with open(path) as f:
            text = f.read()
        start = sum(len(l) for l in text.splitlines(keepends=True)[:line - 1])
        at = text.find(old, start, text.find("\n", start))
        if not old or at < 0:
            sys.exit(f"--try {spec!r}: line {line} of {m.group(1)} holds no {old!r}")
        found.append(Break(path, at, len(old), new, "own", line, old))
    return found, len(found)


def chosen_breaks(args):
    if args.tries:
        return own_breaks(args.tries)
    kinds = set(args.kinds.split(","))
    unknown = kinds - set(KINDS)
    if unknown:
        sys.exit("kinds not known: " + ", ".join(sorted(unknown)))
    by_file = []
    for path in sources(args.folders):
        with open(path) as f:
            text = f.read()
        found = [b for b in breaks_of(path, text, kinds)
                 if not args.match or re.search(args.match, f"{rel(b.path)}:{b.line} {b.kind}: {b.change()}")]
        if found:
            by_file.append(sorted(found, key=lambda b: b.offset))
    total = sum(len(f) for f in by_file)
    if args.max_breaks is None or args.max_breaks >= total:
        return [b for f in by_file for b in f], total
    # A sample spread over the files: round by round one break of each file,
    # each file's breaks in a shuffled order.
    rng = random.Random(args.seed)
    for found in by_file:
        rng.shuffle(found)
    sample = []
    while len(sample) < args.max_breaks:
        for found in by_file:
            if found and len(sample) < args.max_breaks:
                sample.append(found.pop())
    return sorted(sample, key=lambda b: (b.path, b.offset)), total


def rel(path):
    return os.path.relpath(path, ROOT)


def tree_state():
    status = subprocess.run(["git", "-C", ROOT, "status", "--porcelain"], capture_output=True, text=True).stdout
    diff = subprocess.run(["git", "-C", ROOT, "diff"], capture_output=True, text=True).stdout
    return status + diff


class PostgresServer:
    """The test server the environment names, or one of the loop's own."""

    def __init__(self, build):
        self.folder = None
        self.env = {}
        port = os.environ.get("DESPATCHLY_TEST_PG_PORT")
        if port and answers(os.environ.get("DESPATCHLY_TEST_PG_HOST", "127.0.0.1"), int(port)):
            return
        self.folder = os.path.join(build, "break-loop-pg")
        script = os.path.join(ROOT, "scripts", "pg-test-server.sh")
        out = subprocess.run(["bash", "-c", f'source "{script}" && pg_test_server_start "{self.folder}" >&2 && env'],
                             capture_output=True, text=True)
        if out.returncode != 0:
            sys.exit("the PostgreSQL test server did not start:\n" + out.stderr)
        self.env = {k: v for k, v in (l.split("=", 1) for l in out.stdout.splitlines() if "=" in l)
                    if k.startswith("DESPATCHLY_TEST_PG_")}

    def stop(self):
        if self.folder:
            script = os.path.join(ROOT, "scripts", "pg-test-server.sh")
            subprocess.run(["bash", "-c", f'source "{script}" && PG_TEST_DIR="{self.folder}" && '
                            'PG_TEST_BIN=$(pg_bin_dir) && pg_test_server_stop'])


def answers(host, port):
    try:
        with socket.create_connection((host, port), timeout=2):
            return True
    except OSError:
        return False


def test_environment(server_env):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0")
    env.setdefault("LSAN_OPTIONS", f"suppressions={ROOT}/scripts/lsan.supp:print_suppressions=0")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    env.update(server_env)
    return env


class Loop:
    """Builds the breaks one after another in the background while the
    tests of those built run."""

    def __init__(self, args, tree, suite, env, work):
        self.args = args
        self.tree = tree
        self.suite = suite
        self.env = env
        self.work = work
        self.loaders = {}
        self.catchers = {}  # a file -> the entries that failed on its breaks, latest first
        self.building = False
        self.stopping = False
        self.ready = queue.Queue(maxsize=2)

    def build_all(self, breaks):
        try:
            for number, b in enumerate(breaks, 1):
                if self.stopping:
                    return
                self.building = True
                with open(b.path) as f:
                    text = f.read()
                slot = os.path.join(self.work, str(number))
                started = time.monotonic()
                try:
                    lib_folder, library = self.tree.make(b.path, b.apply(text), slot, 1)
                    failure = None
                except BuildFailed as error:
                    lib_folder = library = None
                    failure = error
                self.building = False
                self.hand_on(Built(number, b, text, slot, lib_folder, library, failure, time.monotonic() - started))
        finally:
            self.building = False
            self.hand_on(None)

    def hand_on(self, item):
        """Puts a built break (None: the last) where the tests take it, unless the loop stops."""
        while not self.stopping:
            try:
                self.ready.put(item, timeout=0.2)
                return
            except queue.Full:
                pass

    def jobs(self):
        # A build in the background takes one of the jobs.
        return max(1, self.args.jobs - 1) if self.building else self.args.jobs

    def order(self, b, library):
        if library not in self.loaders:
            first, then = self.suite.loaders(library)
            chosen = first if self.args.callers_only else first + then
            if self.args.entries:
                chosen = [e for e in chosen if re.search(self.args.entries, e.name)]
            self.loaders[library] = chosen
        # The cheap entries first, cheapest first: most breaks fail one of
        # them. Then the long ones, longest first, so that a break that
        # passes them all waits little longer than the longest.
        cheap = [e for e in self.loaders[library] if e.cost <= LONG_ENTRY]
        long = sorted((e for e in self.loaders[library] if e.cost > LONG_ENTRY), key=lambda e: -e.cost)
        order = cheap + long
        for e in reversed(self.catchers.get(b.path, [])):
            if e in order:
                order.remove(e)
                order.insert(0, e)
        return order

    def run(self, breaks, report):
        count = len(breaks)
        builder = threading.Thread(target=self.build_all, args=(breaks,), daemon=True)
        builder.start()

        def take(wait):
            while True:
                try:
                    item = self.ready.get() if wait else self.ready.get_nowait()
                except queue.Empty:
                    return None
                if item is None:
                    return False
                if item.failure:
                    report.not_built(item.head(count), item.brk, item.failure, item.seconds)
                    shutil.rmtree(item.slot, ignore_errors=True)
                    continue
                env = dict(self.env, LD_LIBRARY_PATH=item.lib_folder + os.pathsep + self.env.get("LD_LIBRARY_PATH", ""))
                return BreakRun(item, self.order(item.brk, item.library), env)

        def finished(run):
            item = run.tag
            shutil.rmtree(item.slot, ignore_errors=True)
            if run.failed is None:
                report.passes(item.head(count), item.brk, item.brk.where(item.text), run, item.seconds)
            else:
                caught = self.catchers.setdefault(item.brk.path, [])
                if run.failed[0] in caught:
                    caught.remove(run.failed[0])
                caught.insert(0, run.failed[0])
                report.caught(item.head(count), item.brk, run, item.seconds)

        try:
            run_breaks(take, finished, self.jobs)
        finally:
            self.stopping = True
            builder.join()


@dataclasses.dataclass
class Built:
    number: int
    brk: Break
    text: str
    slot: str
    lib_folder: str
    library: str
    failure: Exception
    seconds: float

    def head(self, count):
        return f"[{self.number}/{count}] {rel(self.brk.path)}:{self.brk.line} {self.brk.kind}: {self.brk.change()}"


class Report:
    def __init__(self, results):
        self.results = open(results, "a") if results else None
        self.tally = {"caught": 0, "passes": 0, "not built": 0}
        self.passing = []
        self.started = time.monotonic()

    def not_built(self, head, b, failure, built):
        self.tally["not built"] += 1
        print(f"{head}\n    not built: {failure}", flush=True)
        self.record(b, "not built", str(failure), "", built)

    def passes(self, head, b, line, run, built):
        self.tally["passes"] += 1
        self.passing.append((b, line))
        print(f"{head}\n    PASSES every test ({run.ran} entries, build {built:.0f} s, "
              f"tests {run.seconds():.0f} s)\n    line: {line}", flush=True)
        self.record(b, "passes", "", line, built + run.seconds())

    def caught(self, head, b, run, built):
        self.tally["caught"] += 1
        entry, test = run.failed
        print(f"{head}\n    fails {entry.name}: {test} (build {built:.0f} s, tests {run.seconds():.0f} s)", flush=True)
        self.record(b, "caught", f"{entry.name} {test}", "", built + run.seconds())

    def record(self, b, verdict, detail, line, seconds):
        if self.results:
            self.results.write("\t".join([rel(b.path), str(b.line), b.kind, b.change(), verdict, detail, line,
                                          f"{seconds:.1f}"]) + "\n")
            self.results.flush()

    def summary(self):
        if self.results:
            self.results.close()
        elapsed = time.monotonic() - self.started
        done = sum(self.tally.values())
        print(f"\n{done} breaks in {elapsed / 60:.1f} min: {self.tally['caught']} fail a test, "
              f"{self.tally['passes']} pass every test, {self.tally['not built']} not built")
        for b, line in self.passing:
            print(f"  {rel(b.path)}:{b.line} {b.kind}: {b.change()}\n      {line}")


def interrupted(signum, frame):
    raise KeyboardInterrupt


def main():
    # Ended by a signal (a background job does not get SIGINT), the loop
    # still ends its tests and removes its copies.
    signal.signal(signal.SIGTERM, interrupted)
    args = arguments()
    breaks, total = chosen_breaks(args)
    print(f"{len(breaks)} of {total} breaks in {', '.join(args.folders)}")
    if args.list:
        for b in breaks:
            print(f"  {rel(b.path)}:{b.line} {b.kind}: {b.change()}")
        return 0
    if not breaks:
        return 0
    tree = BuildTree(args.build, ROOT)
    if not tree.up_to_date([]):
        sys.exit(f"{args.build} is not up to date: build it first (cmake --build {args.build} --parallel 6)")
    engines = set(args.engines.split(","))
    suite = TestSuite(args.build, engines)
    before = tree_state()
    server = PostgresServer(args.build) if "postgres" in engines else None
    env = test_environment(server.env if server else {})
    os.makedirs(os.path.join(args.build, "break-loop"), exist_ok=True)
    work = tempfile.mkdtemp(prefix="run-", dir=os.path.join(args.build, "break-loop"))
    report = Report(args.results)
    try:
        Loop(args, tree, suite, env, work).run(breaks, report)
    except KeyboardInterrupt:
        print("\ninterrupted", flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if server:
            server.stop()
    report.summary()
    if tree_state() != before:
        print("the source tree changed while the loop ran: check `git status`", file=sys.stderr)
        return 2
    print("the source tree is as it was (git status and git diff unchanged)")
    return 1 if report.passing else 0


if __name__ == "__main__":
    sys.exit(main())
