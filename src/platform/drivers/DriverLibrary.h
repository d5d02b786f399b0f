#pragma once
#include <QString>
#include <cstdint>

namespace talvero::drivers {

// The exported function of a scale-driver library: the command line as 8-bit text in, the
// driver's 16-bit code out (0 is success).
using DriverEntry = int16_t (*)(const char* commandLine);

// Error numbers of a driver library that cannot be used.
namespace err {
inline constexpr long LibraryNotLoaded = 48;  // no such library, or it cannot be loaded
inline constexpr long EntryNotFound = 453;  // the library lacks the function
}  // namespace err

// Whether the program folder holds the library `name`, under the names CallDriverLibrary takes.
bool DriverLibraryInProgramFolder(const QString& name);

// Calls `function` of the library `name` ("Murvalt" is libMurvalt.so, Murvalt.so or
// Murvalt.dll, names matched regardless of letter case) with the command line. The library is
// looked for in the current directory (the network folder), then in the program folder, loaded at
// its first call and kept. A library that is missing or lacks the function raises a BasicError
// with an Italian description naming it.
int16_t CallDriverLibrary(const QString& name, const char* function, const QString& commandLine);

// Where a library is looked for: the current directory (the network folder), then the program
// folder; or the program folder only (the weighing terminal's driver, whatever the current
// directory holds).
enum class DriverFolders { CurrentThenProgram, ProgramOnly };

// The address of `function` in the library `name`, found and loaded as CallDriverLibrary does
// (and raising the same errors); the caller casts it to the function's own type.
void* ResolveDriverFunction(const QString& name, const char* function,
                            DriverFolders folders = DriverFolders::CurrentThenProgram);

}  // namespace talvero::drivers
