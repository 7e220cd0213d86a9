/*
 * Lists the members of a zip file and hands out their bytes in pieces. The constructor finds the
 * end record, loads the central directory it points to and fills members_; Find looks a name up
 * there, and Read follows an entry to its data. The constructor and Read move the position of the
 * one shared stream, so a piece callback must not call Read on the same archive. A damaged file
 * throws ECaptureError with the file's name.
 */
#include "capture/ZipArchive.h"

#include <algorithm>
#include <array>

#include "capture/Capture.h"

#ifdef NRF_HAVE_ZLIB
#include <zlib.h>
#endif

namespace nrf::capture {

namespace {

constexpr std::size_t kMaxMembers = 100000;

// Zip numbers are little-endian, so the loop starts at the highest byte: 50 4B 05 06 gives
// 0x06054b50. At most 4 bytes fit the result, and the caller must have checked that they exist.
std::uint32_t Le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

TZipArchive::TZipArchive(std::istream& in, const std::string& fileName) : in_(in), fileName_(fileName) {
    const auto fail = [&](const std::string& what) { throw ECaptureError(fileName_ + ": " + what); };
    in_.seekg(0, std::ios::end);
    const std::streamoff size = in_.tellg();
    // 22 bytes is an end record without a comment, the least a zip file can be. A failed tellg
    // gives -1 and stops here too, and the subtractions of 22 below rely on this test.
    if (size < 22) fail("not a zip file (too short)");
    fileSize_ = static_cast<std::uint64_t>(size);
    // The end record is in the last 22 bytes plus a comment of at most 64 KiB.
    const std::uint64_t tail = std::min<std::uint64_t>(fileSize_, 22 + 65535);
    std::vector<unsigned char> end(tail);
    in_.seekg(static_cast<std::streamoff>(fileSize_ - tail));
    in_.read(reinterpret_cast<char*>(end.data()), static_cast<std::streamsize>(tail));
    if (static_cast<std::uint64_t>(in_.gcount()) != tail) fail("cannot be read");
    // The + 1 pairs with the at-- in the loop: the first look is at tail - 22, the last place
    // where a whole record fits, and the search then goes back to 0.
    std::size_t at = tail - 22 + 1;
    bool found = false;
    while (at-- > 0) {
        if (Le(&end[at], 4) == 0x06054b50) {
            found = true;
            break;
        }
    }
    if (!found) fail("not a zip file (no end of central directory)");
    const std::uint64_t entries = Le(&end[at + 10], 2);
    const std::uint64_t dirSize = Le(&end[at + 12], 4);
    const std::uint64_t dirOffset = Le(&end[at + 16], 4);
    // Both numbers come from 32-bit fields, so their 64-bit sum cannot wrap. The test also keeps
    // the buffer for the directory within the file's size.
    if (entries > kMaxMembers || dirOffset + dirSize > fileSize_)
        fail("a damaged zip file (central directory)");
    std::vector<unsigned char> dir(dirSize);
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(dirOffset));
    in_.read(reinterpret_cast<char*>(dir.data()), static_cast<std::streamsize>(dirSize));
    if (static_cast<std::uint64_t>(in_.gcount()) != dirSize) fail("cannot be read");
    std::size_t p = 0;
    for (std::uint64_t i = 0; i < entries; ++i) {
        // 46 bytes is the fixed part of an entry. It must lie inside dir before its fields are
        // read, as the name must further down.
        if (p + 46 > dir.size() || Le(&dir[p], 4) != 0x02014b50) fail("a damaged zip file (directory entry)");
        TZipMember m;
        m.Method = static_cast<std::uint16_t>(Le(&dir[p + 10], 2));
        m.CompressedSize = Le(&dir[p + 20], 4);
        m.Size = Le(&dir[p + 24], 4);
        const std::size_t nameLength = Le(&dir[p + 28], 2);
        const std::size_t extra = Le(&dir[p + 30], 2);
        const std::size_t comment = Le(&dir[p + 32], 2);
        m.HeaderOffset = Le(&dir[p + 42], 4);
        if (p + 46 + nameLength > dir.size()) fail("a damaged zip file (directory entry)");
        m.Name.assign(reinterpret_cast<const char*>(&dir[p + 46]), nameLength);
        members_.push_back(std::move(m));
        // When these lengths lead past the directory, the test at the top of the loop stops the
        // next entry.
        p += 46 + nameLength + extra + comment;
    }
}

const TZipMember* TZipArchive::Find(std::string_view name) const noexcept {
    for (const TZipMember& m : members_) {
        if (m.Name == name) return &m;
    }
    return nullptr;
}

void TZipArchive::Read(const TZipMember& m, const std::function<void(const char*, std::size_t)>& piece) {
    const auto fail = [&](const std::string& what) {
        throw ECaptureError(fileName_ + ": member '" + m.Name + "': " + what);
    };
    std::array<unsigned char, 30> header{};
    // A read that hit the end leaves the stream failed, and seekg would then not move it.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(m.HeaderOffset));
    in_.read(reinterpret_cast<char*>(header.data()), 30);
    if (in_.gcount() != 30 || Le(header.data(), 4) != 0x04034b50) fail("a damaged zip file (local header)");
    // The local header has its own name and extra lengths, which can differ from the directory's,
    // so the data is placed by these: offset 100, name 5 and extra 0 give 135.
    const std::uint64_t start = m.HeaderOffset + 30 + Le(&header[26], 2) + Le(&header[28], 2);
    if (start + m.CompressedSize > fileSize_) fail("a damaged zip file (beyond its end)");
    in_.seekg(static_cast<std::streamoff>(start));

    std::vector<char> in(1 << 16);
    std::uint64_t left = m.CompressedSize;
    if (m.Method == 0) {
        while (left > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, in.size()));
            in_.read(in.data(), static_cast<std::streamsize>(n));
            if (static_cast<std::size_t>(in_.gcount()) != n) fail("cannot be read");
            piece(in.data(), n);
            left -= n;
        }
        return;
    }
    if (m.Method != 8) fail("compression method " + std::to_string(m.Method) + " (only stored and deflated)");
#ifdef NRF_HAVE_ZLIB
    z_stream z{};
    // Negative window bits tell zlib to expect raw deflate data, as a zip member has no zlib
    // header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) fail("Out of memory");
    std::vector<char> out(1 << 16);
    int status = Z_OK;
    try {
        while (status != Z_STREAM_END) {
            if (z.avail_in == 0) {
                if (left == 0) fail("a damaged zip file (deflated data ends early)");
                const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, in.size()));
                in_.read(in.data(), static_cast<std::streamsize>(n));
                if (static_cast<std::size_t>(in_.gcount()) != n) fail("cannot be read");
                left -= n;
                z.next_in = reinterpret_cast<Bytef*>(in.data());
                z.avail_in = static_cast<uInt>(n);
            }
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END) fail("a damaged zip file (bad deflated data)");
            // avail_out is what inflate left unused, so a piece has from 0 to 65536 bytes.
            piece(out.data(), out.size() - z.avail_out);
        }
    } catch (...) {
        // Both fail and piece may throw, so the zlib state is released before the exception goes
        // on.
        inflateEnd(&z);
        throw;
    }
    inflateEnd(&z);
#else
    fail("deflated, and this build has no zlib to inflate it");
#endif
}

}  // namespace nrf::capture
