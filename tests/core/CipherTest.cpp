/*
 * Pins the output of the DES-CBC and Base64 string cipher, so that text written earlier can still
 * be read. The tests go from the raw block cipher through encoded lengths and round trips to error
 * codes and key changes, and end with a comparison against the openssl command. They share one
 * piece of state, the static key text of StringCipher, which the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "core/cipher/DesCbc.h"
#include "core/cipher/StringCipher.h"
#include "tests/support/Assets.h"

namespace sniper::core {
namespace {

// Writes two lower-case digits per byte with a leading zero, so 0x05 becomes "05" and the length
// is always twice the byte count.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  for (std::uint8_t b : bytes) {
    out += fmt::format("{:02x}", b);
  }
  return out;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// The key text outlives a test, so it is reset before and after. Without that, the test that sets
// "abcdefgh" would change the cipher text seen by later ones.
class CipherTest : public ::testing::Test {
 protected:
  void SetUp() override { StringCipher::ResetKeyText(); }
  void TearDown() override { StringCipher::ResetKeyText(); }
};

// With padding off, eight bytes in give eight bytes out, so the result can be compared with a
// single known block.
TEST_F(CipherTest, DesKnownAnswer) {
  const cipher::DesBlock key{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
  const cipher::DesBlock iv{};
  const std::vector<std::uint8_t> block{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  auto encrypted = cipher::DesCbcEncrypt(key, iv, block, cipher::DesPadding::None);
  ASSERT_TRUE(encrypted.has_value());
  EXPECT_EQ(Hex(*encrypted), "85e813540f0ab405");
  auto decrypted = cipher::DesCbcDecrypt(key, iv, *encrypted, cipher::DesPadding::None);
  ASSERT_TRUE(decrypted.has_value());
  EXPECT_EQ(*decrypted, block);
}

TEST_F(CipherTest, BlockCountsAndBase64Lengths) {
  struct Case {
    std::string text;
    size_t blocks;
  };
  // Padding adds one to eight bytes, so n bytes take n / 8 + 1 blocks: 7 gives 1, 8 gives 2 and 16
  // gives 3.
  const Case cases[] = {{"", 1}, {"1234567", 1}, {"12345678", 2}, {"123456789abcdefg", 3}};
  for (const Case& c : cases) {
    const std::string encoded = StringCipher::Encrypt(c.text);
    auto bytes = cipher::Base64Decode(encoded);
    ASSERT_TRUE(bytes.has_value()) << c.text;
    EXPECT_EQ(bytes->size(), c.blocks * 8) << c.text;
    // Base64 writes four characters per started group of three bytes: 8 bytes give 4 * (10 / 3) =
    // 12, 16 give 24 and 24 give 32.
    EXPECT_EQ(encoded.size(), 4 * ((c.blocks * 8 + 2) / 3)) << c.text;
  }
  EXPECT_EQ(StringCipher::Encrypt("").size(), 12u);
}

TEST_F(CipherTest, RoundTrips) {
  // Covers both sides of a block boundary, multi-byte UTF-8 and a long text: 1000 bytes fill 125
  // blocks and padding adds one more.
  const std::string texts[] = {"",
                               "1234567",
                               "12345678",
                               "PlayerDataCenter|Coins*CurLevelIndex",
                               "Grüße, 狙击手 — ñ ✓ \xF0\x9F\x8E\xAF",
                               std::string(1000, 'x')};
  for (const std::string& text : texts) {
    const std::string encoded = StringCipher::Encrypt(text);
    EXPECT_EQ(encoded, StringCipher::Encrypt(text)) << "fixed key and IV give equal cipher texts";
    DecryptResult result = StringCipher::Decrypt(encoded);
    ASSERT_TRUE(result.Ok()) << ToString(result.error);
    EXPECT_EQ(result.text, text);
  }
}

TEST_F(CipherTest, LeadingByteOrderMarkIsDropped) {
  DecryptResult result = StringCipher::Decrypt(StringCipher::Encrypt("\xEF\xBB\xBFvalue"));
  ASSERT_TRUE(result.Ok());
  EXPECT_EQ(result.text, "value");
}

TEST_F(CipherTest, FailuresAreReported) {
  // A valid 16-byte Base64 whose last block deciphers to garbage padding.
  std::string twoBlocks = StringCipher::Encrypt("12345678");
  auto bytes = *cipher::Base64Decode(twoBlocks);
  // Changing one cipher byte scrambles the whole deciphered block. For "12345678" the last block
  // holds only padding, so the damage shows up there, and with a fixed key it is the same in each
  // run.
  bytes.back() ^= 0x5A;
  const std::string badPadding = cipher::Base64Encode(bytes);

  struct Case {
    std::string input;
    CipherError error;
  };
  // The cases follow the order of the checks: Base64 form first, then a non-zero multiple of eight
  // bytes, then the padding.
  const Case cases[] = {
      {"not base64!", CipherError::BadBase64},  {"QUJD", CipherError::BadLength},  // 3 bytes
      {"QUJDRA=", CipherError::BadBase64},                                     // length not a multiple of 4
      {"QU=D", CipherError::BadBase64},                                        // padding in the middle
      {"Q===", CipherError::BadBase64},         {"", CipherError::BadLength},  // nothing to decipher
      {"QUJDREVGR0hJ", CipherError::BadLength},                                // 9 bytes
      {badPadding, CipherError::BadPadding},
  };
  for (const Case& c : cases) {
    DecryptResult result = StringCipher::Decrypt(c.input);
    EXPECT_FALSE(result.Ok()) << c.input;
    EXPECT_EQ(result.error, c.error) << c.input << " gave " << ToString(result.error);
    EXPECT_TRUE(result.text.empty());
  }
}

// The rejected texts have 5 and 13 bytes. A refusal must leave the current key working, which the
// unchanged cipher text shows.
TEST_F(CipherTest, KeyTextMustBeEightBytes) {
  const std::string before = StringCipher::Encrypt("x");
  EXPECT_FALSE(StringCipher::SetKeyText("short"));
  EXPECT_FALSE(StringCipher::SetKeyText("much too long"));
  EXPECT_EQ(StringCipher::Encrypt("x"), before);
  ASSERT_TRUE(StringCipher::SetKeyText("abcdefgh"));
  EXPECT_NE(StringCipher::Encrypt("x"), before);
  // Text saved with another key does not read back as the original.
  DecryptResult other = StringCipher::Decrypt(before);
  // A wrong key usually ends in bad padding but can by chance leave padding that looks valid. The
  // test therefore accepts either a failure or a different text.
  EXPECT_FALSE(other.Ok() && other.text == "x");
}

std::string HexOf(std::string_view text) {
  return Hex(Bytes(text));
}

// Skips where openssl is absent or cannot run the cipher, so it only fails on a real difference in
// output.
TEST_F(CipherTest, AgreesWithOpensslCommandLine) {
  if (std::system("openssl version >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no openssl binary";
  }
  test::TempDir dir;
  const std::filesystem::path input = dir.Path() / "plain.txt";
  const std::string plain = "Coins=1250|Level 7 \xC3\xA9t\xC3\xA9";
  {
    // The inner scope closes the stream, which flushes the file before openssl reads it.
    std::ofstream out(input, std::ios::binary);
    out << plain;
  }
  const std::string keyHex = HexOf(StringCipher::kDefaultKeyText);
  // DES lives in the legacy provider, and naming a provider stops the default one from loading by
  // itself, so both are named. The -A option keeps the Base64 on one line, as a single string to
  // compare.
  const std::string command = "openssl enc -des-cbc -provider legacy -provider default -K " + keyHex +
                              " -iv " + keyHex + " -base64 -A -in '" + input.string() + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 256> buffer{};
  // fgets returns at most 255 characters at a time here, so longer output arrives in several
  // pieces.
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
    output += buffer.data();
  }
  const int status = pclose(pipe);
  if (status != 0 || output.empty()) {
    GTEST_SKIP() << "openssl has no legacy provider here";
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) {
    output.pop_back();
  }
  EXPECT_EQ(StringCipher::Encrypt(plain), output);
  DecryptResult back = StringCipher::Decrypt(output);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.text, plain);
}

}  // namespace
}  // namespace sniper::core
