// Reads a fuzzer's input from the front, a few bytes at a time; past the
// end every read gives zeros. Reading from the front keeps the seed corpus
// easy to write by hand: an input is its operations, in order.
#ifndef ZO_RELIABILITY_BYTE_READER_H
#define ZO_RELIABILITY_BYTE_READER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zt {

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : p_(data), left_(size) {}
    bool empty() const { return left_ == 0; }
    std::uint8_t u8() {
        std::uint8_t v = 0;
        take(&v, 1);
        return v;
    }
    // Little-endian.
    std::uint32_t u32() {
        std::uint8_t b[4] = {0, 0, 0, 0};
        take(b, 4);
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    std::uint64_t u64() {
        const std::uint64_t lo = u32();
        return lo | std::uint64_t(u32()) << 32;
    }

private:
    void take(std::uint8_t* out, std::size_t n) {
        const std::size_t k = n < left_ ? n : left_;
        if (k != 0) std::memcpy(out, p_, k);
        p_ += k;
        left_ -= k;
    }
    const std::uint8_t* p_;
    std::size_t left_;
};

}  // namespace zt

#endif  // ZO_RELIABILITY_BYTE_READER_H
