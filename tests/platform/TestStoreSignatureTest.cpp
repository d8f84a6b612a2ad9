// The store stand-in's signer against the cryptography library the game server checks receipts
// with: PKCS #1 v1.5 signatures are deterministic, so both must give the same bytes.

#include "platform/extensions/TestStoreSignature.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

using namespace caldmere;

namespace {

struct Key {
    EVP_PKEY* key = nullptr;
    explicit Key(unsigned bits) : key(EVP_RSA_gen(bits)) {}
    ~Key() { EVP_PKEY_free(key); }
    QString pem(bool pkcs1) const {
        BIO* out = BIO_new(BIO_s_mem());
        if (pkcs1)
            PEM_write_bio_PrivateKey_traditional(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        else
            PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        char* bytes = nullptr;
        const long length = BIO_get_mem_data(out, &bytes);
        const QString text = QString::fromLatin1(bytes, int(length));
        BIO_free(out);
        return text;
    }
    QByteArray sign(const QByteArray& data) const {
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        size_t length = 0;
        EVP_DigestSignInit(context, nullptr, EVP_sha1(), nullptr, key);
        EVP_DigestSignUpdate(context, data.constData(), size_t(data.size()));
        EVP_DigestSignFinal(context, nullptr, &length);
        QByteArray signature(qsizetype(length), '\0');
        EVP_DigestSignFinal(context, reinterpret_cast<unsigned char*>(signature.data()), &length);
        EVP_MD_CTX_free(context);
        return signature.left(qsizetype(length));
    }
};

TEST(TestStoreSignature, SignsAsTheLibraryDoesWithEitherFormOfTheKey) {
    for (unsigned bits : {1024u, 2048u, 2056u}) {  // the last one's modulus is not a whole number of words
        const Key key(bits);
        ASSERT_NE(key.key, nullptr);
        for (bool pkcs1 : {false, true}) {
            const auto ours = teststore::SigningKey::fromPem(key.pem(pkcs1));
            ASSERT_TRUE(ours) << bits << (pkcs1 ? " PKCS #1" : " PKCS #8");
            for (const QByteArray& data : {QByteArray("{\"orderId\":\"1\"}"), QByteArray(), QByteArray(5000, 'x')})
                EXPECT_EQ(ours->sign(data).toHex(), key.sign(data).toHex()) << bits << " bits, " << data.size();
        }
    }
}

TEST(TestStoreSignature, TextThatHoldsNoKeyGivesNone) {
    const QString good = Key(1024).pem(false);
    QString cut = good;
    cut.remove(good.size() / 2, 40);
    for (const QString& text : {QString(), QStringLiteral("not a key"), cut,
                                QStringLiteral("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----")})
        EXPECT_FALSE(teststore::SigningKey::fromPem(text)) << text.toStdString();
}

}  // namespace
