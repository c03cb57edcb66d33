#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sniper::core {

enum class CipherError : std::uint8_t {
  None = 0,
  BadBase64 = 1,
  BadLength = 2,  // not a whole number of 8-byte blocks
  BadPadding = 3,
  Unavailable = 4,  // the DES implementation could not be loaded
};

const char* ToString(CipherError error);

struct DecryptResult {
  std::string text;
  CipherError error = CipherError::None;

  bool Ok() const { return error == CipherError::None; }
  explicit operator bool() const { return Ok(); }
};

// Enciphers the values of the save file. This is obfuscation, not protection: the key ships
// inside the game, so anyone can read and forge a save. It only keeps casual edits out.
// DES-CBC with PKCS7; key and IV are the same 8 UTF-8 bytes of the key text; Base64 with '='.
// Main thread only: the key is set once at start-up, before the first save is read.
class StringCipher {
 public:
  // The key text every save so far was written with; changing it makes old saves unreadable.
  static constexpr std::string_view kDefaultKeyText = "Sn1p3rK!";

  // False, keeping the current key, unless the text is exactly 8 bytes.
  static bool SetKeyText(std::string_view keyText);
  static void ResetKeyText();
  static bool IsValidKeyText(std::string_view keyText) { return keyText.size() == 8; }

  // False when DES cannot be loaded on this machine; savers check it before writing anything.
  static bool IsAvailable();

  // Never fails for any text (an empty text gives one block, 12 Base64 characters). Only when DES
  // is unavailable: one error line per process and an empty result.
  static std::string Encrypt(std::string_view text);
  // Bad Base64, a wrong length or bad padding come back as an error, never as a crash.
  // A leading UTF-8 byte-order mark is dropped.
  static DecryptResult Decrypt(std::string_view base64);
};

}  // namespace sniper::core
