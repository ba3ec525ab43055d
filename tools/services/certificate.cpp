/*
 * Keeps a self-signed certificate and its private key as two PEM files in a folder.
 * `Certificate::In` has `RequireUsable` check a pair that is already there; otherwise it generates
 * a key, writes it, and then writes the certificate that `SelfSigned` makes for it. OpenSSL
 * objects live in `Owned`, and failures surface as `std::runtime_error`.
 */
#include "services/certificate.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "host/base/files.h"
#include "host/base/function_ref.h"

namespace services {
namespace {

constexpr long kDay = 24 * 60 * 60;
// In seconds: 3650 * 86,400 = 315,360,000, which fits even a 32-bit `long`.
constexpr long kLifetime = 3650 * kDay;

// The deleter is a plain function pointer, so each owner must be given the free function that
// matches its type. It is not called for null.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

// `X509_add_ext` stores a copy, so the local extension is still freed here; -1 appends it.
void AddExtension(X509* certificate, int id, const char* value) {
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, id, value), X509_EXTENSION_free);
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Owned<X509> SelfSigned(EVP_PKEY* key) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* const x509 = certificate.get();
  Require(x509 && X509_set_version(x509, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1));
  // Both are offsets from now. Starting a day back lets a client whose clock runs somewhat behind
  // accept a new certificate.
  Require(X509_gmtime_adj(X509_getm_notBefore(x509), -kDay) && X509_gmtime_adj(X509_getm_notAfter(x509), kLifetime));

  // Points into the certificate, which keeps ownership, so it must not be freed.
  X509_NAME* const name = X509_get_subject_name(x509);
  const auto* const common_name = reinterpret_cast<const unsigned char*>("palemoor local services");
  Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0));
  // The issuer is a copy of the subject, so the common name has to be in place first.
  Require(X509_set_issuer_name(x509, name) && X509_set_pubkey(x509, key));
  AddExtension(x509, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
  // Whoever trusts it trusts these two names, and nothing else that its key might sign.
  AddExtension(x509, NID_basic_constraints, "critical,CA:FALSE");
  // Last, because the signature covers every field and extension set above.
  Require(X509_sign(x509, key, EVP_sha256()));
  return certificate;
}

void WritePem(const std::string& path, host::FunctionRef<int(BIO*)> write) {
  const Owned<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free_all);
  // Output is buffered, so a full disk may show only at the flush.
  if (!file || !write(file.get()) || BIO_flush(file.get()) != 1) throw std::runtime_error("cannot write " + path);
}

/// Refuses any passphrase, where OpenSSL would otherwise ask for one on the terminal.
int NoPassphrase(char*, int, int, void*) { return 0; }

// Null when the file cannot be opened, does not parse or is encrypted. `read` and `free` must
// belong to the same type.
template <class T>
Owned<T> ReadPem(const std::string& path, T* (*read)(BIO*, T**, pem_password_cb*, void*), void (*free)(T*)) {
  const Owned<BIO> file(BIO_new_file(path.c_str(), "r"), BIO_free_all);
  Owned<T> object(file ? read(file.get(), nullptr, NoPassphrase, nullptr) : nullptr, free);
  // What failed is reported by the caller; the queue would otherwise be read as the next TLS error.
  ERR_clear_error();
  return object;
}

/// Throws `std::runtime_error`, naming the file at fault and how to recover, unless the two files are a certificate
/// and its key.
void RequireUsable(const Certificate& files) {
  // Builds the error without throwing it, and names the other file of the pair too, since a new
  // key needs a new certificate.
  const auto damaged = [&](const std::string& file, std::string_view fault) {
    return std::runtime_error(fmt::format("{} {}; remove it and {}, and both are made again at the next start", file,
                                          fault, file == files.key_file ? files.certificate_file : files.key_file));
  };
  const Owned<X509> certificate = ReadPem(files.certificate_file, PEM_read_bio_X509, X509_free);
  if (!certificate) throw damaged(files.certificate_file, "holds no readable certificate");
  const Owned<EVP_PKEY> key = ReadPem(files.key_file, PEM_read_bio_PrivateKey, EVP_PKEY_free);
  if (!key) throw damaged(files.key_file, "holds no readable private key");
  if (X509_check_private_key(certificate.get(), key.get()) != 1) {
    ERR_clear_error();
    throw damaged(files.key_file, "is not the key of " + files.certificate_file);
  }
}

}  // namespace

Certificate Certificate::In(const std::string& folder) {
  namespace fs = std::filesystem;
  const Certificate files{folder + "/certificate.pem", folder + "/key.pem"};
  // If either file is missing, both are made anew and a lone one is overwritten.
  if (host::FileExists(files.certificate_file) && host::FileExists(files.key_file)) {
    RequireUsable(files);
    return files;
  }

  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Require(key != nullptr);
  // Closed to others while it is still empty.
  host::WriteFile(files.key_file, "");
  fs::permissions(files.key_file, fs::perms::owner_read | fs::perms::owner_write);
  // Reopening with "w" empties the file but keeps its permissions, so the key lands in a file that
  // is already restricted.
  WritePem(files.key_file,
           [&](BIO* file) { return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  // On a first run, a stop before this leaves only the key file, so the next call makes both
  // again.
  WritePem(files.certificate_file, [&](BIO* file) { return PEM_write_bio_X509(file, SelfSigned(key.get()).get()); });
  return files;
}

}  // namespace services
