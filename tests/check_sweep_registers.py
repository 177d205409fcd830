"""Fails if the step loop of any sweep in FILES touches the stack.

    check_sweep_registers.py [--expect-found] OBJDUMP FILE...

A sweep is a function whose name has "sweep" in it; its step loop is the
loop (a backward jump and what it jumps over) with the most vector mins. A
load or store at the stack or frame pointer there is a spill of the chain,
which slows every step. With --expect-found, fails unless there is one: the
check's own test.
"""
import re
import subprocess
import sys

FUNCTION = re.compile(r"^[0-9a-f]+ <(.*)>:$")
INSTRUCTION = re.compile(r"^\s+([0-9a-f]+):\s+(\S+)\s*(.*)$")
MIN = re.compile(r"^v?pmins[bwdq]$")
STACK = re.compile(r"\(%r[sb]p[,)]")


def functions(disassembly):
    name, body = None, []
    for line in disassembly.splitlines():
        start = FUNCTION.match(line)
        if start:
            if name is not None:
                yield name, body
            name, body = start.group(1), []
        elif name is not None and (instruction := INSTRUCTION.match(line)):
            body.append((int(instruction.group(1), 16), instruction.group(2),
                         instruction.group(3)))
    if name is not None:
        yield name, body


def step_loop(body):
    where = {address: k for k, (address, _, _) in enumerate(body)}
    loops = []
    for k, (address, mnemonic, operands) in enumerate(body):
        target = re.match(r"([0-9a-f]+) <", operands)
        if mnemonic.startswith("j") and target and int(target.group(1), 16) in where:
            first = where[int(target.group(1), 16)]
            if first <= k:
                loops.append(body[first:k + 1])
    return max(loops, key=lambda loop: sum(bool(MIN.match(m)) for _, m, _ in loop),
               default=[])


def main():
    args = sys.argv[1:]
    expect_found = args[:1] == ["--expect-found"]
    if expect_found:
        args = args[1:]
    objdump, files = args[0], args[1:]
    found, checked = [], 0
    for file in files:
        disassembly = subprocess.run([objdump, "-d", "--no-show-raw-insn", "-C", file],
                                     check=True, capture_output=True, text=True).stdout
        for name, body in functions(disassembly):
            loop = step_loop(body) if "sweep" in name else []
            if not any(MIN.match(m) for _, m, _ in loop):
                continue
            checked += 1
            found += [f"{file}: {name}: {a:x}: {m} {o}" for a, m, o in loop if STACK.search(o)]
    print(f"{checked} step loops checked")
    if checked == 0:
        sys.exit("no sweep's step loop found")
    if expect_found and not found:
        sys.exit("no stack access found in a step loop")
    if not expect_found and found:
        sys.exit("step loops that touch the stack:\n" + "\n".join(found))


main()
