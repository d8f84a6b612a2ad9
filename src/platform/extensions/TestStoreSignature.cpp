#include "platform/extensions/TestStoreSignature.h"

#include <QCryptographicHash>
#include <QList>
#include <QRegularExpression>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace caldmere::teststore {

namespace {

// ---- The key's DER encoding: just enough of it to find the modulus and the private exponent.

class Der {
public:
    explicit Der(const QByteArray& bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }

    // The content of the next element when it has the tag; nothing, and the reader spent, when not.
    std::optional<QByteArray> take(quint8 tag) {
        if (at_ + 2 > bytes_.size() || quint8(bytes_[at_]) != tag) return fail();
        qsizetype length = quint8(bytes_[at_ + 1]);
        at_ += 2;
        if (length & 0x80) {
            const int count = int(length & 0x7f);
            if (count == 0 || count > 4 || at_ + count > bytes_.size()) return fail();
            length = 0;
            for (int i = 0; i < count; ++i) length = (length << 8) | quint8(bytes_[at_++]);
        }
        if (length > bytes_.size() - at_) return fail();
        const QByteArray content = bytes_.mid(at_, length);
        at_ += length;
        return content;
    }

private:
    std::optional<QByteArray> fail() {
        at_ = bytes_.size();
        return std::nullopt;
    }

    QByteArray bytes_;
    qsizetype at_ = 0;
};

constexpr quint8 Integer = 0x02, OctetString = 0x04, Sequence = 0x30;

QByteArray withoutLeadingZeros(QByteArray value) {
    qsizetype zeros = 0;
    while (zeros < value.size() - 1 && value[zeros] == 0) ++zeros;
    return value.mid(zeros);
}

// The first fields of the sequence that the bytes hold, with the tags given in order; nothing when
// the bytes are no sequence or a field is missing or of another kind.
std::optional<QList<QByteArray>> sequenceFields(const QByteArray& der, std::initializer_list<quint8> tags) {
    Der outer(der);
    const auto body = outer.take(Sequence);
    if (!body) return std::nullopt;
    Der reader(*body);
    QList<QByteArray> fields;
    for (const quint8 tag : tags) {
        const auto field = reader.take(tag);
        if (!field) return std::nullopt;
        fields << *field;
    }
    return fields;
}

// RSAPrivateKey: version, modulus, public exponent, private exponent, and the primes' parts.
std::optional<std::pair<QByteArray, QByteArray>> readRsaKey(const QByteArray& der) {
    const auto fields = sequenceFields(der, {Integer, Integer, Integer, Integer});
    if (!fields) return std::nullopt;
    return std::pair(withoutLeadingZeros(fields->at(1)), withoutLeadingZeros(fields->at(3)));
}

// PrivateKeyInfo: version, the algorithm, and the RSAPrivateKey in an octet string.
std::optional<std::pair<QByteArray, QByteArray>> readPkcs8Key(const QByteArray& der) {
    const auto fields = sequenceFields(der, {Integer, Sequence, OctetString});
    // The algorithm's object identifier 1.2.840.113549.1.1.1, rsaEncryption.
    static const QByteArray Rsa = QByteArray::fromHex("06092a864886f70d010101");
    if (!fields || !fields->at(1).startsWith(Rsa)) return std::nullopt;
    return readRsaKey(fields->at(2));
}

// ---- Numbers of the modulus' size, in 32-bit limbs, least significant first.

using Limbs = std::vector<std::uint32_t>;

Limbs toLimbs(const QByteArray& bigEndian, size_t count) {
    Limbs limbs(count, 0);
    const qsizetype size = bigEndian.size();
    for (qsizetype i = 0; i < size && size_t(i / 4) < count; ++i)
        limbs[size_t(i / 4)] |= std::uint32_t(quint8(bigEndian[size - 1 - i])) << (8 * (i % 4));
    return limbs;
}

QByteArray toBytes(const Limbs& limbs, qsizetype length) {
    QByteArray bytes(length, '\0');
    for (qsizetype i = 0; i < length; ++i) bytes[length - 1 - i] = char((limbs[size_t(i / 4)] >> (8 * (i % 4))) & 0xff);
    return bytes;
}

bool atLeast(const Limbs& a, const Limbs& b) {
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] > b[i];
    return true;
}

void subtract(Limbs& a, const Limbs& b) {
    std::uint64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t difference = std::uint64_t(a[i]) - b[i] - borrow;
        a[i] = std::uint32_t(difference);
        borrow = (difference >> 63) & 1;
    }
}

// Products mod n in Montgomery form (a·b·R⁻¹ mod n, R = 2^(32·limbs)); n is odd.
class Montgomery {
public:
    explicit Montgomery(Limbs modulus) : n_(std::move(modulus)) {
        // -n⁻¹ mod 2^32, by Newton's steps from n's own low limb.
        std::uint32_t inverse = 1;
        for (int i = 0; i < 5; ++i) inverse *= 2 - n_[0] * inverse;
        factor_ = ~inverse + 1;
        // R² mod n, by doubling 1 two limb-lengths of bits over.
        rSquared_.assign(n_.size(), 0);
        rSquared_[0] = 1;
        for (size_t bit = 0; bit < 64 * n_.size(); ++bit) {
            std::uint32_t carry = 0;
            for (auto& limb : rSquared_) {
                const std::uint32_t next = limb >> 31;
                limb = (limb << 1) | carry;
                carry = next;
            }
            if (carry || atLeast(rSquared_, n_)) subtract(rSquared_, n_);
        }
    }

    Limbs multiply(const Limbs& a, const Limbs& b) const {
        const size_t k = n_.size();
        std::vector<std::uint64_t> t(k + 2, 0);
        for (size_t i = 0; i < k; ++i) {
            std::uint64_t carry = 0;
            for (size_t j = 0; j < k; ++j) {
                const std::uint64_t sum = t[j] + std::uint64_t(a[j]) * b[i] + carry;
                t[j] = std::uint32_t(sum);
                carry = sum >> 32;
            }
            std::uint64_t sum = t[k] + carry;
            t[k] = std::uint32_t(sum);
            t[k + 1] = sum >> 32;
            const std::uint32_t m = std::uint32_t(t[0]) * factor_;
            sum = t[0] + std::uint64_t(m) * n_[0];
            carry = sum >> 32;
            for (size_t j = 1; j < k; ++j) {
                sum = t[j] + std::uint64_t(m) * n_[j] + carry;
                t[j - 1] = std::uint32_t(sum);
                carry = sum >> 32;
            }
            sum = t[k] + carry;
            t[k - 1] = std::uint32_t(sum);
            t[k] = t[k + 1] + (sum >> 32);
        }
        Limbs result(k);
        for (size_t j = 0; j < k; ++j) result[j] = std::uint32_t(t[j]);
        if (t[k] || atLeast(result, n_)) subtract(result, n_);
        return result;
    }

    // base^exponent mod n, the exponent big-endian.
    Limbs power(const Limbs& base, const QByteArray& exponent) const {
        Limbs one(n_.size(), 0);
        one[0] = 1;
        const Limbs inForm = multiply(base, rSquared_);
        Limbs result = multiply(one, rSquared_);
        for (const char byte : exponent)
            for (int bit = 7; bit >= 0; --bit) {
                result = multiply(result, result);
                if ((quint8(byte) >> bit) & 1) result = multiply(result, inForm);
            }
        return multiply(result, one);
    }

private:
    Limbs n_;
    std::uint32_t factor_ = 0;
    Limbs rSquared_;
};

}  // namespace

std::optional<SigningKey> SigningKey::fromPem(const QString& pem) {
    static const QRegularExpression Block(
        QStringLiteral("-----BEGIN (RSA )?PRIVATE KEY-----([A-Za-z0-9+/=\\s]*)-----END (RSA )?PRIVATE KEY-----"));
    const QRegularExpressionMatch match = Block.match(pem);
    if (!match.hasMatch()) return std::nullopt;
    const QByteArray der =
        QByteArray::fromBase64(match.captured(2).remove(QRegularExpression(QStringLiteral("\\s"))).toLatin1());
    const auto parts = match.captured(1).isEmpty() ? readPkcs8Key(der) : readRsaKey(der);
    // An odd modulus of at least 512 bits; its exponent below it.
    if (!parts || parts->first.size() < 64 || !(quint8(parts->first.back()) & 1) || parts->second.isEmpty())
        return std::nullopt;
    SigningKey key;
    key.modulus_ = parts->first;
    key.privateExponent_ = parts->second;
    return key;
}

QByteArray SigningKey::sign(const QByteArray& data) const {
    // The encoded message: 00 01, FF padding, 00, the digest's DigestInfo for SHA-1 and the digest.
    static const QByteArray Sha1Info = QByteArray::fromHex("3021300906052b0e03021a05000414");
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    const qsizetype length = modulus_.size();
    QByteArray message;
    message.reserve(length);
    message.append('\x00').append('\x01');
    message.append(QByteArray(length - 3 - Sha1Info.size() - digest.size(), '\xff'));
    message.append('\x00').append(Sha1Info).append(digest);
    const size_t limbs = size_t((length + 3) / 4);
    const Montgomery field(toLimbs(modulus_, limbs));
    return toBytes(field.power(toLimbs(message, limbs), privateExponent_), length);
}

}  // namespace caldmere::teststore
