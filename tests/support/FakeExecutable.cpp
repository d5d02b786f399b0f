#include "support/FakeExecutable.h"

#include <QFile>

namespace talvero::test {

namespace {

void put16(QByteArray& b, qsizetype at, uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}
void put32(QByteArray& b, qsizetype at, uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// Resource section: three directory levels (type, name, language), a data entry, the data.
QByteArray resourceSection(uint32_t sectionRva, std::optional<FakeVersion> version)
{
    QByteArray r(0x58 + 92, '\0');
    const uint32_t sub = 0x80000000u;
    put16(r, 0x0E, 1);
    put32(r, 0x10, version ? 16 : 3);  // RT_VERSION, or RT_ICON
    put32(r, 0x14, sub | 0x18);
    put16(r, 0x18 + 0x0E, 1);
    put32(r, 0x18 + 0x10, 1);
    put32(r, 0x18 + 0x14, sub | 0x30);
    put16(r, 0x30 + 0x0E, 1);
    put32(r, 0x30 + 0x10, 0x409);
    put32(r, 0x30 + 0x14, 0x48);
    put32(r, 0x48, sectionRva + 0x58);  // data entry: RVA, size
    put32(r, 0x4C, 92);
    // VS_VERSIONINFO: length, value length, type, key, padding, VS_FIXEDFILEINFO
    const qsizetype v = 0x58;
    put16(r, v, 92);
    put16(r, v + 2, 52);
    const QString key = QStringLiteral("VS_VERSION_INFO");
    for (qsizetype i = 0; i < key.size(); ++i)
        put16(r, v + 6 + 2 * i, key.at(i).unicode());
    if (version) {
        put32(r, v + 40, 0xFEEF04BD);
        put32(r, v + 44, 0x00010000);
        put32(r, v + 48, uint32_t(version->major) << 16 | version->minor);
        put32(r, v + 52, uint32_t(version->build) << 16 | version->revision);
        put32(r, v + 56, uint32_t(version->major) << 16 | version->minor);
        put32(r, v + 60, uint32_t(version->build) << 16 | version->revision);
    }
    return r;
}

}  // namespace

QByteArray FakeExecutable(std::optional<FakeVersion> version)
{
    constexpr uint32_t kRva = 0x1000, kRaw = 0x200;
    const QByteArray resources = resourceSection(kRva, version);
    QByteArray b(kRaw, '\0');
    b[0] = 'M';
    b[1] = 'Z';
    put32(b, 0x3C, 0x40);
    b.replace(0x40, 4, QByteArray("PE\0\0", 4));
    const qsizetype coff = 0x44;
    put16(b, coff, 0x14C);  // i386
    put16(b, coff + 2, 1);  // one section
    put16(b, coff + 16, 224);  // PE32 optional header with 16 directories
    put16(b, coff + 18, 0x102);
    const qsizetype optional = coff + 20;
    put16(b, optional, 0x10B);
    put32(b, optional + 92, 16);
    put32(b, optional + 96 + 2 * 8, kRva);
    put32(b, optional + 96 + 2 * 8 + 4, uint32_t(resources.size()));
    const qsizetype section = optional + 224;
    b.replace(section, 5, QByteArray(".rsrc"));
    put32(b, section + 8, uint32_t(resources.size()));
    put32(b, section + 12, kRva);
    put32(b, section + 16, uint32_t(resources.size()));
    put32(b, section + 20, kRaw);
    return b + resources;
}

bool WriteFakeExecutable(const QString& path, std::optional<FakeVersion> version)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(FakeExecutable(version)) >= 0;
}

}  // namespace talvero::test
