#pragma once

#include "platform/sampler/StackSampler.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A function symbol of an ELF file, at its link-time address.
struct ElfSymbol {
    std::uint64_t value = 0;
    std::uint64_t size = 0;
    int rank = 0;  // among symbols at one address, the lowest names it: global, weak, local
    std::string name;
};

// The function symbols of an ELF file sorted by address: its full symbol table, that of its
// separate debug file (found by build id or debug link under `debugRoot`) when the file
// itself has none, and its dynamic symbols as the last resort. Empty when the file cannot be
// read or is no ELF file of this machine's word size.
std::vector<ElfSymbol> readElfSymbols(const QString& path,
                                      const QString& debugRoot = QStringLiteral("/usr/lib/debug"));

// The symbol whose extent holds `address` (a link-time address), or null.
const ElfSymbol* findElfSymbol(const std::vector<ElfSymbol>& symbols, std::uint64_t address);

// Names code addresses of this process: the image each lies in and its function, demangled.
// Each image's symbols are read once, on first use.
class SymbolResolver {
public:
    // `returnAddress` for a caller's frame, whose call lies just before the address.
    SampledFrame resolve(std::uintptr_t address, bool returnAddress);

private:
    std::map<std::string, std::vector<ElfSymbol>> m_images;  // by file path
};
