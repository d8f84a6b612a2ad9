#pragma once
// The markers and bounds of the AMF 3 format that the encoder and the decoder share.

#include <QtGlobal>

namespace caldmere::amf {

enum Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// A U29 carries 29 bits; an integer is their signed reading.
constexpr quint32 kU29Max = 0x1FFFFFFF;
constexpr qint32 kIntegerMin = -(1 << 28);
constexpr qint32 kIntegerMax = (1 << 28) - 1;
// A length or a count shares its U29 with a flag bit, a member count with four.
constexpr quint32 kLengthMax = kU29Max >> 1;
constexpr quint32 kSealedCountMax = kU29Max >> 4;

// How many composite values may hold one another, on either side.
constexpr int kMaxDepth = 64;

}  // namespace caldmere::amf
