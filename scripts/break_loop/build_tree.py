"""A broken copy of one library, made with the build folder's own commands.

The source tree and the build folder are left as they are: the broken
source is written under the loop's own folder, compiled there with the
object's compile command (compile_commands.json, ccache off), and the
library relinked there with its link command (`ninja -t commands`). The
tests then load that copy ahead of the built one (LD_LIBRARY_PATH comes
before the executables' RUNPATH), so only they need to run again, none
relinked.
"""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


class BuildFailed(Exception):
    pass


class BuildTree:
    def __init__(self, build, source_root):
        self.build = os.path.abspath(build)
        self.source_root = os.path.abspath(source_root)
        path = os.path.join(self.build, "compile_commands.json")
        if not os.path.exists(path):
            sys.exit(f"{path} not found: configure the build folder with CMake first")
        with open(path) as f:
            entries = json.load(f)
        # source -> (object, command); an object -> its library.
        self.compiles = {}
        for entry in entries:
            source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            output = entry.get("output") or re.search(r"\s-o\s+(\S+)", entry["command"]).group(1)
            self.compiles.setdefault(source, []).append((output, entry["command"]))
        self.library_of = {}
        self.objects_of = {}
        with open(os.path.join(self.build, "build.ninja")) as f:
            for line in f:
                m = re.match(r"build (\S+\.so): CXX_SHARED_LIBRARY_LINKER__\S+ (.*?)(?: \|\||$)", line)
                if m:
                    objects = [o for o in m.group(2).split() if o.endswith(".o")]
                    self.objects_of[m.group(1)] = objects
                    for o in objects:
                        self.library_of[o] = m.group(1)
        self._deps = None
        self._links = {}

    def ninja(self, *args, **kwargs):
        return subprocess.run(["ninja", "-C", self.build, *args], capture_output=True, text=True, **kwargs)

    def up_to_date(self, targets):
        out = self.ninja("-n", *targets).stdout
        return "no work to do" in out

    def deps(self):
        """Every object's headers (ninja's deps log), absolute."""
        if self._deps is None:
            self._deps = {}
            current = None
            for line in self.ninja("-t", "deps").stdout.splitlines():
                if not line.startswith(" ") and ":" in line:
                    current = self._deps.setdefault(line.split(":")[0], set())
                elif line.strip() and current is not None:
                    current.add(os.path.normpath(os.path.join(self.build, line.strip())))
        return self._deps

    def precompiled(self, header):
        """Whether a precompiled header holds the header: a copy of it would be
        read besides the precompiled one."""
        return any(header in deps for obj, deps in self.deps().items() if obj.endswith((".gch", ".pch")))

    def objects(self, path):
        """The library objects the source or header is compiled into, and the
        library: ([(object, command, source)], library) or (None, reason)."""
        path = os.path.abspath(path)
        if path.endswith((".cpp", ".cc")):
            found = [(o, c, path) for o, c in self.compiles.get(path, []) if o in self.library_of]
            if not found:
                return None, "compiled into no shared library"
            return found[:1], self.library_of[found[0][0]]
        if self.precompiled(path):
            return None, "in a precompiled header"
        # A header: the objects of its own folder's library that include it.
        folder = os.path.dirname(path)
        library = self.folder_library(folder)
        if library is None:
            return None, "no shared library is compiled from its folder"
        found = []
        for obj in self.objects_of[library]:
            if path in self.deps().get(obj, ()):
                source = self.source_of(obj)
                found.append((obj, self.command_of(source, obj), source))
        if not found:
            return None, "no object of its library includes it"
        return found, library

    def source_of(self, obj):
        for source, compiles in self.compiles.items():
            if any(o == obj for o, _ in compiles):
                return source
        raise KeyError(obj)

    def command_of(self, source, obj):
        return next(c for o, c in self.compiles[source] if o == obj)

    def folder_library(self, folder):
        counts = {}
        for source, compiles in self.compiles.items():
            if os.path.dirname(source) == folder:
                for o, _ in compiles:
                    if o in self.library_of:
                        counts[self.library_of[o]] = counts.get(self.library_of[o], 0) + 1
        return max(counts, key=counts.get) if counts else None

    def link_command(self, library):
        if library not in self._links:
            lines = self.ninja("-t", "commands", library).stdout.strip().splitlines()
            self._links[library] = lines[-1]
        return self._links[library]

    def make(self, path, text, work, jobs):
        """Compiles the broken text of path into a copy of its library under
        work/lib; returns that folder. Raises BuildFailed with the compiler's
        words."""
        found, library = self.objects(path)
        if found is None:
            raise BuildFailed(library)
        relative = os.path.relpath(os.path.abspath(path), self.source_root)
        overlay = os.path.join(work, "tree")
        copy = os.path.join(overlay, relative)
        os.makedirs(os.path.dirname(copy), exist_ok=True)
        with open(copy, "w") as f:
            f.write(text)
        objects = os.path.join(work, "obj")
        os.makedirs(objects, exist_ok=True)
        env = dict(os.environ, CCACHE_DISABLE="1")

        def compile_one(item):
            obj, command, source = item
            args = shlex.split(command)
            out = []
            skip = 0
            for k, a in enumerate(args):
                if skip:
                    skip -= 1
                    continue
                if a in ("-MT", "-MF"):
                    skip = 1
                    continue
                if a == "-MD":
                    continue
                if a == "-o":
                    skip = 1
                    out += ["-o", os.path.join(objects, obj.replace("/", "_"))]
                    continue
                out.append(a)
            if os.path.abspath(source) == os.path.abspath(path):
                out = [copy if os.path.normpath(os.path.join(self.build, a)) == source else a for a in out]
                out += ["-iquote", os.path.dirname(source)]
            else:
                # The object includes the broken header by its path from src/.
                out += ["-iquote", os.path.join(overlay, "src")]
            run = subprocess.run(out, cwd=self.build, env=env, capture_output=True, text=True)
            if run.returncode != 0:
                raise BuildFailed(first_error(run.stderr + run.stdout))
            return obj

        with ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
            built = list(pool.map(compile_one, found))
        lib_folder = os.path.join(work, "lib")
        os.makedirs(lib_folder, exist_ok=True)
        link = self.link_command(library)
        for obj in built:
            link = re.sub(rf"(?<=\s){re.escape(obj)}(?=\s)", os.path.join(objects, obj.replace("/", "_")), link)
        target = os.path.join(lib_folder, os.path.basename(library))
        link = re.sub(rf"-o {re.escape(library)}(?=\s)", f"-o {target}", link)
        run = subprocess.run(["bash", "-c", link], cwd=self.build, capture_output=True, text=True)
        if run.returncode != 0:
            raise BuildFailed(first_error(run.stderr + run.stdout))
        return lib_folder, library


def first_error(output):
    for line in output.splitlines():
        if "error" in line:
            return line.strip()[:300]
    return output.strip().splitlines()[0][:300] if output.strip() else "failed"
