#pragma once
// Just enough of the zip format for a sigrok session: the central directory,
// and each member read in pieces, stored or deflated (zlib, when the build
// has it). Nothing trusts the archive's sizes beyond the file's own.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace nrf::capture {

struct TZipMember {
    std::string Name;
    std::uint16_t Method = 0;  // 0 stored, 8 deflated
    std::uint64_t CompressedSize = 0;
    std::uint64_t Size = 0;
    std::uint64_t HeaderOffset = 0;
};

class TZipArchive {
public:
    // Reads the central directory; throws ECaptureError naming the file when
    // it is not a zip file.
    TZipArchive(std::istream& in, const std::string& fileName);

    const std::vector<TZipMember>& Members() const noexcept { return members_; }
    const TZipMember* Find(std::string_view name) const noexcept;

    // The member's bytes, piece by piece, to `piece`.
    void Read(const TZipMember& member, const std::function<void(const char*, std::size_t)>& piece);

private:
    std::istream& in_;
    std::string fileName_;
    std::uint64_t fileSize_ = 0;
    std::vector<TZipMember> members_;
};

}  // namespace nrf::capture
