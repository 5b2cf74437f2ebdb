// Turns a readable key string such as "5 + 3 × 2 =" into key indices.
// Tokens are key captions separated by blanks; GCD and LCM name the two
// multiple keys, and a run of digits and points may be written together ("12.5").
#pragma once

#include "engine/keys.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

inline int keyOfCaption(const QString& caption)
{
    using poteden::CalcKey;
    if (caption == QLatin1String("GCD"))
        return poteden::indexOf(CalcKey::Gcd);
    if (caption == QLatin1String("LCM"))
        return poteden::indexOf(CalcKey::Lcm);
    for (int i = 0; i < poteden::kKeyCount; ++i)
        if (QString::fromUtf8(poteden::keyInfo(i).caption.data(), poteden::keyInfo(i).caption.size()) == caption)
            return i;
    throw std::invalid_argument("no key with that caption");
}

inline QList<int> keys(const QString& sequence)
{
    QList<int> out;
    for (const QString& token : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool digitsOnly = true;
        for (QChar c : token)
            digitsOnly = digitsOnly && (c.isDigit() || c == QLatin1Char('.'));
        if (digitsOnly && token.size() > 1) {
            for (QChar c : token)
                out.append(keyOfCaption(QString(c)));
        } else {
            out.append(keyOfCaption(token));
        }
    }
    return out;
}
