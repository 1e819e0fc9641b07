"""The breaks the loop makes in one C++ source: each a small change of one rule.

In the SQL of string constants:
  sql-key    a condition on a column (`X = ?`, `A.X = B.X`) made always true
  sql-range  a range bound moved by one (`<` and `<=`, `>` and `>=`, either
             end of a BETWEEN)
  sql-minmax MAX for MIN and back
In the C++ code:
  cpp-rel    a relational operator moved by one (`<` and `<=`, `>` and `>=`)
  cpp-const  an integer constant of a comparison moved by one, the other way
             than cpp-rel moves the operator (== and != one up)
  cpp-cond   an operand of an `&&`/`||` chain dropped, in the condition of an
             `if` or the value of a `return`

A break is (path, offset, length, replacement, kind, line, description):
applying it replaces text[offset:offset + length] by the replacement.
"""

import dataclasses
import re

KINDS = ("sql-key", "sql-range", "sql-minmax", "cpp-rel", "cpp-const", "cpp-cond")


@dataclasses.dataclass(frozen=True)
class Break:
    path: str
    offset: int
    length: int
    replacement: str
    kind: str
    line: int
    before: str

    def apply(self, text):
        return text[:self.offset] + self.replacement + text[self.offset + self.length:]

    def change(self):
        return f"{squeeze(self.before)!r} -> {squeeze(self.replacement)!r}"

    def where(self, text):
        """The source line of the change, as it reads there."""
        start = text.rfind("\n", 0, self.offset) + 1
        end = text.find("\n", self.offset)
        return squeeze(text[start:end if end >= 0 else len(text)])

    def key(self):
        """Names the break across runs while its text stays as it is."""
        return f"{self.path}:{self.line}:{self.kind}:{squeeze(self.before)}->{squeeze(self.replacement)}"


def squeeze(text):
    return " ".join(text.split())


# ---------------------------------------------------------------- lexing

@dataclasses.dataclass
class Literal:
    start: int  # the content's first character in the source
    end: int    # one past its last


def scan(text):
    """The source with comments, preprocessor lines and string contents
    blanked (same length, newlines kept), and the string literals."""
    masked = list(text)
    literals = []
    i, n = 0, len(text)
    line_start = True

    def blank(a, b, fill=" "):
        for k in range(a, b):
            if masked[k] != "\n":
                masked[k] = fill

    while i < n:
        c = text[i]
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c in " \t":
            i += 1
            continue
        if line_start and c == "#":
            j = i
            while j < n and (text[j] != "\n" or text[j - 1] == "\\"):
                j += 1
            blank(i, j)
            i = j
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(', text[i:i + 24])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            begin = i + raw.end()
            end = text.find(close, begin)
            end = n if end < 0 else end
            literals.append(Literal(begin, end))
            blank(begin, end, "s")
            i = end + len(close)
            continue
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            literals.append(Literal(i + 1, j))
            blank(i + 1, j, "s")
            i = j + 1
            continue
        if c == "'" and not (i > 0 and text[i - 1].isalnum()):  # not a digit separator
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j, "c")
            i = j + 1
            continue
        i += 1
    return "".join(masked), literals


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


# ---------------------------------------------------------------- SQL

SQL_WORDS = re.compile(r"\b(SELECT|INSERT|UPDATE|DELETE|WHERE|AND|OR|FROM|JOIN|ON|HAVING|GROUP BY|ORDER BY)\b")
IDENT = r"[A-Za-z_][A-Za-z_0-9]*"
COLUMN = rf"(?:{IDENT}\.)?{IDENT}"
KEYWORDS = {"AND", "OR", "NOT", "NULL", "WHERE", "ON", "SELECT", "FROM", "CASE", "WHEN", "THEN", "ELSE", "END",
            "IS", "IN", "LIKE", "BETWEEN", "EXISTS", "SET", "AS", "BY", "JOIN", "HAVING", "TRUE", "FALSE"}
CONDITION_BEFORE = re.compile(r"(?:\b(?:WHERE|AND|OR|ON|HAVING|WHEN|NOT)|\()\s*$", re.IGNORECASE)


def sql_groups(text, masked, literals):
    """Adjacent literals (joined by the compiler) as (content, offsets):
    offsets[k] is where content[k] lies in the source."""
    groups = []
    current = None
    previous_end = None
    for literal in literals:
        joined = current is not None and masked[previous_end + 1:literal.start - 1].strip() == ""
        if not joined:
            current = ([], [])
            groups.append(current)
        current[0].append(text[literal.start:literal.end])
        current[1].extend(range(literal.start, literal.end))
        previous_end = literal.end
    result = []
    for parts, offsets in groups:
        content = "".join(parts)
        if SQL_WORDS.search(content):
            result.append((content, offsets))
    return result


def operand_before(content, end):
    """The start of the operand that ends at content[end - 1]: a column, or a
    function call of one (`date(X)`, `CAST(X AS TEXT)`)."""
    i = end
    while i > 0 and content[i - 1] == " ":
        i -= 1
    if i > 0 and content[i - 1] == ")":
        depth = 0
        j = i - 1
        while j >= 0:
            if content[j] == ")":
                depth += 1
            elif content[j] == "(":
                depth -= 1
                if depth == 0:
                    break
            j -= 1
        if j < 0:
            return None
        name = re.search(rf"{IDENT}\s*$", content[:j])
        return name.start() if name else None
    name = re.search(rf"{COLUMN}$", content[:i])
    if not name or name.group(0).upper() in KEYWORDS or name.group(0)[0].isdigit():
        return None
    return name.start()


def contiguous(offsets, a, b):
    """Whether content[a:b] lies in one literal of the source (no seam)."""
    return b > a and offsets[b - 1] - offsets[a] == b - 1 - a


def sql_breaks(path, text, masked, literals, kinds):
    found = []

    def add(content, offsets, a, b, replacement, kind):
        if contiguous(offsets, a, b):
            start = offsets[a]
            found.append(Break(path, start, b - a, replacement, kind, line_of(text, start), content[a:b]))

    for content, offsets in sql_groups(text, masked, literals):
        if "sql-key" in kinds:
            for m in re.finditer(rf"(?<![<>!=])=(?!=)\s*(\?|{COLUMN})(?![\w(.])", content):
                right = m.group(1)
                if right != "?" and (right.upper() in KEYWORDS or "." not in right and
                                     not re.search(rf"\.\s*{IDENT}\s*$", content[:m.start()])):
                    continue  # a join compares columns, one of them named by its table at least
                left = operand_before(content, m.start())
                if left is None or not CONDITION_BEFORE.search(content[:left]):
                    continue
                condition = content[left:m.end()]
                add(content, offsets, left, m.end(), f"({condition} OR 1 = 1)", "sql-key")
        if "sql-range" in kinds:
            for m in re.finditer(r"(?<=[\w)?'\s])\s*(<=|>=|<(?![>=])|>)(?!=)\s*(?=[\w(?':])", content):
                if content[m.start(1) - 1:m.start(1)] in ("<", ">", "!", "="):
                    continue
                op = m.group(1)
                moved = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}[op]
                add(content, offsets, m.start(1), m.end(1), moved, "sql-range")
            for m in re.finditer(r"\bBETWEEN\s+(\S+)\s+AND\s+(\?|[\w.']+)", content, re.IGNORECASE):
                left = operand_before(content, m.start())
                if left is None or "?" in content[left:m.start()] or \
                        re.search(r"\bNOT\s*$", content[:m.start()], re.IGNORECASE):
                    continue
                subject = content[left:m.start()].strip()
                low, high = m.group(1), m.group(2)
                add(content, offsets, left, m.end(), f"{subject} >= {low} AND {subject} < {high}", "sql-range")
                add(content, offsets, left, m.end(), f"{subject} > {low} AND {subject} <= {high}", "sql-range")
        if "sql-minmax" in kinds:
            for m in re.finditer(r"\b(MAX|MIN|Max|Min|max|min)(?=\s*\()", content):
                word = m.group(1)
                other = {"MAX": "MIN", "MIN": "MAX"}[word.upper()]
                other = other if word.isupper() else other.capitalize() if word[0].isupper() else other.lower()
                add(content, offsets, m.start(), m.end(), other, "sql-minmax")
    return found


# ---------------------------------------------------------------- C++

MOVED = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
# The constant's move that the operator's move does not make:
# x < N -> x <= N is x < N + 1, so the constant goes down.
CONSTANT_STEP = {"<": -1, "<=": +1, ">": +1, ">=": -1, "==": +1, "!=": +1}
MIRRORED = {"<": ">", "<=": ">=", ">": "<", ">=": "<=", "==": "==", "!=": "!="}


def cpp_breaks(path, text, masked, kinds):
    found = []
    for m in re.finditer(r"(?<=\S) (<=|>=|<|>|==|!=) (?=\S)", masked):
        op = m.group(1)
        before = masked[m.start() - 1]
        after = masked[m.end()]
        if before in "<>=!-" or after in "<>=":
            continue
        if "cpp-rel" in kinds and op in MOVED:
            found.append(Break(path, m.start(1), len(op), MOVED[op], "cpp-rel", line_of(text, m.start(1)), op))
        if "cpp-const" in kinds:
            right = re.match(rf"({NUMBER})[uUlL]*(?![\w.'])", masked[m.end():])
            left = re.search(rf"(?<![\w.'])({NUMBER})[uUlL]*$", masked[:m.start()])
            if right:
                number, start, step = right.group(1), m.end(), CONSTANT_STEP[op]
            elif left:
                number, start, step = left.group(1), left.start(), CONSTANT_STEP[MIRRORED[op]]
            else:
                continue
            moved = moved_number(number, step)
            if moved is not None:
                found.append(Break(path, start, len(number), moved, "cpp-const", line_of(text, start), number))
    if "cpp-cond" in kinds:
        for m in re.finditer(r"\bif\s*\(", masked):
            open_at = m.end() - 1
            close_at = matching(masked, open_at)
            if close_at is None:
                continue
            begin = open_at + 1
            semicolon = top_level(masked, begin, close_at, ";")
            if semicolon:
                begin = semicolon[-1] + 1
            found.extend(dropped_operands(path, text, masked, begin, close_at))
        for m in re.finditer(r"\breturn\b", masked):
            end = statement_end(masked, m.end())
            if end is not None:
                found.extend(dropped_operands(path, text, masked, m.end(), end))
    return found


def statement_end(masked, begin):
    """The `;` that ends the statement going on at begin."""
    depth = 0
    for i in range(begin, len(masked)):
        c = masked[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return None
        elif c == ";" and depth == 0:
            return i
    return None


def ternary_parts(masked, begin, end):
    """masked[begin:end] cut at its top-level `?` and `:` (not `::`)."""
    cuts = []
    for i in top_level(masked, begin, end, "?") + top_level(masked, begin, end, ":"):
        if masked[i] == ":" and (masked[i - 1] == ":" or masked[i + 1] == ":"):
            continue
        cuts.append(i)
    cuts.sort()
    return list(zip([begin] + [c + 1 for c in cuts], cuts + [end]))


NUMBER = r"0[xX][0-9A-Fa-f]+|[1-9][0-9]*|0"


def moved_number(number, step):
    """The integer literal moved by step, written as it was (hex stays hex)."""
    if number[:2] in ("0x", "0X"):
        value = int(number, 16) + step
        digits = f"{value:0{len(number) - 2}X}" if number[2:].isupper() or number[2:].isdigit() else \
            f"{value:0{len(number) - 2}x}"
        return None if value < 0 else number[:2] + digits
    value = int(number) + step
    return None if value < 0 else str(value)


def matching(masked, open_at):
    pairs = {"(": ")", "[": "]", "{": "}"}
    stack = []
    for i in range(open_at, len(masked)):
        c = masked[i]
        if c in pairs:
            stack.append(pairs[c])
        elif c in ")]}":
            if not stack or stack.pop() != c:
                return None
            if not stack:
                return i
    return None


def top_level(masked, begin, end, token):
    """Where token stands in masked[begin:end] outside any brackets."""
    places = []
    depth = 0
    i = begin
    while i < end:
        c = masked[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif depth == 0 and masked.startswith(token, i):
            places.append(i)
            i += len(token)
            continue
        i += 1
    return places


def dropped_operands(path, text, masked, begin, end):
    """Breaks that drop one operand of the && / || chain in masked[begin:end],
    and of the chains inside its brackets."""
    found = []
    parts = ternary_parts(masked, begin, end)
    if len(parts) > 1:
        for a, b in parts:
            found.extend(dropped_operands(path, text, masked, a, b))
        return found
    seams = sorted(top_level(masked, begin, end, "&&") + top_level(masked, begin, end, "||"))
    if seams:
        bounds = [begin] + [s + 2 for s in seams]
        ends = seams + [end]
        for k, (a, b) in enumerate(zip(bounds, ends)):
            # The operand goes with the operator before it (the first with the one after).
            cut_start, cut_end = (a, bounds[1]) if k == 0 else (ends[k - 1], b)
            while cut_end < end and k == 0 and text[cut_end] == " ":
                cut_end += 1
            while k > 0 and cut_start > begin and text[cut_start - 1] == " ":
                cut_start -= 1
            lead = len(text[a:b]) - len(text[a:b].lstrip())
            found.append(Break(path, cut_start, cut_end - cut_start, "", "cpp-cond", line_of(text, a + lead),
                               text[cut_start:cut_end]))
    # Chains inside brackets of this condition.
    i = begin
    while i < end:
        if masked[i] == "(":
            close = matching(masked, i)
            if close is None or close > end:
                break
            found.extend(dropped_operands(path, text, masked, i + 1, close))
            i = close + 1
        else:
            i += 1
    return found


def breaks_of(path, text, kinds=KINDS):
    masked, literals = scan(text)
    return sql_breaks(path, text, masked, literals, kinds) + cpp_breaks(path, text, masked, kinds)
