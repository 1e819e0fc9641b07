"""The ctest entries that load a library, run until the first one fails.

Entries come from `ctest --show-only=json-v1` (each executable's shares on
each engine, with their environment), their cost from ctest's timings of
the last run. An entry loads a library when one of its executables needs it
(ldd); those that call the library's own functions come first, then the
others, each group cheapest first.
"""

import json
import os
import re
import signal
import subprocess
import tempfile
import time


class Entry:
    def __init__(self, test, build):
        self.name = test["name"]
        self.command = test["command"]
        props = {p["name"]: p["value"] for p in test.get("properties", [])}
        self.cwd = props.get("WORKING_DIRECTORY", build)
        self.env = dict(v.split("=", 1) for v in props.get("ENVIRONMENT", []))
        self.labels = set(props.get("LABELS", []))
        self.cost = float(props.get("COST", 1.0))
        self.timeout = float(props.get("TIMEOUT", 0)) or None

    def engine(self):
        return self.env.get("DESPATCHLY_TEST_DB")


def elf(path):
    try:
        with open(path, "rb") as f:
            return f.read(4) == b"\x7fELF"
    except OSError:
        return False


class TestSuite:
    def __init__(self, build, engines):
        self.build = build
        out = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True,
                             text=True, check=True).stdout
        self.entries = [Entry(t, build) for t in json.loads(out)["tests"]]
        self.entries = [e for e in self.entries if e.engine() is None or e.engine() in engines]
        costs = os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")
        if os.path.exists(costs):
            with open(costs) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) == 3:
                        for e in self.entries:
                            if e.name == parts[0]:
                                e.cost = float(parts[2])
        self._needs = {}
        self._calls = {}

    def needs(self, path):
        """The shared libraries an ELF file loads, by file name."""
        if path not in self._needs:
            out = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
            self._needs[path] = {m.group(1) for m in re.finditer(r"^\s*(\S+\.so[.\d]*) =>", out, re.M)}
        return self._needs[path]

    def symbols(self, path, defined):
        key = (path, defined)
        if key not in self._calls:
            flag = "--defined-only" if defined else "--undefined-only"
            out = subprocess.run(["nm", "-D", flag, path], capture_output=True, text=True).stdout
            self._calls[key] = {line.split()[-1] for line in out.splitlines() if line.strip()}
        return self._calls[key]

    def programs(self, entry):
        return [a for a in entry.command if os.path.isabs(a) and elf(a)]

    def loaders(self, library):
        """The entries that load the library, in the order to run them."""
        name = os.path.basename(library)
        library_path = os.path.join(self.build, library)
        own = self.symbols(library_path, True)
        first, then = [], []
        for e in self.entries:
            programs = self.programs(e)
            if not any(name in self.needs(p) for p in programs):
                continue
            calls = any(own & self.symbols(p, False) for p in programs)
            (first if calls else then).append(e)
        key = lambda e: e.cost
        return sorted(first, key=key), sorted(then, key=key)


class BreakRun:
    """The test entries of one break, run until the first of them fails."""

    def __init__(self, tag, entries, env):
        self.tag = tag  # what the caller knows the break by
        self.queue = list(entries)
        self.env = env
        self.running = {}  # Popen -> (entry, log file, deadline)
        self.failed = None  # (entry, its first failing test)
        self.ran = 0
        self.started = time.monotonic()

    def done(self):
        return not self.running and (self.failed is not None or not self.queue)

    def start_next(self):
        entry = self.queue.pop(0)
        log = tempfile.TemporaryFile(mode="w+")
        # An executable being linked again (a developer at work) is missing
        # for a moment.
        for attempt in range(60):
            try:
                process = subprocess.Popen(entry.command, cwd=entry.cwd,
                                           env=dict(self.env, **entry.env, GTEST_FAIL_FAST="1"), stdout=log,
                                           stderr=subprocess.STDOUT, start_new_session=True)
                break
            except (FileNotFoundError, PermissionError, OSError):
                if attempt == 59:
                    raise
                time.sleep(1)
        limit = entry.timeout or max(60.0, 8 * entry.cost)
        self.running[process] = (entry, log, time.monotonic() + limit)

    def poll(self):
        for process in list(self.running):
            if process not in self.running:  # ended by a failure just before
                continue
            entry, log, deadline = self.running[process]
            code = process.poll()
            if code is None and time.monotonic() > deadline:
                end(process)
                self.fail(entry, "timed out")
                code = -1
            if code is None:
                continue
            del self.running[process]
            self.ran += 1
            if code != 0 and self.failed is None:
                log.seek(0)
                self.fail(entry, first_failure(log.read()))
            log.close()

    def fail(self, entry, test):
        if self.failed is None:
            self.failed = (entry, test)
        self.queue.clear()
        self.stop()

    def stop(self):
        """Ends the entries still running."""
        for process, (_, log, _) in self.running.items():
            end(process)
            log.close()
        self.running.clear()

    def seconds(self):
        return time.monotonic() - self.started


def run_breaks(take, finished, jobs, ahead=4):
    """Runs the entries of breaks, at most jobs() at once over all of them:
    the earliest break's first, so a later break's start only where the
    earlier ones have every entry started (a break that passes its cheap
    entries leaves the slots its long ones do not take to the next), and at
    most `ahead` breaks at once. take(wait) gives the next BreakRun, None
    when none is ready (wait: block until one is) and False when there are
    no more; finished(run) is told each break's end. KeyboardInterrupt ends
    every entry still running."""
    active = []
    more = True
    try:
        while more or active:
            while more and len(active) < ahead and all(not r.queue for r in active) and \
                    sum(len(r.running) for r in active) < jobs():
                run = take(not active)
                if run is None:
                    break
                if run is False:
                    more = False
                    break
                active.append(run)
            for run in active:
                while run.queue and sum(len(r.running) for r in active) < jobs():
                    run.start_next()
            time.sleep(0.05)
            for run in list(active):
                run.poll()
                if run.done():
                    active.remove(run)
                    finished(run)
    finally:
        for run in active:
            run.stop()


def end(process):
    """Ends one entry's process group (the entry and what it started)."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    except ProcessLookupError:
        pass


def first_failure(output):
    m = re.search(r"^\[  FAILED  \] (\S+)", output, re.M)
    if m:
        return m.group(1)
    for pattern in (r"ERROR: (AddressSanitizer|LeakSanitizer)[^\n]*", r"runtime error:[^\n]*", r"terminate called[^\n]*"):
        m = re.search(pattern, output)
        if m:
            return m.group(0)[:120]
    lines = [l for l in output.strip().splitlines() if l.strip()]
    return lines[-1][:120] if lines else "exited non-zero"
