#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sniper::core::cipher {

using DesBlock = std::array<std::uint8_t, 8>;

enum class DesPadding : std::uint8_t { None = 0, Pkcs7 = 1 };

const char* ToString(DesPadding padding);

// Single DES in CBC mode through OpenSSL's legacy provider, loaded into a library context of our
// own so the process-wide default provider stays as it is. Encrypting with no padding needs a
// whole number of blocks. None when OpenSSL refuses (for decryption: bad length or padding).

// False when OpenSSL's legacy provider cannot be loaded on this machine.
bool DesAvailable();

std::optional<std::vector<std::uint8_t>> DesCbcEncrypt(const DesBlock& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> plain,
                                                       DesPadding padding);
std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesBlock& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> cipherBytes,
                                                       DesPadding padding);

// Standard alphabet with '=' padding.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// None for anything but canonical-length standard Base64 (whitespace is skipped).
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace sniper::core::cipher
