#!/usr/bin/env python3
"""scripts/check-unwind-table.py on small ELF files made here: one whose
search table finds a function through a zero-range frame description (the
fault the check is for), one whose table finds the function's own."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-unwind-table.py")

# Where the two functions start, and an empty part of none (a zero-range
# FDE that shadows no function).
FUNCTION, OTHER, EMPTY = 0x2000, 0x3000, 0x4000
EH_FRAME, EH_FRAME_HDR = 0x400, 0x600  # where the sections lie, in the file and in memory


def uleb(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def padded(record):
    """A CIE or FDE with its length, padded to 4 bytes."""
    record += b"\0" * (-(len(record) + 4) % 4)
    return struct.pack("<I", len(record)) + record


def eh_frame(shadowed):
    """A CIE and four FDEs: the function's own, an empty one where the
    function starts, the other function's, the empty part's. Returns the
    section and the addresses of the FDEs the table names."""
    cie = padded(struct.pack("<IB", 0, 1) + b"zR\0" + uleb(1) + b"\x78" + b"\x10" + uleb(1) + b"\x1b")
    data = bytearray(cie)
    starts = []
    for begin, pc_range in ((FUNCTION, 0x40), (FUNCTION, 0), (OTHER, 0x10), (EMPTY, 0)):
        at = len(data)
        cie_pointer = at + 4  # from the CIE pointer's own place back to the CIE at 0
        field = EH_FRAME + at + 8  # pc-relative to the begin field itself
        data += padded(struct.pack("<Iii", cie_pointer, begin - field, pc_range) + uleb(0))
        starts.append(EH_FRAME + at)
    data += b"\0" * 4
    return bytes(data), (starts[1] if shadowed else starts[0], starts[2], starts[3])


def eh_frame_hdr(function_fde, other_fde, empty_fde):
    table = [(FUNCTION, function_fde), (OTHER, other_fde), (EMPTY, empty_fde)]
    data = struct.pack("<BBBBiI", 1, 0x1B, 0x03, 0x3B, EH_FRAME - (EH_FRAME_HDR + 4), len(table))
    for start, fde in table:
        data += struct.pack("<ii", start - EH_FRAME_HDR, fde - EH_FRAME_HDR)
    return data


def elf(shadowed):
    """A shared library of sections only: .eh_frame, .eh_frame_hdr and a
    symbol for each function."""
    frames, fdes = eh_frame(shadowed)
    header = eh_frame_hdr(*fdes)
    strings = b"\0shadowed_function\0other_function\0"
    symbols = bytes(24) + struct.pack("<IBBHQQ", 1, 0x12, 0, 1, FUNCTION, 0x40) + \
        struct.pack("<IBBHQQ", 19, 0x12, 0, 1, OTHER, 0x10)
    names = b"\0.eh_frame\0.eh_frame_hdr\0.symtab\0.strtab\0.shstrtab\0"
    contents = [(b"", 0, 0, 0, 0), (frames, 1, 1, EH_FRAME, 0), (header, 11, 1, EH_FRAME_HDR, 0),
                (symbols, 25, 2, 0x800, 4), (strings, 33, 3, 0xA00, 0), (names, 41, 3, 0xB00, 0)]
    image = bytearray(0xC00)
    sections = b""
    for data, name, kind, offset, link in contents:
        image[offset:offset + len(data)] = data
        entry_size = 24 if kind == 2 else 0
        sections += struct.pack("<IIQQQQIIQQ", name, kind, 2 if kind == 1 else 0, offset if kind == 1 else 0,
                                offset, len(data), link, 0, 8, entry_size)
    identity = b"\x7fELF" + bytes([2, 1, 1]) + bytes(9)
    image[:64] = identity + struct.pack("<HHIQQQIHHHHHH", 3, 62, 1, 0, 0, len(image), 0, 64, 0, 0, 64,
                                        len(contents), len(contents) - 1)
    return bytes(image) + sections


def check(*paths):
    run = subprocess.run([sys.executable, SCRIPT, *paths], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


class CheckUnwindTableTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def library(self, name, shadowed):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as f:
            f.write(elf(shadowed))
        return path

    def test_each_shadowed_function_fails_the_check_whichever_file_it_is_in(self):
        cases = [
            ("a shadowed function alone", [True], 1, 1),
            ("a sound file alone", [False], 0, 0),
            ("the shadowed file first", [True, False], 1, 1),
            ("the shadowed file last", [False, True], 1, 1),
            ("two shadowed files", [True, True], 1, 2),
        ]
        for name, shadowed, code, found in cases:
            with self.subTest(name):
                for old in os.listdir(self.folder.name):
                    os.remove(os.path.join(self.folder.name, old))
                paths = [self.library(f"lib{k}.so", s) for k, s in enumerate(shadowed)]
                # A build folder walked, and the same files named one by one.
                for args in ([self.folder.name], paths):
                    status, output = check(*args)
                    self.assertEqual(status, code, output)
                    self.assertIn(f"{found} shadowed unwind table entries in {len(paths)} ELF files", output)
                    self.assertEqual(output.count("shadowed_function: its unwind entry is shadowed"), found, output)
                    self.assertNotIn("other_function", output)

    def test_nothing_to_check_or_a_table_pointing_at_no_entry_is_not_a_pass(self):
        self.assertEqual(check(self.folder.name)[0], 2)
        path = self.library("libbroken.so", False)
        with open(path, "r+b") as f:
            # The function's table entry points 4 bytes past its FDE.
            f.seek(EH_FRAME_HDR + 16)
            (fde,) = struct.unpack("<i", f.read(4))
            f.seek(EH_FRAME_HDR + 16)
            f.write(struct.pack("<i", fde + 4))
        status, output = check(path)
        self.assertEqual(status, 2, output)
        self.assertIn("where no FDE begins", output)


if __name__ == "__main__":
    unittest.main()
