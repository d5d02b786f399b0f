#include "platform/fileversion/FileVersion.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace talvero::fileversion {

namespace {

constexpr uint32_t kFixedInfoSignature = 0xFEEF04BD;
constexpr uint32_t kVersionResourceType = 16;
constexpr uint32_t kSubdirectoryBit = 0x80000000u;
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

// Little-endian reads inside the file's bytes; out of range reads fail the whole lookup.
class Bytes {
public:
    explicit Bytes(const QByteArray& data) : data_(data) {}
    uint64_t size() const { return uint64_t(data_.size()); }
    bool has(uint64_t at, uint64_t size) const
    {
        return at <= uint64_t(data_.size()) && size <= uint64_t(data_.size()) - at;
    }
    std::optional<uint32_t> u16(uint64_t at) const { return read(at, 2); }
    std::optional<uint32_t> u32(uint64_t at) const { return read(at, 4); }

private:
    std::optional<uint32_t> read(uint64_t at, int size) const
    {
        if (!has(at, size))
            return std::nullopt;
        uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | static_cast<uint8_t>(data_[qsizetype(at + i)]);
        return v;
    }
    const QByteArray& data_;
};

struct Section {
    uint32_t virtualAddress, virtualSize, rawSize, rawPointer;
};

class PeFile {
public:
    explicit PeFile(const QByteArray& data) : bytes_(data) {}

    std::optional<FixedFileVersion> version()
    {
        const auto resources = resourceDirectoryRva();
        if (!resources)
            return std::nullopt;
        const auto base = offsetOf(*resources);
        if (!base)
            return std::nullopt;
        // type RT_VERSION, then its first name and first language
        auto entry = findEntry(*base, 0, kVersionResourceType);
        for (int level = 0; entry && level < 2; ++level)
            entry =
                (*entry & kSubdirectoryBit) ? findEntry(*base, *entry & ~kSubdirectoryBit, std::nullopt) : std::nullopt;
        if (!entry || (*entry & kSubdirectoryBit))
            return std::nullopt;
        const auto dataRva = bytes_.u32(*base + *entry);
        const auto dataSize = bytes_.u32(*base + *entry + 4);
        if (!dataRva || !dataSize)
            return std::nullopt;
        const auto data = offsetOf(*dataRva);
        return data ? fixedInfo(*data, *dataSize) : std::nullopt;
    }

private:
    std::optional<uint32_t> resourceDirectoryRva()
    {
        if (!bytes_.has(0, 64) || bytes_.u16(0) != 0x5A4D)  // "MZ"
            return std::nullopt;
        const auto pe = bytes_.u32(0x3C);
        if (!pe || bytes_.u32(*pe) != 0x00004550)  // "PE\0\0"
            return std::nullopt;
        const auto sectionCount = bytes_.u16(*pe + 6);
        const auto optionalSize = bytes_.u16(*pe + 20);
        const uint64_t optional = uint64_t(*pe) + 24;
        const auto magic = bytes_.u16(optional);
        if (!sectionCount || !optionalSize || !magic || (*magic != 0x10B && *magic != 0x20B))
            return std::nullopt;
        const uint64_t directories = optional + (*magic == 0x10B ? 96 : 112);
        const auto directoryCount = bytes_.u32(directories - 4);
        if (!directoryCount || *directoryCount < 3)
            return std::nullopt;
        const uint64_t sectionTable = optional + *optionalSize;
        for (uint32_t i = 0; i < *sectionCount; ++i) {
            const uint64_t s = sectionTable + uint64_t(i) * 40;
            const auto va = bytes_.u32(s + 12), vs = bytes_.u32(s + 8), rs = bytes_.u32(s + 16),
                       rp = bytes_.u32(s + 20);
            if (!va || !vs || !rs || !rp)
                return std::nullopt;
            sections_.push_back({*va, *vs, *rs, *rp});
        }
        const auto rva = bytes_.u32(directories + 2 * 8);
        return rva && *rva ? rva : std::nullopt;
    }

    std::optional<uint64_t> offsetOf(uint32_t rva) const
    {
        for (const Section& s : sections_) {
            const uint32_t span = std::max(s.virtualSize, s.rawSize);
            if (rva >= s.virtualAddress && rva - s.virtualAddress < span)
                return uint64_t(s.rawPointer) + (rva - s.virtualAddress);
        }
        return std::nullopt;
    }

    // The target of the entry with that id (or of the first entry) of a resource directory.
    std::optional<uint32_t> findEntry(uint64_t base, uint32_t directory, std::optional<uint32_t> id) const
    {
        const uint64_t at = base + directory;
        const auto named = bytes_.u16(at + 12), ids = bytes_.u16(at + 14);
        if (!named || !ids)
            return std::nullopt;
        for (uint32_t i = 0; i < *named + *ids; ++i) {
            const auto name = bytes_.u32(at + 16 + uint64_t(i) * 8);
            const auto target = bytes_.u32(at + 20 + uint64_t(i) * 8);
            if (!name || !target)
                return std::nullopt;
            if (!id || *name == *id)
                return target;
        }
        return std::nullopt;
    }

    // VS_VERSIONINFO: the fixed block follows the key "VS_VERSION_INFO"; found by its signature.
    std::optional<FixedFileVersion> fixedInfo(uint64_t at, uint32_t size) const
    {
        // The block's declared size is bounded by the file's own bytes.
        const uint64_t end = std::min<uint64_t>(uint64_t(at) + size, bytes_.size());
        for (uint64_t p = at; p + 52 <= end; p += 4) {
            if (bytes_.u32(p) != kFixedInfoSignature)
                continue;
            FixedFileVersion v;
            v.fileVersionMS = bytes_.u32(p + 8).value_or(0);
            v.fileVersionLS = bytes_.u32(p + 12).value_or(0);
            v.productVersionMS = bytes_.u32(p + 16).value_or(0);
            v.productVersionLS = bytes_.u32(p + 20).value_or(0);
            return bytes_.has(p, 52) ? std::optional(v) : std::nullopt;
        }
        return std::nullopt;
    }

    Bytes bytes_;
    std::vector<Section> sections_;
};

}  // namespace

std::optional<FixedFileVersion> ReadFixedFileVersion(const QString& path)
{
    // Only a regular file of a sane size: a device or a pipe could be read without end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileSize)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (data.size() > kMaxFileSize)
        return std::nullopt;
    return PeFile(data).version();
}

}  // namespace talvero::fileversion
