#!/usr/bin/env python3
"""Groups the sources of one target into unity (jumbo) batches that cannot
change what any file means.

In a batch the files are included one after the other into one translation
unit, so whatever a file declares outside its classes and functions (its
helpers in an anonymous namespace, file constants, free functions, types,
using-directives) is also seen by the files after it. A name one file defines
and another file only uses (say a helper `modulo(double)` beside a header's
`modulo(int)`) could then silently pick the other file's overload.
Two files share a batch only when
  - neither uses (or defines) an identifier that the other defines at
    namespace scope, and
  - the headers only one of them includes declare none of the other's own
    names, and no two headers that define one name (or declare functions of
    one name) and that no source includes together meet, and
  - a file follows in its batch only files whose using-directives it has
    itself, and neither file names a name the other's using-declarations
    bring.
Everything else may be batched. The scan is deliberately coarse (a name it
cannot place is taken as defined), so it errs on the side of smaller batches.

  unity_groups.py BATCH_SIZE FILE...   prints "group;file;..." (a CMake list)
                                       in the order the batches include them
  unity_groups.py --explain A B        why A and B may not share a batch
"""
import os
import re
import sys

KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
nullptr operator or or_eq private protected public register reinterpret_cast requires return
short signed sizeof static static_assert static_cast struct switch template this thread_local
throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
xor xor_eq final override
""".split())

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\d[\w.']*|\S")


def strip(text):
    """Source without comments, string and character literals and
    preprocessor lines (their line structure is kept)."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start and c == '#':
            # a preprocessor line, with its continuations
            while i < n and text[i] != '\n':
                if text[i] == '\\' and i + 1 < n and text[i + 1] == '\n':
                    i += 1
                i += 1
            continue
        if c == '/' and text.startswith('//', i):
            while i < n and text[i] != '\n':
                i += 1
            continue
        if c == '/' and text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
            out.append(' ')
            continue
        if c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(')' + m.group(1) + '"', i)
                i = n if end < 0 else end + len(m.group(1)) + 2
                out.append(' "" ')
                at_line_start = False
                continue
        if c in '"\'':
            # a digit separator (1'000) is not a character literal
            if c == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                if text[j] == '\\':
                    j += 1
                elif text[j] == '\n':
                    break
                j += 1
            i = j + 1
            out.append(' "" ' if c == '"' else " 0 ")
            at_line_start = False
            continue
        out.append(c)
        if c == '\n':
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        i += 1
    return ''.join(out)


def scan(path):
    """(names the file keeps to itself, identifiers it names unqualified,
    using lines, the project headers it reaches) of one source."""
    defined, used, usings, _ = scan_tokens(path)
    # A name the file keeps to itself, or one no header declares, may be
    # seen by no other file of its batch; the definition of what a header
    # declares may.
    own = {name for name, is_local in defined if is_local or name not in header_names()}
    return own, used, usings, frozenset(included_headers(path))


def scan_tokens(path):
    """(declared (name, file-local) pairs, used identifiers, using lines,
    names defined with a body or a value, and functions)."""
    with open(path, encoding='utf-8', errors='replace') as f:
        tokens = TOKEN.findall(strip(f.read()))
    defined, usings = set(), set()
    # What a file names unqualified: a name qualified by a namespace or a
    # class (math::kPi) or a member (x.linha) cannot find another file's own.
    used = set()
    for i, t in enumerate(tokens):
        if t[0].isalpha() or t[0] == '_':
            before = tokens[i - 1] if i else ''
            if before in ('.', '->') or (before == '::' and i >= 2 and is_ident(tokens[i - 2])):
                continue
            used.add(t)
    stack = []          # kind of each open brace: 'ns' (namespace, extern) or 'x'
    stmt = []           # tokens of the statement so far at namespace scope
    parens = 0
    bodies = set()      # names defined here (not only declared) and functions
    called = None       # the name before the statement's first parenthesis

    def at_namespace_scope():
        return all(k != 'x' for k in stack)

    def local():
        return 'anon' in stack or 'static' in stmt

    for i, t in enumerate(tokens):
        if not at_namespace_scope():
            if t == '{':
                stack.append('x')
            elif t == '}':
                stack.pop()
                if at_namespace_scope():
                    stmt, parens, called = [], 0, None
            continue
        if t == '{' and parens == 0:
            head = stmt
            if head and head[0] in ('namespace', 'extern') or head[:2] == ['inline', 'namespace']:
                # namespace a::b { / namespace { (file-local) / extern "C" {
                stack.append('ns' if head[-1] != 'namespace' else 'anon')
                stmt, parens, called = [], 0, None
                continue
            name = take_name(head, defined, local())
            if name:
                bodies.add(name)            # struct X { / enum X {
            elif '(' in head and called:
                bodies.add(called)          # a function with its body
            stack.append('x')
            stmt, parens, called = [], 0, None
            continue
        if t == '}':
            if stack:
                stack.pop()
            stmt, parens, called = [], 0, None
            continue
        if t == ';' and parens == 0:
            if stmt and stmt[0] == 'using':
                if len(stmt) >= 3 and stmt[2] == '=':
                    defined.add((stmt[1], True))  # using Alias = ...;
                    bodies.add(stmt[1])
                else:
                    usings.add(' '.join(stmt))   # using namespace x; / using x::y;
            elif stmt and stmt[0] == 'namespace' and '=' in stmt:
                defined.add((stmt[1], True))      # namespace alias
            else:
                take_name(stmt, defined, local())
            stmt, parens, called = [], 0, None
            continue
        if t == '(':
            if parens == 0:
                called = take_name(stmt, defined, local(), call=True)
                if called:
                    bodies.add(called)      # a function (overloads may split)
            parens += 1
        elif t == ')':
            parens = max(0, parens - 1)
        elif t in ('=', '[') and parens == 0:
            name = take_name(stmt, defined, local())
            if t == '=' and name:
                bodies.add(name)            # a variable with its value
        stmt.append(t)
    return defined, used, usings, bodies


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
_includes = {}
_header_scans = {}
_definers = None


def direct_includes(path):
    """The project headers a file includes by name, resolved as the build does."""
    if path not in _includes:
        with open(path, encoding='utf-8', errors='replace') as f:
            names = INCLUDE.findall(f.read())
        found = []
        for name in names:
            for base in (os.path.dirname(path), os.path.join(ROOT, 'src'), os.path.join(ROOT, 'tests')):
                candidate = os.path.normpath(os.path.join(base, name))
                if candidate.endswith('.h') and os.path.isfile(candidate):
                    found.append(candidate)
                    break
        _includes[path] = found
    return _includes[path]


def included_headers(path):
    """Every project header a file reaches through its includes."""
    seen, todo = set(), list(direct_includes(path))
    while todo:
        h = todo.pop()
        if h not in seen:
            seen.add(h)
            todo.extend(direct_includes(h))
    return seen


def header_scan(header):
    if header not in _header_scans:
        _header_scans[header] = scan_tokens(header)
    return _header_scans[header]


def project_headers():
    for top in ('src', 'tests', 'benchmarks'):
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in sorted(names):
                if name.endswith('.h'):
                    yield os.path.normpath(os.path.join(folder, name))


def header_definers():
    """name -> the headers that define it at namespace scope, or declare a
    function of that name (an overload set split over two headers)."""
    global _definers
    if _definers is None:
        _definers = {}
        for h in project_headers():
            for name in header_scan(h)[3]:
                _definers.setdefault(name, set()).add(h)
    return _definers


_header_names = None


def header_names():
    """Every identifier of the project's headers."""
    global _header_names
    if _header_names is None:
        _header_names = set()
        for h in project_headers():
            with open(h, encoding='utf-8', errors='replace') as f:
                _header_names.update(t for t in TOKEN.findall(strip(f.read())) if is_ident(t))
    return _header_names


def take_name(stmt, defined, is_local, call=False):
    """The name a namespace-scope declaration defines, from its tokens so far,
    with whether the file keeps it to itself."""
    if stmt[:1] == ['template']:
        # template <class T, ...>: the parameters are not what is declared
        depth = 0
        for k, t in enumerate(stmt):
            depth += (t == '<') - (t == '>')
            if t == '>' and depth == 0:
                stmt = stmt[k + 1:]
                break
    if not stmt:
        return
    kinds = ('struct', 'class', 'union', 'enum')
    for k, t in enumerate(stmt):
        if t in kinds:
            rest = [x for x in stmt[k + 1:] if x not in ('class', 'struct', 'final')]
            names = [x for x in rest if is_ident(x)]
            if names and '(' not in stmt[:k]:
                defined.add((names[0], is_local))
                return names[0]
    if 'operator' in stmt:
        defined.add(('operator', is_local))
        return 'operator'
    last = stmt[-1]
    if not is_ident(last):
        return
    if len(stmt) >= 2 and stmt[-2] in ('::', '.', '->'):
        return          # a qualified definition: Class::member(...) or a member
    if call and (last.isupper() or len(stmt) == 1):
        return          # a macro (TEST(...), ZARV_WINDOW_TEST(...)) or a call statement
    defined.add((last, is_local))
    return last


def is_ident(t):
    return (t[0].isalpha() or t[0] == '_') and t not in KEYWORDS


def clash(a, b):
    da, ua, sa, ha = a
    db, ub, sb, hb = b
    reasons = []
    shared = (da & ub) | (db & ua)
    if shared:
        reasons.append('names: ' + ', '.join(sorted(shared)[:8]))
    # using namespace x: every name of x. A batch puts the file with fewer
    # directives first, so a file may only follow one whose directives it
    # has itself: the directives of the two must be one within the other.
    directives = {u for u in sa ^ sb if u.startswith('using namespace ')}
    if directives and not (directive_set(sa) <= directive_set(sb) or directive_set(sb) <= directive_set(sa)):
        reasons.append('using: ' + '; '.join(sorted(directives)[:4]))
    # using x::y: the name y, unless the other file has the same declaration.
    brought = {u.split()[-1] for u in sa - sb if u not in directives} & ub
    brought |= {u.split()[-1] for u in sb - sa if u not in directives} & ua
    if brought:
        reasons.append('using names: ' + ', '.join(sorted(brought)[:8]))
    # The headers only the other file includes: what they declare meets the
    # file's own names (a helper beside a header's overload).
    met = set()
    for h in hb - ha:
        met |= da & header_declared(h)
    for h in ha - hb:
        met |= db & header_declared(h)
    if met:
        reasons.append('header names: ' + ', '.join(sorted(met)[:8]))
    # Two headers that define one name (or declare functions of one name) and
    # that no source includes together.
    for h in ha - hb:
        others = conflicting_headers().get(h)
        if others and others & hb:
            reasons.append('headers: ' + os.path.relpath(h, ROOT) + ' / ' +
                           ', '.join(os.path.relpath(o, ROOT) for o in sorted(others & hb)))
            break
    return reasons


def directive_set(usings):
    return {u for u in usings if u.startswith('using namespace ')}


def header_declared(h):
    return {name for name, _ in header_scan(h)[0]}


_conflicts = None


def conflicting_headers():
    """header -> the headers that define one of its names (or declare a
    function of the same name) and that no source of the project includes
    together with it."""
    global _conflicts
    if _conflicts is None:
        _conflicts = {}
        pairs = set()
        for name, headers in header_definers().items():
            hs = sorted(headers)
            for i in range(len(hs)):
                for j in range(i + 1, len(hs)):
                    pairs.add((hs[i], hs[j]))
        if pairs:
            reaches = [included_headers(f) for f in project_sources()]
            for h1, h2 in pairs:
                if not any(h1 in r and h2 in r for r in reaches):
                    _conflicts.setdefault(h1, set()).add(h2)
                    _conflicts.setdefault(h2, set()).add(h1)
    return _conflicts


def project_sources():
    for top in ('src', 'tests', 'benchmarks'):
        for folder, _, names in os.walk(os.path.join(ROOT, top)):
            for name in sorted(names):
                if name.endswith('.cpp'):
                    yield os.path.normpath(os.path.join(folder, name))


def main(argv):
    if len(argv) == 4 and argv[1] == '--explain':
        print('\n'.join(clash(scan(argv[2]), scan(argv[3]))) or 'no clash')
        return 0
    size = int(argv[1])
    info = {f: scan(f) for f in argv[2:]}
    # The files with the most clashes are placed first (fewer batches); the
    # order is fixed by the names, so a configure gives the same batches.
    degree = {f: sum(1 for o in info if o != f and clash(info[f], info[o])) for f in info}
    files = sorted(info, key=lambda f: (-degree[f], f))
    groups = []          # [files]
    for f in files:
        for g in groups:
            if len(g) < size and not any(clash(info[f], info[o]) for o in g):
                g.append(f)
                break
        else:
            groups.append([f])
    out = []
    for n, g in enumerate(groups):
        # fewer using-directives first: no file sees a directive it lacks
        for f in sorted(g, key=lambda f: (len(directive_set(info[f][2])), f)):
            out.append(f'{n};{f}')
    sys.stdout.write(';'.join(out))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
