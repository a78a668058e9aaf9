/*
 * Finds the program's build id by walking its ELF headers in memory: Current() asks
 * dl_iterate_phdr for the loaded objects, FromProgram looks through the first one's note segments,
 * and BuildIdIn reads the id out of the notes.
 */
#include "engine/replay/CodeVersion.h"

#include <elf.h>
#include <link.h>

#include <fmt/format.h>

#include <cstring>

namespace arena {
namespace {

/// The GNU build-id note among the notes of one loaded segment, as hex, or "".
std::string BuildIdIn(const char* notes, std::size_t size) {
    std::size_t at = 0;
    while (at + sizeof(ElfW(Nhdr)) <= size) {
        ElfW(Nhdr) h;
        std::memcpy(&h, notes + at, sizeof h);
        const std::size_t name = at + sizeof h;
        // Name and data are each padded to a multiple of 4 bytes, so a length of 5 takes up 8.
        const std::size_t desc = name + ((h.n_namesz + 3) & ~3u);
        // The name length of 4 counts the terminating zero of "GNU". The bounds test covers the
        // name too, as it lies before the data.
        if (h.n_type == NT_GNU_BUILD_ID && h.n_namesz == 4 && desc + h.n_descsz <= size &&
            std::memcmp(notes + name, "GNU", 4) == 0) {
            std::string hex;
            for (std::size_t i = 0; i < h.n_descsz; ++i)
                hex += fmt::format("{:02x}", static_cast<unsigned char>(notes[desc + i]));
            return hex;
        }
        at = desc + ((h.n_descsz + 3) & ~3u);
    }
    return {};
}

/// The first object dl_iterate_phdr reports is the program itself.
int FromProgram(dl_phdr_info* info, std::size_t, void* out) {
    auto& id = *static_cast<std::string*>(out);
    for (int i = 0; i < info->dlpi_phnum && id.empty(); ++i) {
        const ElfW(Phdr)& p = info->dlpi_phdr[i];
        if (p.p_type == PT_NOTE)
            id = BuildIdIn(reinterpret_cast<const char*>(info->dlpi_addr + p.p_vaddr), p.p_memsz);
    }
    // A non-zero result ends the iteration, so libraries loaded after the program are not
    // searched.
    return 1;
}

}  // namespace

const std::string& CodeVersion::Current() {
    static const std::string id = [] {
        std::string found;
        dl_iterate_phdr(FromProgram, &found);
        return found.empty() ? std::string("unknown") : found;
    }();
    return id;
}

}  // namespace arena
