#pragma once
// Little-endian reading and writing of the binary time-series format.
//
// ByteReader walks a buffer that holds the bytes actually read from a file and never reads
// past its end: every read reports whether the bytes were there, so a truncated or hostile
// file ends in a message instead of a stray read. ByteWriter builds a record in memory so
// that it reaches the file in one write.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace nagiro {

class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    size_t position() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

    bool skip(size_t n) {
        if (n > remaining())
            return false;
        pos_ += n;
        return true;
    }

    // An integer or IEEE float of sizeof(T) bytes, least significant byte first.
    template <typename T>
    bool read(T& value) {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t,
                               std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        if (sizeof(T) > remaining())
            return false;
        U bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            bits |= static_cast<U>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
        }
        pos_ += sizeof(T);
        value = std::bit_cast<T>(bits);
        return true;
    }

    bool readBytes(size_t n, std::string& out) {
        if (n > remaining())
            return false;
        out.assign(bytes_.substr(pos_, n));
        pos_ += n;
        return true;
    }

  private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

class ByteWriter {
  public:
    template <typename T>
    void put(T value) {
        static_assert(std::is_arithmetic_v<T>);
        using U = std::conditional_t<
            sizeof(T) == 1, uint8_t,
            std::conditional_t<sizeof(T) == 2, uint16_t,
                               std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;
        U bits = std::bit_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            buf_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        }
    }
    void putBytes(std::string_view bytes) { buf_.append(bytes); }
    // bytes cut or padded with fill to exactly width bytes.
    void putField(std::string_view bytes, size_t width, char fill = ' ') {
        buf_.append(bytes.substr(0, width));
        if (bytes.size() < width)
            buf_.append(width - bytes.size(), fill);
    }
    void pad(size_t n, char fill) { buf_.append(n, fill); }

    const std::string& bytes() const { return buf_; }
    size_t size() const { return buf_.size(); }

  private:
    std::string buf_;
};

// An unsigned 16-bit length L, then L bytes; the string ends at the first zero byte among
// them. False when the bytes are not all there.
inline bool ReadShortString(ByteReader& r, std::string& out) {
    uint16_t length = 0;
    if (!r.read(length) || !r.readBytes(length, out))
        return false;
    out.resize(std::string_view(out).find('\0') == std::string_view::npos
                   ? out.size()
                   : std::string_view(out).find('\0'));
    return true;
}

// The length as unsigned 16 bits, then the bytes; false (nothing written) beyond 65,535 bytes.
inline bool WriteShortString(ByteWriter& w, std::string_view s) {
    if (s.size() > 65535)
        return false;
    w.put(static_cast<uint16_t>(s.size()));
    w.putBytes(s);
    return true;
}

// 16-bit samples between a packed little-endian byte block and host integers. On a
// little-endian host both are plain copies, which keeps a burst at memory speed.
inline void decodeInt16(const char* src, size_t count, int16_t* dst) {
    if (count == 0)
        return;  // empty buffers may have null data pointers
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(dst, src, count * 2);
    } else {
        for (size_t i = 0; i < count; ++i) {
            dst[i] = static_cast<int16_t>(static_cast<uint8_t>(src[2 * i]) |
                                          (static_cast<uint8_t>(src[2 * i + 1]) << 8));
        }
    }
}

inline void encodeInt16(const int16_t* src, size_t count, char* dst) {
    if (count == 0)
        return;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(dst, src, count * 2);
    } else {
        for (size_t i = 0; i < count; ++i) {
            auto u = static_cast<uint16_t>(src[i]);
            dst[2 * i] = static_cast<char>(u & 0xFF);
            dst[2 * i + 1] = static_cast<char>(u >> 8);
        }
    }
}

// A burst is stored sample-major (value of sample i of channel j at i·nch + j) and held
// channel-major. The sample loop is the outer one, so the file bytes are read or written
// in order and each channel array is walked in order as well.
inline void deinterleaveBurst(const char* src, size_t nch, size_t ns, int16_t* const* channels) {
    if (nch == 0)
        return;  // NS may be large when there is no interval channel
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    for (size_t i = 0; i < ns; ++i) {
        for (size_t j = 0; j < nch; ++j, p += 2) {
            channels[j][i] = static_cast<int16_t>(p[0] | (p[1] << 8));
        }
    }
}

inline void interleaveBurst(const int16_t* const* channels, size_t nch, size_t ns, char* dst) {
    if (nch == 0)
        return;
    auto* p = reinterpret_cast<unsigned char*>(dst);
    for (size_t i = 0; i < ns; ++i) {
        for (size_t j = 0; j < nch; ++j, p += 2) {
            const auto u = static_cast<uint16_t>(channels[j][i]);
            p[0] = static_cast<unsigned char>(u & 0xFF);
            p[1] = static_cast<unsigned char>(u >> 8);
        }
    }
}

}  // namespace nagiro
