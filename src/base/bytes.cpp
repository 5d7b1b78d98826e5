#include "base/bytes.h"

namespace v2k {

void AppendByte(Bytes& bytes, int value) { bytes += static_cast<char>(value); }

void AppendWord(Bytes& bytes, int value) {
    AppendByte(bytes, value & 0xFF);
    AppendByte(bytes, value >> 8);
}

void AppendReal(Bytes& bytes, Real48 value) {
    for (const std::uint8_t byte : value.Pack()) AppendByte(bytes, byte);
}

std::uint8_t ByteReader::ReadByte() {
    const BytesView byte = ReadBytes(1);
    return byte.empty() ? 0 : byte.front();
}

std::uint16_t ByteReader::ReadWord() {
    const int low = ReadByte();
    return low | ReadByte() << 8;
}

Real48 ByteReader::ReadReal() {
    Real48::Packed packed{};
    for (std::uint8_t& byte : packed) byte = ReadByte();
    return Real48::Unpack(packed);
}

BytesView ByteReader::ReadBytes(std::size_t count) {
    const BytesView bytes = rest_.substr(0, count);
    rest_.remove_prefix(bytes.size());
    if (bytes.size() < count) overran_ = true;
    return bytes;
}

}  // namespace v2k
