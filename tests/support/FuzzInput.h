#ifndef FUZZINPUT_H
#define FUZZINPUT_H

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include "util/CJsonNode.h"

// Deterministic hostile input for the fuzz tests: every run with the same
// seed produces the same bytes, so a failure can be replayed.
class FuzzInput
{
public:
    explicit FuzzInput(quint32 seed)
        : m_Rng(seed)
    {
    }

    int Int(int lo, int hi); // lo..hi inclusive
    bool Chance(int percent);
    QByteArray Bytes(int size); // any byte value
    QByteArray Ascii(int size); // printable, with the odd control character
    QString Text(int maxSize);  // mixed: ASCII, non-Latin, emoji, quotes, escapes

    // A key: mostly one the program reads, sometimes an odd one.
    QString Key();
    // A scalar of any JSON type, with edge values (limits, huge, empty).
    QByteArray Scalar();
    // Any valid JSON value, up to depth levels of nesting.
    QByteArray Value(int depth);
    // An object of the device's reply form: "success", "msg" and "Result"
    // of random type and shape (rows of known keys with values of the wrong
    // type, arrays where objects go, huge arrays, deep nesting).
    QByteArray Reply();
    // Bytes near valid JSON: truncated, a byte changed, garbage inserted.
    QByteArray Mutate(const QByteArray &text);
    // A row list of n objects with random shapes under the keys the views read.
    QList<CJsonNode> Rows(int n);

    static QStringList KnownKeys();

private:
    QRandomGenerator m_Rng;
};

#endif // FUZZINPUT_H
