#include "system/ThrowSite.h"

#include <cstdlib>

#ifdef TOLVANE_HAVE_LIBDW
#include <dlfcn.h>
#endif

namespace {

thread_local void *LastThrowAddress = nullptr;

} // namespace

void *takeLastThrowAddress()
{
    void *address = LastThrowAddress;
    LastThrowAddress = nullptr;
    return address;
}

#ifdef TOLVANE_HAVE_LIBDW

// Stands in front of the C++ run time's own __cxa_throw (this library is loaded before the run
// time, so its definition is the one every throw calls) to note where each throw comes from; the
// exception is then thrown by the run time as always. The parameters are declared as the
// compiler declares them itself.
extern "C" [[noreturn]] void __cxa_throw(void *exception, void *type, void (*destructor)(void *))
{
    LastThrowAddress = __builtin_return_address(0);
    using Throw = void (*)(void *, void *, void (*)(void *));
    static const auto runTimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    runTimeThrow(exception, type, destructor);
    std::abort();
}

#endif
