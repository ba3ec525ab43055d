#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

// Digests and their text forms. A digest is raw bytes until `ToHex` or `ToBase64` writes it. Any thread may call these.
namespace host {

/// An MD5 over bytes that arrive piece by piece.
class Md5 {
 public:
  static std::string Of(std::string_view bytes);
  /// Throws `std::system_error`, naming the file.
  static std::string OfFile(const std::string& path);

  Md5();

  void Add(std::string_view bytes);
  /// The 16 bytes of the digest. The hasher then starts afresh.
  std::string Finish();

 private:
  void Restart();

  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string HmacSha256(std::string_view key, std::string_view message);

enum class HexCase { Lower, Upper };

std::string ToHex(std::string_view bytes, HexCase letters = HexCase::Lower);
std::string ToBase64(std::string_view bytes);

}  // namespace host
