#!/usr/bin/env python3
"""Checks that the unwinder finds every function's unwind entry in a build.

An exception is unwound through a function only if the unwinder finds that
function's frame description (FDE) in its ELF file's .eh_frame_hdr search
table. A zero-range FDE (an empty cold part of a function split by the
optimiser) starts where the next function starts; when the linker keeps it
in the table in place of that function's real FDE, the function's frame is
not found and an exception through it ends the program.

    scripts/check-unwind-table.py <build folder or ELF file>...

Reads every executable and shared library found (object files and CMake's
own probes left out), and counts the search table's entries that point at a
zero-range FDE whose start is also the start of an FDE with a range: the
entries that shadow a function. Names each such function, and exits 1 when
any is found (2 when there is nothing to check or a file cannot be read).
"""

import os
import shutil
import struct
import subprocess
import sys

ET_EXEC, ET_DYN = 2, 3
DW_EH_PE_OMIT = 0xFF


class FormatError(Exception):
    pass


class Reader:
    """Reads DWARF exception-handling values of one section, little-endian."""

    def __init__(self, data, address):
        self.data = data
        self.address = address  # where data[0] lies in memory

    def uleb(self, pos, signed=False):
        result = shift = 0
        while True:
            byte = self.data[pos]
            pos += 1
            result |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                if signed and byte & 0x40:
                    result -= 1 << shift
                return result, pos

    def sleb(self, pos):
        return self.uleb(pos, signed=True)

    def value(self, pos, encoding):
        """A value in the format of the encoding's low nibble, without its application."""
        form = encoding & 0x0F
        if form == 0x01:
            return self.uleb(pos)
        if form == 0x09:
            return self.sleb(pos)
        formats = {0x00: "<Q", 0x02: "<H", 0x03: "<I", 0x04: "<Q", 0x0A: "<h", 0x0B: "<i", 0x0C: "<q"}
        if form not in formats:
            raise FormatError(f"pointer encoding {encoding:#x} not known")
        size = struct.calcsize(formats[form])
        return struct.unpack_from(formats[form], self.data, pos)[0], pos + size

    def pointer(self, pos, encoding, data_base=0):
        """An encoded pointer: pc-relative to its own place or relative to the data base."""
        raw, end = self.value(pos, encoding)
        application = encoding & 0x70
        if application == 0x10:
            raw += self.address + pos
        elif application == 0x30:
            raw += data_base
        elif application != 0x00:
            raise FormatError(f"pointer encoding {encoding:#x} not known")
        return raw & 0xFFFFFFFFFFFFFFFF, end


def sections(data):
    """The ELF file's sections by name: (address, offset, size), and its type."""
    if data[:4] != b"\x7fELF":
        return None, None
    if data[4] != 2 or data[5] != 1:
        raise FormatError("only 64-bit little-endian ELF files are read")
    e_type = struct.unpack_from("<H", data, 16)[0]
    shoff = struct.unpack_from("<Q", data, 0x28)[0]
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", data, 0x3A)
    headers = []
    for i in range(shnum):
        name, _, _, addr, offset, size, link, _, _, entsize = struct.unpack_from(
            "<IIQQQQIIQQ", data, shoff + i * shentsize)
        headers.append((name, addr, offset, size, link, entsize))
    names_offset = headers[shstrndx][2] if shnum else 0
    by_name = {}
    for name, addr, offset, size, link, entsize in headers:
        end = data.index(b"\0", names_offset + name)
        by_name[data[names_offset + name:end].decode()] = (addr, offset, size, link, entsize, headers)
    return e_type, by_name


def frame_entries(data, eh_frame):
    """Every FDE of .eh_frame by its address: (function start, range)."""
    addr, offset, size = eh_frame[:3]
    reader = Reader(data[offset:offset + size], addr)
    cie_encodings = {}
    fdes = {}
    pos = 0
    while pos + 4 <= size:
        start = pos
        length = struct.unpack_from("<I", reader.data, pos)[0]
        pos += 4
        if length == 0:
            continue  # a terminator; the linker may leave some between input sections
        if length == 0xFFFFFFFF:
            length = struct.unpack_from("<Q", reader.data, pos)[0]
            pos += 8
        end = pos + length
        id_pos = pos
        cie_id = struct.unpack_from("<I", reader.data, pos)[0]
        pos += 4
        if cie_id == 0:
            cie_encodings[start] = cie_fde_encoding(reader, pos)
        else:
            cie = id_pos - cie_id
            if cie not in cie_encodings:
                raise FormatError(f"FDE at {addr + start:#x} names no CIE before it")
            encoding = cie_encodings[cie]
            begin, pos = reader.pointer(pos, encoding)
            pc_range, pos = reader.value(pos, encoding)
            fdes[addr + start] = (begin, pc_range)
        pos = end
    return fdes


def cie_fde_encoding(reader, pos):
    """The encoding of the pointers in the FDEs of the CIE whose fields begin at pos."""
    version = reader.data[pos]
    pos += 1
    end = reader.data.index(b"\0", pos)
    augmentation = reader.data[pos:end].decode()
    pos = end + 1
    if "eh" in augmentation:
        pos += 8
    _, pos = reader.uleb(pos)  # code alignment
    _, pos = reader.sleb(pos)  # data alignment
    if version == 1:
        pos += 1  # return address register
    else:
        _, pos = reader.uleb(pos)
    encoding = 0x00
    if augmentation.startswith("z"):
        _, pos = reader.uleb(pos)
        for letter in augmentation[1:]:
            if letter == "L":
                pos += 1
            elif letter == "P":
                personality = reader.data[pos]
                _, pos = reader.pointer(pos + 1, personality)
            elif letter == "R":
                encoding = reader.data[pos]
                pos += 1
            elif letter not in "SB":
                raise FormatError(f"CIE augmentation {augmentation!r} not known")
    return encoding


def search_table(data, eh_frame_hdr):
    """The (function start, FDE address) entries of .eh_frame_hdr's table."""
    addr, offset, size = eh_frame_hdr[:3]
    reader = Reader(data[offset:offset + size], addr)
    version, frame_enc, count_enc, table_enc = reader.data[:4]
    if version != 1:
        raise FormatError(f".eh_frame_hdr version {version}")
    pos = 4
    _, pos = reader.pointer(pos, frame_enc, addr)
    if count_enc == DW_EH_PE_OMIT or table_enc == DW_EH_PE_OMIT:
        return []
    count, pos = reader.pointer(pos, count_enc, addr)
    entries = []
    for _ in range(count):
        start, pos = reader.pointer(pos, table_enc, addr)
        fde, pos = reader.pointer(pos, table_enc, addr)
        entries.append((start, fde))
    return entries


def function_names(data, found, addresses):
    """The symbol names of functions starting at the addresses, demangled where c++filt is installed."""
    names = {}
    for table in (".symtab", ".dynsym"):
        if table not in found:
            continue
        _, offset, size, link, entsize, headers = found[table]
        strings = headers[link][2]
        for pos in range(offset, offset + size, entsize or 24):
            name, info, _, _, value, length = struct.unpack_from("<IBBHQQ", data, pos)
            # The empty part that shadows the function has a symbol of its
            # own there, of no size.
            if value in addresses and info & 0xF == 2 and length > 0 and value not in names:
                names[value] = data[strings + name:data.index(b"\0", strings + name)].decode()
    if names and shutil.which("c++filt"):
        keys = list(names)
        out = subprocess.run(["c++filt"], input="\n".join(names[k] for k in keys), capture_output=True,
                             text=True, check=True).stdout.splitlines()
        names.update(zip(keys, out))
    return names


def shadowed_entries(path):
    """The shadowed functions of one ELF file: [(start, name)]; None for a file not to check."""
    with open(path, "rb") as f:
        data = f.read()
    e_type, found = sections(data)
    if e_type not in (ET_EXEC, ET_DYN):
        return None
    if ".eh_frame_hdr" not in found or ".eh_frame" not in found:
        return []
    fdes = frame_entries(data, found[".eh_frame"])
    real_starts = {begin for begin, pc_range in fdes.values() if pc_range > 0}
    shadowed = []
    for start, fde in search_table(data, found[".eh_frame_hdr"]):
        if fde not in fdes:
            raise FormatError(f"the search table points at {fde:#x}, where no FDE begins")
        begin, pc_range = fdes[fde]
        if pc_range == 0 and begin in real_starts:
            shadowed.append(start)
    names = function_names(data, found, set(shadowed))
    return [(start, names.get(start, "?")) for start in shadowed]


def elf_files(root):
    """The executables and shared libraries under a build folder (CMake's probes left out)."""
    if os.path.isfile(root):
        yield root
        return
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(s for s in subfolders if s != "CMakeFiles")
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith(".o") or os.path.islink(path) or not os.path.isfile(path):
                continue
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    yield path


def main(roots):
    if not roots:
        print("usage: scripts/check-unwind-table.py <build folder or ELF file>...", file=sys.stderr)
        return 2
    checked = total = 0
    for root in roots:
        for path in elf_files(root):
            try:
                shadowed = shadowed_entries(path)
            except (FormatError, IndexError, struct.error, ValueError) as error:
                print(f"{path}: cannot be read: {error}", file=sys.stderr)
                return 2
            if shadowed is None:
                continue
            checked += 1
            total += len(shadowed)
            for start, name in shadowed:
                print(f"{path}: {start:#x} {name}: its unwind entry is shadowed by a zero-range one")
    if checked == 0:
        print("no executable or shared library found in " + " ".join(roots), file=sys.stderr)
        return 2
    print(f"{total} shadowed unwind table entries in {checked} ELF files")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
