# The program's functions as the checks of its machine code look for them,
# by their mangled names: a rename or a new signature changes them here.
set(exchange_sort_symbol _Z13exchange_sortPii)
# Its parameters name the platform's FILE: any signature.
set(write_numbers_symbol_prefix _Z13write_numbers)
