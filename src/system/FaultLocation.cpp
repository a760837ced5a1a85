/*
 * Turns a recorded throw address into a readable location. lastThrowLocation takes, and thereby
 * clears, the current thread's recorded address. describeFaultLocation then looks it up with
 * elfutils among the modules mapped into this process, filling module name, offset inside the
 * module, demangled function name, source file and line. Built without libdw support, the lookup
 * does nothing and the defaults remain.
 */
#include "system/FaultLocation.h"

#include "system/ThrowSite.h"

#include <QFileInfo>

#ifdef TOLVANE_HAVE_LIBDW
#include <cxxabi.h>
#include <elfutils/libdwfl.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace {

#ifdef TOLVANE_HAVE_LIBDW

QString demangled(const char *name)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, freed below. A non-zero status, as for a name that
    // is not mangled, falls back to the raw name.
    char *readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    if (status != 0 || !readable)
        return QString::fromLocal8Bit(name);
    QString result = QString::fromLocal8Bit(readable);
    std::free(readable);
    return result;
}

// Only the debug sections inside the binaries themselves are read: no separate debug files,
// and never a download from a debug-information server.
int noSeparateDebugInfo(Dwfl_Module *, void **, const char *, Dwarf_Addr, const char *,
                        const char *, GElf_Word, char **)
{
    return -1;
}

#endif

} // namespace

RFaultLocation lastThrowLocation()
{
    RFaultLocation location;
    if (void *address = takeLastThrowAddress()) {
        location.addressKnown = true;
        location.address = reinterpret_cast<quintptr>(address);
    }
    return location;
}

void describeFaultLocation(RFaultLocation &location)
{
#ifdef TOLVANE_HAVE_LIBDW
    if (!location.addressKnown)
        return;
    static char *debugInfoPath = nullptr;
    const Dwfl_Callbacks callbacks{dwfl_linux_proc_find_elf, noSeparateDebugInfo, nullptr,
                                   &debugInfoPath};
    Dwfl *dwfl = dwfl_begin(&callbacks);
    if (!dwfl)
        return;
    // Modules are read from the process's /proc maps. The lookup runs only if both reporting steps
    // succeed, and the session is ended either way.
    if (dwfl_linux_proc_report(dwfl, getpid()) == 0 &&
        dwfl_report_end(dwfl, nullptr, nullptr) == 0) {
        // A return address points after the call; the call itself is one byte before.
        const Dwarf_Addr address = Dwarf_Addr(location.address) - 1;
        if (Dwfl_Module *module = dwfl_addrmodule(dwfl, address)) {
            Dwarf_Addr start = 0;
            const char *name = dwfl_module_info(module, nullptr, &start, nullptr, nullptr, nullptr,
                                                nullptr, nullptr);
            // The +1 restores the return address, so this is its offset from the module's start:
            // 0x7f0000401234 in a module starting at 0x7f0000400000 gives 0x1234.
            location.mapAddress = quintptr(address + 1 - start);
            if (name)
                location.module = QFileInfo(QString::fromLocal8Bit(name)).fileName();
            if (const char *procedure = dwfl_module_addrname(module, address))
                location.procedure = demangled(procedure);
            // Unit and line are set together, so without line information both keep their
            // defaults.
            if (Dwfl_Line *line = dwfl_module_getsrc(module, address)) {
                int number = 0;
                if (const char *file =
                        dwfl_lineinfo(line, nullptr, &number, nullptr, nullptr, nullptr)) {
                    location.unit = QString::fromLocal8Bit(file);
                    location.line = number;
                }
            }
        }
    }
    dwfl_end(dwfl);
#else
    Q_UNUSED(location);
#endif
}
