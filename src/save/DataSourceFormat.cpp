/*
 * Converts a DataSource to the binary file and back. Writer appends to a zero-filled buffer, and
 * Reader moves one cursor through the bytes, so both directions must visit the sections, and the
 * values and ids within them, in the same order. Damaged or short input raises no error: what
 * cannot be read becomes zero or empty.
 */
#include "save/DataSourceFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace {
// A growable buffer that sizes itself the way the file format expects (see the header).
class Writer {
public:
    Writer() { _buffer.resize(DataSourceFormat::InitialBufferSize); }

    // Appends at `_length`, which counts the bytes really written; the buffer's size runs ahead of
    // it.
    void Bytes(const void* data, size_t size) {
        Reserve(_length + size);
        // An empty source may hand over a null pointer, which memcpy must not get even for size 0.
        if (size) std::memcpy(_buffer.data() + _length, data, size);
        _length += size;
    }
    template <class T>
    void Number(T value) {
        uint8_t raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        // The file is little-endian, so a big-endian machine reverses the bytes; Reader does the
        // same on the way in.
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
        Bytes(raw, sizeof(T));
    }
    void Text(const std::string& text) {
        uint32_t length = static_cast<uint32_t>(std::min<size_t>(text.size(), std::numeric_limits<int32_t>::max()));
        // Writes seven bits at a time, low group first: a length of 300 becomes 0xAC, 0x02.
        while (length >= 0x80) {
            Number<uint8_t>(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Number<uint8_t>(static_cast<uint8_t>(length));
        // Clipped to the same limit as the length prefix, so that the two agree.
        Bytes(text.data(), std::min<size_t>(text.size(), std::numeric_limits<int32_t>::max()));
    }
    // Hands over the whole buffer, zero padding included, and leaves the writer empty, so it is
    // the last call.
    std::vector<uint8_t> Take() { return std::move(_buffer); }

private:
    void Reserve(size_t needed) {
        if (needed <= _buffer.size()) return;
        // At 250 bytes used, an 8-byte number needs 258 and the buffer goes from 256 to 512.
        _buffer.resize(std::max(needed, _buffer.size() * 2), 0);
    }
    std::vector<uint8_t> _buffer;
    size_t _length = 0;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t Remaining() const { return _bytes.size() - _position; }

    template <class T>
    T Number() {
        T value{};
        if (Remaining() < sizeof(T)) return value;  // missing: reads as 0, and the bytes stay for what follows
        uint8_t raw[sizeof(T)];
        // Copied through a byte array because the position in the file need not be aligned for T.
        std::memcpy(raw, _bytes.data() + _position, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) std::reverse(raw, raw + sizeof(T));
        std::memcpy(&value, raw, sizeof(T));
        _position += sizeof(T);
        return value;
    }
    std::string Text() {
        if (Remaining() == 0) return {};
        // At most five groups make a 32-bit length; the fifth may carry only four bits.
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (Remaining() == 0 || shift > 28) return Abandon();
            const uint8_t b = _bytes[_position++];
            // The fifth group fills bits 28 to 31; a higher bit would overflow the length or
            // announce a sixth group.
            if (shift == 28 && (b & 0xF0) != 0) return Abandon();
            length |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a false length neither reads past the end nor
        // allocates for it.
        if (length > Remaining()) return Abandon();
        std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
        _position += length;
        return text;
    }
    Vec3 Vector() {
        if (Remaining() == 0) return Vec3(0.f);
        // Separate statements fix the order x, y, z, which constructor arguments would not. With 6
        // bytes left, x is read and y and z are 0.
        const float x = Number<float>();
        const float y = Number<float>();
        const float z = Number<float>();
        return Vec3(x, y, z);
    }

private:
    // After a bad text the start of the next entry is unknown, so the cursor goes to the end and
    // all later reads give zero or empty.
    std::string Abandon() {
        _position = _bytes.size();
        return {};
    }
    std::span<const uint8_t> _bytes;
    size_t _position = 0;
};

// Clips instead of wrapping: 70000 entries give 65535, where a bare cast would give 4464.
uint16_t Count(size_t size) { return static_cast<uint16_t>(std::min<size_t>(size, std::numeric_limits<uint16_t>::max())); }

template <class T, class WriteValue>
void WriteSection(Writer& w, const std::vector<uint16_t>& ids, const std::vector<T>& values, WriteValue writeValue) {
    // Entries without a partner in the other list are dropped, so values and ids stay paired.
    const uint16_t n = Count(std::min(ids.size(), values.size()));
    w.Number<uint16_t>(n);
    for (size_t i = 0; i < n; ++i) writeValue(values[i]);
    for (size_t i = 0; i < n; ++i) w.Number<uint16_t>(ids[i]);
}

template <class T, class ReadValue>
void ReadSection(Reader& r, uint16_t& count, std::vector<uint16_t>& ids, std::vector<T>& values, ReadValue readValue) {
    // The count is taken as read, so a short file still yields that many entries, the unread ones
    // zero or empty. Being 16-bit, it limits each list to 65535.
    count = r.Number<uint16_t>();
    values.resize(count);
    ids.resize(count);
    for (auto& v : values) v = readValue();
    for (auto& id : ids) id = r.Number<uint16_t>();
}
}  // namespace

std::vector<uint8_t> DataSourceFormat::Write(const DataSource& d) {
    Writer w;
    // The section order is the format itself: nothing in the file names a section, so a change
    // here must be matched in Read.
    WriteSection(w, d.IntIds, d.Ints, [&](int32_t v) { w.Number(v); });
    WriteSection(w, d.UIntIds, d.UInts, [&](uint32_t v) { w.Number(v); });
    WriteSection(w, d.LongIds, d.Longs, [&](int64_t v) { w.Number(v); });
    WriteSection(w, d.ULongIds, d.ULongs, [&](uint64_t v) { w.Number(v); });
    WriteSection(w, d.FloatIds, d.Floats, [&](float v) { w.Number(v); });
    WriteSection(w, d.DoubleIds, d.Doubles, [&](double v) { w.Number(v); });
    WriteSection(w, d.StringIds, d.Strings, [&](const std::string& v) { w.Text(v); });
    WriteSection(w, d.Vector3Ids, d.Vector3s, [&](const Vec3& v) {
        w.Number(v.x);
        w.Number(v.y);
        w.Number(v.z);
    });
    return w.Take();
}

// Replaces all the lists and counts in `d`; empty input leaves every section empty.
void DataSourceFormat::Read(std::span<const uint8_t> bytes, DataSource& d) {
    Reader r(bytes);
    ReadSection(r, d.CountInts, d.IntIds, d.Ints, [&] { return r.Number<int32_t>(); });
    ReadSection(r, d.CountUInts, d.UIntIds, d.UInts, [&] { return r.Number<uint32_t>(); });
    ReadSection(r, d.CountLong, d.LongIds, d.Longs, [&] { return r.Number<int64_t>(); });
    ReadSection(r, d.CountULong, d.ULongIds, d.ULongs, [&] { return r.Number<uint64_t>(); });
    ReadSection(r, d.CountFloat, d.FloatIds, d.Floats, [&] { return r.Number<float>(); });
    ReadSection(r, d.CountDouble, d.DoubleIds, d.Doubles, [&] { return r.Number<double>(); });
    ReadSection(r, d.CountString, d.StringIds, d.Strings, [&] { return r.Text(); });
    ReadSection(r, d.CountVector3, d.Vector3Ids, d.Vector3s, [&] { return r.Vector(); });
}
