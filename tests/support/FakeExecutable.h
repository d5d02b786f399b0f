#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace talvero::test {

// The file version a fake executable carries: major.minor.build.revision.
struct FakeVersion {
    uint16_t major, minor, build, revision;
};

// The bytes of a minimal Windows executable (PE32, one resource section) whose version resource
// holds the fixed file information of `version`; without a version it holds only an icon entry.
QByteArray FakeExecutable(std::optional<FakeVersion> version);
// Writes it to `path`; false when the file cannot be written.
bool WriteFakeExecutable(const QString& path, std::optional<FakeVersion> version);

}  // namespace talvero::test
