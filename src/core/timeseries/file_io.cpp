#include "timeseries/file_io.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/calc_error.h"
#include "common/messages.h"
#include "timeseries/sdf_data_set.h"

namespace nagiro::tsio {

namespace fs = std::filesystem;

File openOrThrow(const std::string& path, const char* mode) {
    File f(std::fopen(path.c_str(), mode));
    if (!f)
        throw CalcError(msg::fill(sdfmsg::kCannotOpen, path));
    return f;
}

uint64_t fileSize(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        throw CalcError(msg::fill(sdfmsg::kCannotOpen, path));
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw CalcError(msg::fill(sdfmsg::kCannotOpen, path));
    return size;
}

void readRange(std::FILE* f, uint64_t offset, size_t n, std::string& out) {
    out.resize(n);
    if (offset > static_cast<uint64_t>(INT64_MAX) ||
        fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0 ||
        std::fread(out.data(), 1, n, f) != n) {
        throw CalcError(std::string(sdfmsg::kTooFewData));
    }
}

std::string readPrefix(const std::string& path, size_t maxBytes) {
    File f = openOrThrow(path, "rb");
    std::string out(maxBytes, '\0');
    out.resize(std::fread(out.data(), 1, maxBytes, f.get()));
    return out;
}

std::string readWholeFile(const std::string& path) {
    const uint64_t size = fileSize(path);
    if (size > SIZE_MAX / 2)
        throw CalcError(msg::fill(sdfmsg::kCannotOpen, path));
    File f = openOrThrow(path, "rb");
    std::string out(static_cast<size_t>(size), '\0');
    out.resize(std::fread(out.data(), 1, out.size(), f.get()));
    return out;
}

bool writeAt(std::FILE* f, uint64_t offset, std::string_view bytes) {
    if (offset > static_cast<uint64_t>(INT64_MAX))
        return false;
    if (fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool samePath(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty())
        return false;
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec))
        return fs::equivalent(a, b, ec);
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

}  // namespace nagiro::tsio

namespace nagiro::tsio {

void ByteSource::readRange(uint64_t offset, size_t n, std::string& out) {
    out.resize(n);
    if (readSome(offset, out.data(), n) != n)
        throw CalcError(std::string(sdfmsg::kTooFewData));
}

size_t MemorySource::readSome(uint64_t offset, char* dst, size_t n) {
    if (offset >= bytes_.size())
        return 0;
    const size_t count = std::min<uint64_t>(n, bytes_.size() - offset);
    if (count > 0)
        std::memcpy(dst, bytes_.data() + offset, count);
    return count;
}

FileSource FileSource::measured(const std::string& path) {
    const uint64_t size = fileSize(path);
    File f = openOrThrow(path, "rb");
    return FileSource(path, std::move(f), size);
}

FileSource FileSource::opened(const std::string& path) {
    File f = openOrThrow(path, "rb");
    return FileSource(path, std::move(f), std::nullopt);
}

uint64_t FileSource::size() {
    if (!size_)
        size_ = fileSize(path_);
    return *size_;
}

size_t FileSource::readSome(uint64_t offset, char* dst, size_t n) {
    if (offset > static_cast<uint64_t>(INT64_MAX) ||
        fseeko(f_.get(), static_cast<off_t>(offset), SEEK_SET) != 0) {
        return 0;
    }
    return std::fread(dst, 1, n, f_.get());
}

bool MemorySink::writeAt(uint64_t offset, std::string_view bytes) {
    if (offset > maxSize_ || bytes.size() > maxSize_ - offset)
        return false;
    const size_t end = static_cast<size_t>(offset) + bytes.size();
    if (image_.size() < end)
        image_.resize(end, '\0');
    image_.replace(static_cast<size_t>(offset), bytes.size(), bytes);
    return true;
}

bool MemorySink::append(std::string_view bytes) {
    return writeAt(image_.size(), bytes);
}

std::unique_ptr<FileSink> FileSink::open(const std::string& path, const char* mode) {
    File f(std::fopen(path.c_str(), mode));
    if (!f)
        return nullptr;
    return std::unique_ptr<FileSink>(new FileSink(std::move(f)));
}

bool FileSink::writeAt(uint64_t offset, std::string_view bytes) {
    return tsio::writeAt(f_.get(), offset, bytes);
}

bool FileSink::append(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), f_.get()) == bytes.size();
}

bool FileSink::close() {
    return std::fclose(f_.release()) == 0;
}

}  // namespace nagiro::tsio
