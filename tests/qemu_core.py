# The threads' backtraces of a qemu-user core file, for gdb-multiarch:
#   gdb-multiarch -nx -batch -ex 'set sysroot /' -ex 'py PROGRAM, CORE = "...", "..."' -x qemu_core.py
# qemu's core has no text pages and no list of mapped files, so gdb finds neither where the
# (position-independent) program was loaded nor its libraries: the program's place comes from
# its entry point in the auxiliary vector, the libraries' from the dynamic linker's list.
import re
import gdb

gdb.execute(f"file {PROGRAM}")
entry = int(re.search(r"Entry point: (0x[0-9a-f]+)", gdb.execute("info files", to_string=True)).group(1), 16)
gdb.execute(f"core-file {CORE}")
loaded = int(re.search(r"AT_ENTRY .* (0x[0-9a-f]+)", gdb.execute("info auxv", to_string=True)).group(1), 16)
gdb.execute(f"symbol-file -o {loaded - entry:#x} {PROGRAM}")

word = gdb.lookup_type("void").pointer().sizeof
inferior = gdb.selected_inferior()
def read(address):
    return int.from_bytes(inferior.read_memory(address, word).tobytes(), "little")
try:
    dynamic = int(gdb.parse_and_eval("(unsigned long)&_DYNAMIC"))
    while (tag := read(dynamic)) not in (0, 21):  # DT_NULL, DT_DEBUG
        dynamic += 2 * word
    link = read(read(dynamic + word) + word) if tag == 21 else 0  # r_debug.r_map
    while link:
        base, name = read(link), read(link + word)
        path = gdb.parse_and_eval(f"(char *){name:#x}").string() if name else ""
        if path.startswith("/"):
            gdb.execute(f"add-symbol-file {path} -o {base:#x}", to_string=True)
        link = read(link + 3 * word)  # l_next
except (gdb.error, gdb.MemoryError) as e:
    print(f"qemu_core.py: the libraries not found ({e}); their frames unnamed")
gdb.execute("thread apply all bt 40")
