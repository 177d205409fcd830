#!/usr/bin/env python3
"""check_readme_examples.py PROGRAM README...

Runs the examples each README gives on PROGRAM, the native build, and
compares what it writes with what the README says it writes. Its clauses:
  opening  the opening screen (the first ```text block that follows no
           ```sh block and starts with the prompt: what follows the prompt and the lines after it are
           the input, the last line what the program writes after it);
  table    an "`input` gives `output`" of the bad-input table (in Chinese
           "得到" or "输出"), the values exactly as written, spaces included;
  pipe     a ```sh block of commands that run build/release/sorter, followed
           by a ```text block: the commands' output, line by line;
  none     a README with none of these, so that a reworded table is not
           passed over in silence.
"""
import re
import shlex
import subprocess
import sys

PROMPT = "请输入需要排序的数字个数："
PAUSE = "请按任意键继续. . . "
PAIR = re.compile(r"`([^`|]+)` (?:simply |只是)?(?:gives|得到|输出) `([^`]*)`")
BLOCK = re.compile(r"^```(\w*)\n(.*?)^```$", re.M | re.S)


def run_program(program, given):
    done = subprocess.run([program], input=given.encode(), capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("gbk"), done.stderr.decode("gbk")


def values_written(program, given):
    """What the program writes between its prompt and its pause."""
    status, out, err = run_program(program, given)
    if status != 0 or err or not out.startswith(PROMPT) or not out.endswith(PAUSE + "\n"):
        return None, f"exited {status}, wrote {out!r}, and {err!r} on standard error"
    return out[len(PROMPT):-len(PAUSE) - 1], None


def check(program, readme):
    text = open(readme, encoding="utf-8").read()
    faults = []
    examples = 0
    blocks = list(BLOCK.finditer(text))
    outputs = [after for block, after in zip(blocks, blocks[1:])
               if block.group(1) == "sh" and not text[block.end():after.start()].strip()]
    screens = [block for block in blocks if block.group(1) == "text" and block not in outputs][:1]
    for block in screens:
        if block.group(2).startswith(PROMPT):
            lines = block.group(2)[len(PROMPT):].rstrip("\n").split("\n")
            given = "\n".join(lines[:-1]) + "\n"
            expected = lines[-1]
            written, why = values_written(program, given)
            examples += 1
            if why or (written + PAUSE).rstrip() != expected.rstrip():
                faults.append(f"opening: {given!r} gives {written!r} then the pause"
                              f" ({why or 'as the program writes'}), not {expected!r}")
    for pair in PAIR.finditer(text):
        given = pair.group(1).replace("\\|", "|")
        written, why = values_written(program, given)
        examples += 1
        if why or written != pair.group(2):
            faults.append(f"table: `{given}` gives `{written}` ({why or 'as the program writes'}),"
                          f" not `{pair.group(2)}`")
    for block, after in zip(blocks, blocks[1:]):
        commands = block.group(2)
        if block.group(1) != "sh" or after.group(1) != "text":
            continue
        if "build/release/sorter" not in commands or text[block.end():after.start()].strip():
            continue
        # Quoted: the tree may lie at a path with spaces.
        script = commands.replace("build/release/sorter", shlex.quote(program))
        done = subprocess.run(["sh", "-c", script], capture_output=True, timeout=60)
        examples += 1
        written = [line.rstrip() for line in done.stdout.decode().split("\n")]
        expected = [line.rstrip() for line in after.group(2).split("\n")]
        if done.returncode != 0 or done.stderr or written != expected:
            faults.append(f"pipe: {commands.strip()!r} exited {done.returncode} and wrote"
                          f" {done.stdout.decode()!r} ({done.stderr.decode()!r} on standard"
                          f" error), not {after.group(2)!r}")
    if examples == 0:
        faults.append("none: no example found")
    return faults, examples


def main():
    program, readmes = sys.argv[1], sys.argv[2:]
    failed = False
    for readme in readmes:
        faults, examples = check(program, readme)
        for fault in faults:
            clause, what = fault.split(": ", 1)
            print(f"fault {clause}: {readme}: {what}")
        failed = failed or bool(faults)
        print(f"{readme}: {examples} examples run, {len(faults)} not as written")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
