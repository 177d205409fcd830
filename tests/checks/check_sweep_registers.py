"""Fails if the step loop of any sweep in FILES touches the stack.

    check_sweep_registers.py OBJDUMP FILE...

A sweep is a function whose name has "sweep" in it; its step loop is the
loop (a backward jump and what it jumps over) with the most vector mins, of
any lane type, signed or unsigned, in x86-64 or arm64 code. A load or store
at the stack or frame pointer there is a spill of the chain, which slows
every step, but for the round trip that ALLOWED names. Prints a verdict on each loop, and a line
"fault CLAUSE: ..." for each fault, its clauses:
    spill         a step loop touches the stack beyond its allowance
    no-step-loop  no sweep's step loop was found at all
"""
import re
import subprocess
import sys

FUNCTION = re.compile(r"^[0-9a-f]+ <(.*)>:$")
INSTRUCTION = re.compile(r"^\s+([0-9a-f]+):\s+(\S+)\s*(.*)$")
MIN = re.compile(r"^(v?pmin[su][bwdq]|[su]min)$")
# x86-64's (%rsp) and (%rbp), arm64's [sp] and [x29].
STACK = re.compile(r"(-?0x[0-9a-f]+)?\(%r[sb]p[,)]|\[(sp|x29)(, #-?(0x)?[0-9a-f]+)?\]")
# x86-64's jumps; arm64's branches, plain, on a condition, and on a register.
BRANCH = re.compile(r"^(j[a-z]+|b|b\.[a-z]+|cbn?z|tbn?z)$")

# Sweeps whose step loop may make one round trip through the stack: a store
# and one load back from the same place, measured as faster than without.
# Figures: Zen 4 (EPYC, family 19h, model 11h), one pinned core, 20 rounds
# of the builds in shuffled order, the median of each round's ratio to
# today's build, values within a range of 256.
ALLOWED = {
    # The lane out of max10's byte chain: GCC stores the low 128 bits and
    # loads the byte back, off the chain's path. A vpextrb to a register
    # instead made the sort 3.4-3.8% slower from 10,000 values (1.02 at
    # 1,000), where a build with the same max10 code gave 1.00-1.02.
    "::Avx512VbmiUint8Max, 10>(":
        "the lane out through the stack, faster than vpextrb",
}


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
        target = re.search(r"(?:^|, )([0-9a-f]+) <", operands)
        if BRANCH.match(mnemonic) and target and int(target.group(1), 16) in where:
            first = where[int(target.group(1), 16)]
            if first <= k:
                loops.append(body[first:k + 1])
    return max(loops, key=lambda loop: sum(bool(MIN.match(m)) for _, m, _ in loop),
               default=[])


def one_round_trip(accesses):
    """Whether the accesses are one store and one load of the same slot."""
    if len(accesses) != 2:
        return False
    (_, store, store_operands), (_, load, load_operands) = accesses
    if "[" in store_operands:  # arm64: the slot is each one's last operand
        return (store.startswith("st") and load.startswith("ld") and
                STACK.search(store_operands).group(0) == STACK.search(load_operands).group(0))
    stored = store_operands.rsplit(",", 1)[-1]
    loaded = load_operands.split(",", 1)[0]
    return STACK.fullmatch(stored) is not None and stored == loaded


def verdict(name, loop):
    """What the loop does with the stack: none, allowed or fault."""
    accesses = [(a, m, o) for a, m, o in loop if STACK.search(o)]
    if not accesses:
        return "none", "in registers"
    listed = "; ".join(f"{a:x}: {m} {o}" for a, m, o in accesses)
    allowed = next((why for sweep, why in ALLOWED.items() if sweep in name), None)
    if allowed and one_round_trip(accesses):
        return "allowed", f"allowed, {allowed}: {listed}"
    return "fault", f"touches the stack: {listed}"


def main():
    objdump, files = sys.argv[1], sys.argv[2:]
    kinds = {"none": 0, "allowed": 0, "fault": 0}
    for file in files:
        disassembly = subprocess.run([objdump, "-d", "--no-show-raw-insn", "-C", file],
                                     check=True, capture_output=True, text=True).stdout
        for name, body in functions(disassembly):
            if "sweep" not in name:
                continue
            loop = step_loop(body)
            if not any(MIN.match(m) for _, m, _ in loop):
                continue
            kind, said = verdict(name, loop)
            kinds[kind] += 1
            print(f"{'fault spill:' if kind == 'fault' else 'ok'} {file}: {name}: {said}")
    checked = sum(kinds.values())
    print(f"{checked} step loops checked: {kinds['none']} in registers, {kinds['allowed']} "
          f"with an allowed round trip, {kinds['fault']} touching the stack")
    if checked == 0:
        print(f"fault no-step-loop: no sweep's step loop found in {' '.join(files)}")
    if checked == 0 or kinds["fault"]:
        sys.exit(1)


main()
