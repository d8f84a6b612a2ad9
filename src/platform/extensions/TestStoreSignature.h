#pragma once
// The desktop store stand-in's signature over a purchase: RSA with SHA-1 and PKCS #1 v1.5 padding,
// the scheme the game server checks receipts with, made with the stand-in's test key. A real store
// signs on its own servers; the stand-in signs a handful of purchases a session with a key that
// guards nothing, so it carries this small signer rather than a whole cryptography library, which
// would stay in memory from the first purchase on. It is not for keys that guard anything.

#include <QByteArray>
#include <QString>

#include <optional>

namespace caldmere::teststore {

class SigningKey {
public:
    // A private key in PEM, PKCS #8 ("BEGIN PRIVATE KEY") or PKCS #1 ("BEGIN RSA PRIVATE KEY");
    // nothing when the text is not one.
    static std::optional<SigningKey> fromPem(const QString& pem);

    // The signature of the bytes, as many bytes as the modulus is long.
    QByteArray sign(const QByteArray& data) const;

private:
    QByteArray modulus_;          // big-endian, without leading zeros
    QByteArray privateExponent_;  // big-endian
};

}  // namespace caldmere::teststore
