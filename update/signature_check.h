// The publisher's signature over a downloaded program file: Ed25519, a raw 64-byte
// signature checked with the publisher's 32-byte public key.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace lumora {

// The 32-byte key written as 64 hex digits or in base64; empty when the text is neither.
QByteArray PublicKeyFromText(const QString& text);

// The key this build accepts (the LUMORA_UPDATE_PUBLIC_KEY build setting).
QByteArray PublisherPublicKey();

// True only when signature is a valid Ed25519 signature of the data under publicKey.
bool VerifySignature(const unsigned char* data, size_t size, const QByteArray& signature, const QByteArray& publicKey);

}  // namespace lumora
