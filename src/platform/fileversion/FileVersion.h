#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::fileversion {

// The fixed part of a program file's version information: file version 1.2.3.4 is
// fileVersionMS 0x00010002, fileVersionLS 0x00030004.
struct FixedFileVersion {
    uint32_t fileVersionMS = 0;
    uint32_t fileVersionLS = 0;
    uint32_t productVersionMS = 0;
    uint32_t productVersionLS = 0;
};

// Reads the version resource of a Windows executable (PE) file; nothing when the file is
// missing, unreadable, not an executable or has no version information.
std::optional<FixedFileVersion> ReadFixedFileVersion(const QString& path);

}  // namespace talvero::fileversion
