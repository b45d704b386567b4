#include "platform/sampler/linux/SymbolResolver.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace {

// The ELF records of this machine's word size.
using Ehdr = ElfW(Ehdr);
using Shdr = ElfW(Shdr);
using Sym = ElfW(Sym);
using Nhdr = ElfW(Nhdr);
constexpr unsigned char kClass = __ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32;

// A mapped ELF file, every offset checked against its size before it is read.
class ElfFile {
public:
    explicit ElfFile(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        m_size = std::size_t(m_file.size());
        if (m_size < sizeof(Ehdr))
            return;
        // The mapping belongs to `m_file`, so section and text pointers taken from it end with
        // this ElfFile; functions() copies the names, so its results outlive it.
        m_data = m_file.map(0, qint64(m_size));
        if (!m_data)
            return;
        const Ehdr* header = at<Ehdr>(0);
        // The entry size and range checks are what let `m_sections` be indexed as a plain array up
        // to e_shnum. A file that fails has its data pointer cleared, which is what valid() looks
        // at.
        if (std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != kClass ||
            header->e_shentsize != sizeof(Shdr) ||
            !fits(header->e_shoff, std::uint64_t(header->e_shnum) * sizeof(Shdr))) {
            m_data = nullptr;
            return;
        }
        m_sections = at<Shdr>(header->e_shoff);
        m_sectionCount = header->e_shnum;
        // Without a usable name table, lookups by type alone still work, while section() with a
        // name finds nothing.
        m_names = header->e_shstrndx < m_sectionCount ? &m_sections[header->e_shstrndx] : nullptr;
    }

    bool valid() const { return m_data != nullptr; }

    const Shdr* section(std::uint32_t type, const char* name = nullptr) const
    {
        for (std::size_t i = 0; i < m_sectionCount; ++i) {
            const Shdr& s = m_sections[i];
            if (s.sh_type != type)
                continue;
            if (!name)
                return &s;
            const char* own = m_names ? text(*m_names, s.sh_name) : nullptr;
            if (own && std::strcmp(own, name) == 0)
                return &s;
        }
        return nullptr;
    }

    // The symbols of a SHT_SYMTAB or SHT_DYNSYM section.
    void functions(const Shdr& table, std::vector<ElfSymbol>& out) const
    {
        if (table.sh_entsize != sizeof(Sym) || table.sh_link >= m_sectionCount ||
            !fits(table.sh_offset, table.sh_size))
            return;
        const Shdr& names = m_sections[table.sh_link];
        const Sym* symbols = at<Sym>(table.sh_offset);
        for (std::size_t i = 0; i < table.sh_size / sizeof(Sym); ++i) {
            const Sym& sym = symbols[i];
            // The info byte reads the same in both word sizes.
            const int type = ELF64_ST_TYPE(sym.st_info);
            // Undefined entries are imports whose code lies in another image, so they have no
            // address to offer here.
            if ((type != STT_FUNC && type != STT_GNU_IFUNC) || sym.st_shndx == SHN_UNDEF || sym.st_value == 0)
                continue;
            const char* name = text(names, sym.st_name);
            if (!name || !*name)
                continue;
            const int bind = ELF64_ST_BIND(sym.st_info);
            // A versioned definition ("name@@VERSION") is named without its version.
            const char* version = std::strchr(name, '@');
            out.push_back({sym.st_value, sym.st_size,
                           bind == STB_GLOBAL ? 0
                           : bind == STB_WEAK ? 1
                                              : 2,
                           version ? std::string(name, version) : std::string(name)});
        }
    }

    // The GNU build id in lower-case hex, empty when there is none.
    QByteArray buildId() const
    {
        const Shdr* notes = section(SHT_NOTE, ".note.gnu.build-id");
        if (!notes || !fits(notes->sh_offset, notes->sh_size) || notes->sh_size < sizeof(Nhdr))
            return {};
        const Nhdr* note = at<Nhdr>(notes->sh_offset);
        // The descriptor follows the name, which is padded to four bytes: a name of 4 bytes puts
        // it at 12 + 4 = 16, a name of 5 at 12 + 8 = 20.
        const std::uint64_t descAt = sizeof(Nhdr) + ((note->n_namesz + 3) & ~3u);
        if (note->n_type != NT_GNU_BUILD_ID || descAt + note->n_descsz > notes->sh_size)
            return {};
        return QByteArray(reinterpret_cast<const char*>(m_data + notes->sh_offset + descAt), note->n_descsz)
            .toHex();
    }

    // The debug file's name the debug link gives, empty when there is none.
    QString debugLink() const
    {
        const Shdr* link = section(SHT_PROGBITS, ".gnu_debuglink");
        if (!link || !fits(link->sh_offset, link->sh_size))
            return {};
        const char* name = reinterpret_cast<const char*>(m_data + link->sh_offset);
        // The length is capped at the section's end, so a name without a NUL is not read past it.
        return QFile::decodeName(QByteArray(name, qsizetype(strnlen(name, link->sh_size))));
    }

private:
    bool fits(std::uint64_t offset, std::uint64_t length) const
    {
        // Comparing with the room left avoids the wrap-around a sum could have: in a file of 100
        // bytes, offset 90 leaves 10, so a length of 20 fails.
        return offset <= m_size && length <= m_size - offset;
    }
    // Checks nothing itself; the caller has to establish first that the range lies in the file.
    template <class T>
    const T* at(std::uint64_t offset) const
    {
        return reinterpret_cast<const T*>(m_data + offset);
    }
    // A NUL-terminated text inside the string section, or null.
    const char* text(const Shdr& strings, std::uint64_t offset) const
    {
        if (strings.sh_type != SHT_STRTAB || !fits(strings.sh_offset, strings.sh_size) ||
            offset >= strings.sh_size)
            return nullptr;
        const char* start = reinterpret_cast<const char*>(m_data + strings.sh_offset + offset);
        // The NUL has to lie inside the section, because callers run strcmp and strchr on the
        // result.
        return std::memchr(start, '\0', strings.sh_size - offset) ? start : nullptr;
    }

    QFile m_file;
    std::size_t m_size = 0;
    const uchar* m_data = nullptr;
    const Shdr* m_sections = nullptr;
    std::size_t m_sectionCount = 0;
    const Shdr* m_names = nullptr;
};

QString demangle(const std::string& name)
{
    // Only mangled names go to the demangler, which also accepts bare type codes and would turn a
    // C function named "f" into "float". The text it returns is malloc'ed, hence the free; on null
    // the raw name is used.
    if (name.rfind("_Z", 0) == 0) {
        int status = 0;
        if (char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status)) {
            QString out = status == 0 ? QString::fromUtf8(readable) : QString::fromStdString(name);
            std::free(readable);
            return out;
        }
    }
    return QString::fromStdString(name);
}

}  // namespace

std::vector<ElfSymbol> readElfSymbols(const QString& path, const QString& debugRoot)
{
    std::vector<ElfSymbol> symbols;
    ElfFile file(path);
    if (!file.valid())
        return symbols;
    if (const Shdr* table = file.section(SHT_SYMTAB))
        file.functions(*table, symbols);
    if (symbols.empty()) {
        QStringList candidates;
        // The first two hex digits name the folder and the rest the file: an id of abcdef01 is
        // looked for at .build-id/ab/cdef01.debug. An id of one byte would leave no file name.
        if (const QByteArray id = file.buildId(); id.size() > 2) {
            candidates << debugRoot + QStringLiteral("/.build-id/") + QString::fromLatin1(id.left(2)) +
                              QLatin1Char('/') + QString::fromLatin1(id.mid(2)) + QStringLiteral(".debug");
        }
        // The link has to be a bare file name. It is looked up under the debug root in the image's
        // own folder with symbolic links resolved, so an image in /usr/lib/x gives
        // <debugRoot>/usr/lib/x/<link>.
        if (const QString link = file.debugLink(); !link.isEmpty() && !link.contains(QLatin1Char('/'))) {
            candidates << debugRoot + QFileInfo(path).canonicalPath() + QLatin1Char('/') + link;
        }
        for (const QString& candidate : candidates) {
            ElfFile debug(candidate);
            if (!debug.valid())
                continue;
            if (const Shdr* table = debug.section(SHT_SYMTAB))
                debug.functions(*table, symbols);
            if (!symbols.empty())
                break;
        }
    }
    if (symbols.empty()) {
        if (const Shdr* table = file.section(SHT_DYNSYM))
            file.functions(*table, symbols);
    }
    // findElfSymbol() relies on this order: its binary search needs ascending addresses, and its
    // step back through equal addresses ends on the lowest rank.
    std::sort(symbols.begin(), symbols.end(), [](const ElfSymbol& a, const ElfSymbol& b) {
        return a.value != b.value ? a.value < b.value : a.rank < b.rank;
    });
    return symbols;
}

const ElfSymbol* findElfSymbol(const std::vector<ElfSymbol>& symbols, std::uint64_t address)
{
    // The candidate is the last symbol starting at or below the address. With symbols at 0x100
    // (size 0x20) and 0x200, address 0x110 gives the first one, while 0x150 lies past its end at
    // 0x120 and gives null.
    auto after = std::upper_bound(symbols.begin(), symbols.end(), address,
                                  [](std::uint64_t a, const ElfSymbol& s) { return a < s.value; });
    if (after == symbols.begin())
        return nullptr;
    auto found = std::prev(after);
    // The best-ranked name at that address.
    while (found != symbols.begin() && std::prev(found)->value == found->value)
        --found;
    // A symbol without a size reaches up to the next one.
    const bool inside = found->size > 0 ? address < found->value + found->size : after != symbols.end();
    // The last symbol in the list has no successor to bound it, so without a size it holds no
    // address, not even its own.
    return inside ? &*found : nullptr;
}

SampledFrame SymbolResolver::resolve(std::uintptr_t address, bool returnAddress)
{
    // A call can be the last instruction of its function, and its return address is then the first
    // byte of the next one: for a function ending at 0x120, looking up 0x11f names the caller,
    // 0x120 its neighbour.
    const std::uintptr_t lookup = returnAddress && address > 0 ? address - 1 : address;
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(reinterpret_cast<void*>(lookup), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) ||
        !map) {
        return {QStringLiteral("??"), QStringLiteral("?")};
    }
    // The program itself has no name in its link map.
    const bool program = !map->l_name || !*map->l_name;
    const QString path =
        program ? QFile::symLinkTarget(QStringLiteral("/proc/self/exe")) : QFile::decodeName(map->l_name);
    SampledFrame frame{QStringLiteral("??"), QFileInfo(path).fileName()};
    const std::string key = path.toStdString();
    // An image without readable symbols is cached as an empty list too, so its file is not tried
    // again for each address.
    auto image = m_images.find(key);
    if (image == m_images.end())
        image = m_images.emplace(key, readElfSymbols(path)).first;
    // l_addr is the distance between the addresses in the file and those in memory: with an image
    // loaded at 0x7f0000000000, lookup 0x7f0000001234 becomes 0x1234.
    if (const ElfSymbol* symbol = findElfSymbol(image->second, lookup - map->l_addr)) {
        frame.symbol = demangle(symbol->name);
    } else if (info.dli_sname) {
        frame.symbol = demangle(info.dli_sname);
    }
    return frame;
}
