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


class Verdict:
    def __init__(self, entry=None, test=None, seconds=0.0, ran=0, timed_out=False):
        self.entry = entry      # the entry that failed, None when all passed
        self.test = test        # its first failing test
        self.seconds = seconds
        self.ran = ran
        self.timed_out = timed_out


def run_until_failure(entries, env, jobs):
    """Runs the entries, at most jobs() at once, until one fails; the others
    still running are ended then (and on KeyboardInterrupt)."""
    started = time.monotonic()
    queue = list(entries)
    running = {}  # Popen -> (entry, log file, deadline)
    failed = None
    ran = 0
    try:
        while (queue or running) and failed is None:
            while queue and len(running) < jobs():
                entry = queue.pop(0)
                log = tempfile.TemporaryFile(mode="w+")
                process = subprocess.Popen(entry.command, cwd=entry.cwd, env=dict(env, **entry.env, GTEST_FAIL_FAST="1"),
                                           stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
                limit = entry.timeout or max(60.0, 8 * entry.cost)
                running[process] = (entry, log, time.monotonic() + limit)
            time.sleep(0.05)
            for process in list(running):
                entry, log, deadline = running[process]
                code = process.poll()
                if code is None and time.monotonic() > deadline:
                    end(process)
                    failed = Verdict(entry, "timed out", timed_out=True)
                    code = -1
                if code is None:
                    continue
                del running[process]
                ran += 1
                if code != 0 and failed is None:
                    log.seek(0)
                    failed = Verdict(entry, first_failure(log.read()))
                log.close()
    finally:
        for process, (_, log, _) in running.items():
            end(process)
            log.close()
    verdict = failed or Verdict()
    verdict.seconds = time.monotonic() - started
    verdict.ran = ran
    return verdict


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
