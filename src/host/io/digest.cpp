/*
 * Computes MD5 and HMAC-SHA256 digests through OpenSSL and writes raw bytes as hex or Base64. An
 * `Md5` takes input from its construction on, and `Finish` closes one digest and at once opens the
 * next. `Require` turns a failed digest call into an exception.
 */
#include "host/io/digest.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "host/base/files.h"

namespace host {
namespace {

// An empty view may hold a null pointer; the literal gives the library a real address in its
// place.
const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Writable(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("the digest cannot be computed");
}

}  // namespace

std::string Md5::Of(std::string_view bytes) {
  Md5 md5;
  md5.Add(bytes);
  return md5.Finish();
}

std::string Md5::OfFile(const std::string& path) {
  Md5 md5;
  ReadBlocks(path, [&](std::string_view block) { md5.Add(block); });
  return md5.Finish();
}

Md5::Md5() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) { Restart(); }

void Md5::Add(std::string_view bytes) { Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size())); }

std::string Md5::Finish() {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  Require(EVP_DigestFinal_ex(context_.get(), Writable(digest), &size));
  // The buffer has room for the largest digest OpenSSL knows; for MD5 this cuts it to 16 bytes.
  digest.resize(size);
  Restart();
  return digest;
}

// The context is tested first, so that a failed allocation throws before OpenSSL is handed a null
// pointer.
void Md5::Restart() { Require(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)); }

std::string HmacSha256(std::string_view key, std::string_view message) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  Require(HMAC(EVP_sha256(), Unsigned(key), static_cast<int>(key.size()), Unsigned(message), message.size(),
               Writable(digest), &size));
  digest.resize(size);
  return digest;
}

std::string ToHex(std::string_view bytes, HexCase letters) {
  const char* const digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Unsigned, since a negative `char` would give a negative index. 0xAF takes digits 10 and 15, so
  // "af".
  for (const unsigned char byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 0xF];
  }
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // One more for the terminator that the encoder writes.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  // For 4 bytes the buffer has (4 + 2) / 3 * 4 + 1 = 9 characters; the encoder returns 8, which
  // drops the terminator.
  text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size())));
  return text;
}

}  // namespace host
