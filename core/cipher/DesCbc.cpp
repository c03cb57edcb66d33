/*
 * Encrypts and decrypts byte buffers with DES-CBC through OpenSSL, and converts between bytes and
 * Base64 text. Both cipher directions check what they must and then share Run, which fetches the
 * cipher from a lazily built private OpenSSL context and makes a fresh cipher context per call.
 * Failures come back as an empty optional without a reason, so callers that need one must test the
 * input first. The Base64 functions do not touch the private context.
 */
#include "core/cipher/DesCbc.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace sniper::core::cipher {
namespace {

// Loading "legacy" into the global context would switch the default provider off for the whole
// process, so DES lives in a private context with both providers.
class LegacyDes {
 public:
  // A failed step leaves its member null and the later ones are skipped or come to nothing. The
  // cipher is fetched after both providers have loaded, so a null cipher is the single sign of
  // failure.
  LegacyDes() {
    m_Context = OSSL_LIB_CTX_new();
    if (m_Context == nullptr) {
      return;
    }
    m_Legacy = OSSL_PROVIDER_load(m_Context, "legacy");
    m_Default = OSSL_PROVIDER_load(m_Context, "default");
    if (m_Legacy != nullptr && m_Default != nullptr) {
      m_Cipher = EVP_CIPHER_fetch(m_Context, "DES-CBC", nullptr);
    }
  }
  // Releases in reverse order: the cipher comes from a provider, and the providers belong to the
  // context. OpenSSL's free functions accept null for the cipher and the context, so a half-built
  // object can be torn down too.
  ~LegacyDes() {
    EVP_CIPHER_free(m_Cipher);
    if (m_Default != nullptr) {
      OSSL_PROVIDER_unload(m_Default);
    }
    if (m_Legacy != nullptr) {
      OSSL_PROVIDER_unload(m_Legacy);
    }
    OSSL_LIB_CTX_free(m_Context);
  }
  // The object owns raw OpenSSL pointers; a copy would release them twice.
  LegacyDes(const LegacyDes&) = delete;
  LegacyDes& operator=(const LegacyDes&) = delete;

  const EVP_CIPHER* Cipher() const { return m_Cipher; }

 private:
  OSSL_LIB_CTX* m_Context = nullptr;
  OSSL_PROVIDER* m_Legacy = nullptr;
  OSSL_PROVIDER* m_Default = nullptr;
  EVP_CIPHER* m_Cipher = nullptr;
};

// Built on the first call and kept until the process ends. A failed load is kept as well: later
// calls return null again without another try.
const EVP_CIPHER* DesCipher() {
  static LegacyDes des;
  return des.Cipher();
}

struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::vector<std::uint8_t>> Run(bool encrypt, const DesBlock& key, const DesBlock& iv,
                                             std::span<const std::uint8_t> input, DesPadding padding) {
  const EVP_CIPHER* cipher = DesCipher();
  if (cipher == nullptr) {
    return std::nullopt;
  }
  // The smart pointer frees the context on each of the early returns below.
  std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
    return std::nullopt;
  }
  // Has to follow the init call, because the setting applies to the cipher state that init
  // creates.
  EVP_CIPHER_CTX_set_padding(ctx.get(), padding == DesPadding::Pkcs7 ? 1 : 0);
  // Room for what Update holds back plus the padding block. With Pkcs7, 5 bytes of plain text give
  // 0 from Update and 8 from Final; 8 bytes give 8 and 8, as a full block gains a whole block of
  // padding.
  std::vector<std::uint8_t> out(input.size() + 2 * sizeof(DesBlock));
  int written = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  int tail = 0;
  // Final writes after Update's bytes. It fails on a partial block when padding is off, and on
  // malformed padding when decrypting with Pkcs7.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
    return std::nullopt;
  }
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

// Leaves out '=', which the decoder handles by position. The URL-safe characters '-' and '_' are
// refused.
bool IsBase64Char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

const char* ToString(DesPadding padding) {
  return padding == DesPadding::Pkcs7 ? "Pkcs7" : "None";
}

bool DesAvailable() {
  return DesCipher() != nullptr;
}

std::optional<std::vector<std::uint8_t>> DesCbcEncrypt(const DesBlock& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> plain,
                                                       DesPadding padding) {
  return Run(true, key, iv, plain, padding);
}

std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesBlock& key, const DesBlock& iv,
                                                       std::span<const std::uint8_t> cipherBytes,
                                                       DesPadding padding) {
  // Pkcs7 adds at least one byte, so its cipher text holds at least one block and an empty input
  // cannot be valid. Without padding, an empty input passes on to Run.
  if (cipherBytes.size() % sizeof(DesBlock) != 0 || (padding == DesPadding::Pkcs7 && cipherBytes.empty())) {
    return std::nullopt;
  }
  return Run(false, key, iv, cipherBytes, padding);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  // Four characters for each started group of three bytes, plus one for the NUL that
  // EVP_EncodeBlock appends. For 8 bytes that is 4 * 3 + 1 = 13; the call returns 12, and the
  // resize drops the NUL.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                      static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(written));
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (!IsSpace(c)) {
      clean.push_back(c);
    }
  }
  if (clean.size() % 4 != 0) {
    return std::nullopt;
  }
  size_t padding = 0;
  for (size_t i = 0; i < clean.size(); ++i) {
    const char c = clean[i];
    if (c == '=') {
      // Only the last one or two characters may be padding.
      if (i + 2 < clean.size()) {
        return std::nullopt;
      }
      ++padding;
    } else if (padding != 0 || !IsBase64Char(c)) {
      // Once a '=' has been seen, nothing but '=' may follow: "AB=C" stops here, while "A=BC"
      // already fails the position test above.
      return std::nullopt;
    }
  }
  if (clean.empty()) {
    return std::vector<std::uint8_t>{};
  }
  // Sized as if there were no padding: "TQ==" gets 3 bytes, EVP_DecodeBlock reports 3, and taking
  // off the 2 padding characters leaves 1.
  std::vector<std::uint8_t> out(clean.size() / 4 * 3);
  const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                      static_cast<int>(clean.size()));
  if (decoded < 0 || static_cast<size_t>(decoded) != out.size()) {
    return std::nullopt;
  }
  // EVP_DecodeBlock counts the bytes that the '=' padding stands for.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace sniper::core::cipher
