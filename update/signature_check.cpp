/*
 * Turns the configured key text into 32 raw bytes and checks Ed25519 signatures with OpenSSL. A
 * malformed build setting yields an empty key, which VerifySignature refuses before OpenSSL is
 * called.
 */
#include "update/signature_check.h"

#include <openssl/evp.h>

#include <memory>

// The development key; release builds set their publisher's key. Its private half is not kept
// anywhere, so this build accepts no update until the setting names a real key.
#ifndef LUMORA_UPDATE_PUBLIC_KEY
#define LUMORA_UPDATE_PUBLIC_KEY "33dc25a4f2bad7d252adff9efe4ed15671bad07d2146ea816d3229e5b9afec06"
#endif

namespace lumora {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kSignatureBytes = 64;

// With these deleters, unique_ptr frees the OpenSSL key and context on every return path.
struct TFreeKey {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct TFreeContext {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

bool IsHexDigits(const QString& text) {
  for (QChar ch : text)
    if (!ch.isDigit() && !QStringLiteral("abcdefABCDEF").contains(ch)) return false;
  return true;
}

}  // namespace

QByteArray PublicKeyFromText(const QString& text) {
  const QString key = text.trimmed();
  if (key.size() == 2 * kKeyBytes && IsHexDigits(key)) return QByteArray::fromHex(key.toLatin1());
  const auto decoded = QByteArray::fromBase64Encoding(key.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // Strict base64 must also come to exactly 32 bytes: 44 characters with one "=" of padding do.
  return decoded && decoded.decoded.size() == kKeyBytes ? decoded.decoded : QByteArray();
}

QByteArray PublisherPublicKey() { return PublicKeyFromText(QStringLiteral(LUMORA_UPDATE_PUBLIC_KEY)); }

bool VerifySignature(const unsigned char* data, size_t size, const QByteArray& signature, const QByteArray& publicKey) {
  if (signature.size() != kSignatureBytes || publicKey.size() != kKeyBytes) return false;
  const std::unique_ptr<EVP_PKEY, TFreeKey> key(EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()), kKeyBytes));
  const std::unique_ptr<EVP_MD_CTX, TFreeContext> context(EVP_MD_CTX_new());
  // Ed25519 signs in one pass, so no digest is named and the one-shot EVP_DigestVerify is used;
  // only its return of 1 passes, while 0 and negative errors both refuse.
  if (!key || !context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()), kSignatureBytes,
                          data, size) == 1;
}

}  // namespace lumora
