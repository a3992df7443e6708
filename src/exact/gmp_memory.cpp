/*
 * Backs GMP's numbers with malloc, realloc and free, turning a null result into std::bad_alloc,
 * and lets a thread drop its own MPFR caches.
 */
#include "exact/gmp_memory.hpp"

#include <gmp.h>
#include <mpfr.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace geomer {

namespace {

void* Allocate(std::size_t size) {
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* Reallocate(void* block, std::size_t /*oldSize*/, std::size_t size) {
    void* moved = std::realloc(block, size);
    if (moved == nullptr) throw std::bad_alloc();  // `block` stays GMP's, as it was
    return moved;
}

void Free(void* block, std::size_t /*size*/) {
    std::free(block);
}

}  // namespace

void InstallGmpAllocation() {
    // The three belong together: a block from Allocate may later reach Reallocate or Free.
    mp_set_memory_functions(Allocate, Reallocate, Free);
}

void ReleaseThreadNumberCaches() {
    mpfr_free_cache2(MPFR_FREE_LOCAL_CACHE);
}

}  // namespace geomer
