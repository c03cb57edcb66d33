/*
 * Turns text into Base64-wrapped DES-CBC cipher text and back, using one process-wide key block
 * that also serves as the IV. Encrypt reports failure as an empty string, while Decrypt checks
 * stage by stage and names the stage that failed. The key can be replaced or reset at run time and
 * applies from the next call on, so text must be read with the key it was written with.
 */
#include "core/cipher/StringCipher.h"

#include <algorithm>

#include "core/cipher/DesCbc.h"
#include "engine/log/Log.h"

namespace sniper::core {
namespace {

// Copies exactly 8 bytes without looking at the length, so the caller must pass at least that
// many; SetKeyText checks before it gets here.
cipher::DesBlock ToBlock(std::string_view keyText) {
  cipher::DesBlock block{};
  std::copy_n(keyText.begin(), block.size(), block.begin());
  return block;
}

// Returned by reference because SetKeyText and ResetKeyText assign through it. It is created on
// first use, so it does not depend on the order in which other statics are initialised.
cipher::DesBlock& Key() {
  static cipher::DesBlock key = ToBlock(StringCipher::kDefaultKeyText);
  return key;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

const char* ToString(CipherError error) {
  switch (error) {
    case CipherError::None:
      return "None";
    case CipherError::BadBase64:
      return "BadBase64";
    case CipherError::BadLength:
      return "BadLength";
    case CipherError::BadPadding:
      return "BadPadding";
    case CipherError::Unavailable:
      return "Unavailable";
  }
  // Reached for a value outside the enumerators, such as one cast from a number.
  return "Unknown";
}

bool StringCipher::SetKeyText(std::string_view keyText) {
  if (!IsValidKeyText(keyText)) {
    return false;
  }
  Key() = ToBlock(keyText);
  return true;
}

void StringCipher::ResetKeyText() {
  Key() = ToBlock(kDefaultKeyText);
}

std::string StringCipher::Encrypt(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto cipherBytes = cipher::DesCbcEncrypt(Key(), Key(), {bytes, text.size()}, cipher::DesPadding::Pkcs7);
  if (!cipherBytes) {
    static bool s_Reported = false;
    if (!s_Reported) {
      s_Reported = true;
      engine::log::Error("StringCipher: DES-CBC is unavailable (OpenSSL legacy provider missing)");
    }
    // Cannot be mistaken for a result, since even an empty text enciphers to a full block.
    return {};
  }
  return cipher::Base64Encode(*cipherBytes);
}

bool StringCipher::IsAvailable() {
  return cipher::DesAvailable();
}

DecryptResult StringCipher::Decrypt(std::string_view base64) {
  DecryptResult result;
  // Asked first because DesCbcDecrypt returns the same empty optional for a missing cipher as for
  // bad padding.
  if (!cipher::DesAvailable()) {
    result.error = CipherError::Unavailable;
    return result;
  }
  auto cipherBytes = cipher::Base64Decode(base64);
  if (!cipherBytes) {
    result.error = CipherError::BadBase64;
    return result;
  }
  // Ruling out bad lengths here leaves padding as the likely cause when decryption fails below.
  // For example, 12 decoded bytes leave 12 % 8 = 4 and give BadLength.
  if (cipherBytes->empty() || cipherBytes->size() % sizeof(cipher::DesBlock) != 0) {
    result.error = CipherError::BadLength;
    return result;
  }
  auto plain = cipher::DesCbcDecrypt(Key(), Key(), *cipherBytes, cipher::DesPadding::Pkcs7);
  if (!plain) {
    // Text written with another key usually ends here too, because its last block decrypts to
    // bytes that are not valid padding.
    result.error = CipherError::BadPadding;
    return result;
  }
  result.text.assign(plain->begin(), plain->end());
  if (result.text.starts_with(kUtf8Bom)) {
    result.text.erase(0, kUtf8Bom.size());
  }
  return result;
}

}  // namespace sniper::core
