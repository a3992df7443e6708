#pragma once
// GMP's and MPFR's memory, taken from the C++ allocator's rules: an
// allocation that fails throws std::bad_alloc, which the program reports as
// any other error ("недостаточно памяти"), instead of GMP's message and an
// abort that would end the process and lose what it had not yet written.
//
// GMP keeps its memory functions for the whole process, so a program calls
// this once at its start, before any number is made.

namespace geomer {

void InstallGmpAllocation();

// MPFR keeps constants it has worked out (π, logarithms) in caches of each
// thread; a thread that made numbers calls this before it ends, so that
// they go with it.
void ReleaseThreadNumberCaches();

}  // namespace geomer
