#include "platform/Zip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

void Check(bool sound) {
    if (!sound) throw std::runtime_error("the archive is damaged");
}

// The size that an archive states may be a lie, so this counts what comes out.
std::string Unpack(zip_t* zip, zip_uint64_t index, std::size_t& bytesLeft) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
    Check(file != nullptr);
    std::string content;
    std::array<char, 32768> chunk;
    while (const auto count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        Check(count > 0);
        if (static_cast<std::size_t>(count) > bytesLeft) throw std::runtime_error("the archive is too large");
        bytesLeft -= count;
        content.append(chunk.data(), count);
    }
    return content;
}

}  // namespace

ZipFiles ReadZip(std::string_view archive, std::size_t maxBytes) {
    Check(!archive.empty());
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> source(
        zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), zip_source_free);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open_from_source(source.get(), ZIP_RDONLY, nullptr), zip_discard);
    Check(zip != nullptr);
    // An archive that opened frees its source too.
    zip_source_keep(source.get());

    ZipFiles files;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        const char* name = zip_get_name(zip.get(), index, 0);
        Check(name != nullptr);
        // Check threw if it is null.
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
        if (!std::string_view(name).ends_with('/')) files[name] = Unpack(zip.get(), index, maxBytes);
    }
    return files;
}

}  // namespace platform
