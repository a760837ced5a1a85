#!/usr/bin/env python3
"""Writes the built-in thesaurus from the real default XVM configuration and our own texts.

Property names are taken from the configuration files, file by file; every description, macro
text and code comes from the tables in scripts/thesaurus/. Run:
    scripts/gen-thesaurus.py ../shared/testdata/xvm-default src/thesaurus/builtin/thesaurus.tolvane
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'thesaurus'))
import blocks     # noqa: E402  block layout: files, auxiliary blocks, includes, display names
import codes      # noqa: E402  code snippets
import insertwords  # noqa: E402
import macros     # noqa: E402
import properties  # noqa: E402  property descriptions


def strip_comments(text):
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_config(folder):
    """name (lower case) -> (real name, ordered keys, referenced file names)."""
    files = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.xc'):
            continue
        with open(os.path.join(folder, name), encoding='utf-8-sig') as f:
            text = strip_comments(f.read())
        refs = [r.lower() for r in re.findall(r'"([^"\n]+\.xc)"', text)]
        text = re.sub(r'\$\{\s*"[^"]*"\s*:\s*"[^"]*"\s*\}', '0', text)
        keys = []
        for k in re.findall(r'"([^"\n]+)"\s*:', text):
            if k not in keys:
                keys.append(k)
        files[name.lower()] = (name, keys, refs)
    return files


def reachable_keys(files, name):
    seen, todo, keys = set(), [name], set()
    while todo:
        n = todo.pop()
        if n in seen or n not in files:
            continue
        seen.add(n)
        keys.update(files[n][1])
        todo.extend(files[n][2])
    return keys


def dump(value, indent=0):
    """JSON with every object or array that fits in one line of 160 characters kept on one."""
    flat = json.dumps(value, ensure_ascii=False, separators=(', ', ': '))
    if indent + len(flat) <= 160 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = ' ' * (indent + 2)
    if isinstance(value, dict):
        parts = [pad + json.dumps(k, ensure_ascii=False) + ': ' + dump(v, indent + 2)
                 for k, v in value.items()]
        return '{\n' + ',\n'.join(parts) + '\n' + ' ' * indent + '}'
    parts = [pad + dump(v, indent + 2) for v in value]
    return '[\n' + ',\n'.join(parts) + '\n' + ' ' * indent + ']'


def quoted(key):
    return '"' + key + '"'


def main():
    folder, target = sys.argv[1], sys.argv[2]
    files = read_config(folder)
    layout = blocks.PROPERTY_BLOCKS
    includes = {name: layout_entry.get('include', []) for name, layout_entry in layout}

    def includers(block):
        direct = [n for n, inc in includes.items() if block in inc]
        result = set()
        for n in direct:
            result |= {n} if not n.startswith('#') else includers(n)
        return result

    # An auxiliary block keeps only the names that every file including it really has.
    aux_keys = {}
    for name, layout_entry in layout:
        if not name.startswith('#'):
            continue
        users = [u for u in includers(name) if u in files]
        keys = [k for k in layout_entry['keys']
                if all(k in reachable_keys(files, u) for u in users)]
        aux_keys[name] = keys

    def resolved(name, stack=()):
        keys = []
        for inc in includes.get(name, []):
            if inc in stack:
                continue
            keys += aux_keys.get(inc, []) + own.get(inc, []) + resolved(inc, stack + (name,))
        return keys

    own = {}
    common = blocks.FOR_ALL
    for name, layout_entry in layout:
        if name.startswith('#'):
            own[name] = aux_keys[name]
        elif name == '$for_all':
            own[name] = list(common)
        elif name == '$for_other':
            own[name] = list(layout_entry['keys'])
        else:
            real = files[name][1]
            skip = set(resolved(name)) | set(common) | set(layout_entry.get('skip', []))
            own[name] = [k for k in real if k not in skip][:layout_entry.get('limit', 10**6)]

    total = sum(len(v) for v in own.values())
    links = sum(len(v) for v in includes.values())
    missing = sorted({k for v in own.values() for k in v if not properties.has(k)})
    for name, keys in own.items():
        assert len(keys) == len(set(keys)), name
    print(f'property blocks {len(layout)}, entries {total}, links {links}', file=sys.stderr)
    if missing:
        print('no description for: ' + ' '.join(missing), file=sys.stderr)
        sys.exit(1)

    property_files = []
    for name, layout_entry in layout:
        body = {}
        if includes[name]:
            body['include'] = includes[name]
        body['words'] = [{quoted(k): list(properties.describe(k, name))} for k in own[name]]
        property_files.append({name: body})

    for name, _, names in macros.BLOCKS:
        assert len(names) == len(set(names)), name
    macro_items = [{m: [ru, en]} for m, ru, en in macros.ITEMS]
    macro_files = []
    for name, inc, names in macros.BLOCKS:
        body = {}
        if inc:
            body['include'] = inc
        body['list'] = names
        macro_files.append({name: body})
    code_list = [{'key': key, 'showin': {'insertlist': shown, 'popupmenu': shown},
                  text: [ru, en]} for key, text, shown, ru, en in codes.build()]

    document = {
        'system': {'version': '1.4', 'date': '12.11.2023', 'author': 'Tolvane',
                   'description': 'for XVM 5.0.0 and earlier'},
        'visualblocknames': {k: list(v) for k, v in blocks.DISPLAY_NAMES.items()},
        'property': {'files': property_files},
        'macros': {'items': macro_items, 'files': macro_files},
        'code': {'autosubstitution': {'symbolofcursorposition': '|'},
                 'files': [{'$for_all': {'codes': code_list}}]},
        'insertwords': {'files': [{'$for_all': {'insertlist': insertwords.GROUPS}}]},
    }
    text = dump(document)
    with open(target, 'w', encoding='utf-8-sig', newline='\r\n') as f:
        f.write(text + '\n')
    print(f'macros {len(macro_items)} described, {len(macro_files)} blocks, '
          f'{sum(len(b[2]) for b in macros.BLOCKS)} entries, '
          f'{sum(len(b[1]) for b in macros.BLOCKS)} links; codes {len(code_list)}, shown '
          f'{sum(1 for c in code_list if c["showin"]["insertlist"])}', file=sys.stderr)


if __name__ == '__main__':
    main()
